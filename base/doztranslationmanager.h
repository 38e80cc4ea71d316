#pragma once

#include "nolu_base_global.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class DozSpecialTranslator;
class QSettings;
class QTranslator;

// The process-wide registry of the libraries' translation files. Each library registers the base
// path of its catalogue once; the file of the current language is loaded and installed.
class NOLU_BASE_EXPORT DozTranslationManager : public QObject
{
    Q_OBJECT
public:
    static DozTranslationManager *Instance();
    static void Destroy();

    void SetSettings(QSettings *settings);
    void Initialize();
    void LoadDefaultLocale();
    void RegisterTranslator(const QString &basePath);
    void RegisterSpecialTranslator(std::unique_ptr<DozSpecialTranslator> translator);
    QString CurrentLocaleLanguageString() const;
    QString CurrentLocaleName() const { return m_currentLocaleName; }

private:
    DozTranslationManager();
    ~DozTranslationManager() override;

    void LoadLocale(const QString &name);
    static QString MakeTranslationResourcePath(const QString &basePath, const QString &language);
    bool SwitchTranslator(QTranslator &translator, const QString &filePath);

    bool m_initialized = false;
    QSettings *m_settings = nullptr; // not owned: the host's application settings
    QString m_currentLocaleName;
    QMap<QString, QTranslator *> m_translators; // owned, one per base path
    std::vector<std::unique_ptr<DozSpecialTranslator>> m_specialTranslators;
};

// Loads the file into the translator and installs it; the result is that of the installation.
NOLU_BASE_EXPORT bool LoadAndInstallTranslator(const QString &fileName, QTranslator &translator);
