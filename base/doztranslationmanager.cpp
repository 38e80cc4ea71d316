#include "doztranslationmanager.h"

#include "dozmessagelogger.h"
#include "dozspecialtranslator.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {
DozTranslationManager *s_instance = nullptr;

const char *const DefaultLocaleKey = "DefaultLocale";
const char *const DefaultLocaleValue = "de_DE";
} // namespace

DozTranslationManager *DozTranslationManager::Instance()
{
    if (!s_instance)
        s_instance = new DozTranslationManager;
    return s_instance;
}

void DozTranslationManager::Destroy()
{
    delete s_instance;
    s_instance = nullptr;
}

DozTranslationManager::DozTranslationManager() = default;

DozTranslationManager::~DozTranslationManager()
{
    for (QTranslator *translator : qAsConst(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void DozTranslationManager::SetSettings(QSettings *settings)
{
    m_settings = settings;
}

void DozTranslationManager::Initialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    LoadDefaultLocale();
}

void DozTranslationManager::LoadDefaultLocale()
{
    QString name = QString::fromLatin1(DefaultLocaleValue);
    if (m_settings)
        name = m_settings->value(QLatin1String(DefaultLocaleKey), name).toString();
    if (name.isEmpty())
        name = QLocale::system().name();
    LoadLocale(name);
}

void DozTranslationManager::RegisterTranslator(const QString &basePath)
{
    if (m_translators.contains(basePath))
        return;
    auto *translator = new QTranslator;
    m_translators.insert(basePath, translator);
    SwitchTranslator(*translator, MakeTranslationResourcePath(basePath, CurrentLocaleLanguageString()));
}

void DozTranslationManager::RegisterSpecialTranslator(std::unique_ptr<DozSpecialTranslator> translator)
{
    if (!translator)
        return;
    translator->LoadTranslation(m_currentLocaleName);
    m_specialTranslators.push_back(std::move(translator));
}

QString DozTranslationManager::CurrentLocaleLanguageString() const
{
    const int separator = m_currentLocaleName.lastIndexOf(QLatin1Char('_'));
    return separator < 0 ? QString() : m_currentLocaleName.left(separator);
}

void DozTranslationManager::LoadLocale(const QString &name)
{
    if (name == m_currentLocaleName)
        return;
    m_currentLocaleName = name;
    QLocale::setDefault(QLocale(name));
    const QString language = CurrentLocaleLanguageString();
    for (auto it = m_translators.cbegin(); it != m_translators.cend(); ++it)
        SwitchTranslator(*it.value(), MakeTranslationResourcePath(it.key(), language));
}

QString DozTranslationManager::MakeTranslationResourcePath(const QString &basePath, const QString &language)
{
    return basePath + QStringLiteral("_%1.qm").arg(language);
}

bool DozTranslationManager::SwitchTranslator(QTranslator &translator, const QString &filePath)
{
    QCoreApplication::removeTranslator(&translator);
    if (translator.load(filePath))
        return QCoreApplication::installTranslator(&translator);
    DozAddErrorMessage(tr("Unable to load translation for %1").arg(filePath));
    return false;
}

bool LoadAndInstallTranslator(const QString &fileName, QTranslator &translator)
{
    if (!translator.load(fileName)) {
        DozAddDebugMessage(QStringLiteral("Load translator failed: ") + fileName);
        return false;
    }
    if (!QCoreApplication::installTranslator(&translator)) {
        DozAddDebugMessage(QStringLiteral("Install translator failed: ") + fileName);
        return false;
    }
    return true;
}
