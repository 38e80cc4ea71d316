#include "nolutestsupport.h"

#include "actionmanager.h"
#include "dozmessagelogger.h"
#include "dozspecialtranslator.h"
#include "doztranslationmanager.h"

#include <QLocale>
#include <QSettings>

namespace {
class RecordingSpecialTranslator : public DozSpecialTranslator
{
public:
    explicit RecordingSpecialTranslator(QStringList &calls) : m_calls(calls) {}
    bool LoadTranslation(const QString &localeName) override
    {
        m_calls << localeName;
        return true;
    }

private:
    QStringList &m_calls;
};

QStringList errors()
{
    QStringList messages;
    DozMessageLoggerI::Instance().GetMessages(ErrorOutput, messages);
    return messages;
}

QString categoryText()
{
    return DozMessageLoggerI::GetTextForCategory(SqlError);
}
} // namespace

class TestDozTranslationManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadsGermanCatalogue();
    void missingCatalogueIsReported_data();
    void missingCatalogueIsReported();
    void registersEachBasePathOnce();
    void specialTranslatorGetsCurrentLocale();
    void destroyGivesFreshManager();

private:
    std::unique_ptr<NoluTest::TestFolder> m_folder;
    std::unique_ptr<QSettings> m_settings;
};

void TestDozTranslationManager::init()
{
    m_folder = std::make_unique<NoluTest::TestFolder>();
    m_settings = std::make_unique<QSettings>(m_folder->filePath("settings.ini"), QSettings::IniFormat);
    DozMessageLoggerI::Instance().Clear(AllCategories);
}

void TestDozTranslationManager::cleanup()
{
    DozTranslationManager::Destroy();
    m_settings.reset();
    m_folder.reset();
    QLocale::setDefault(QLocale::c());
}

void TestDozTranslationManager::loadsGermanCatalogue()
{
    // No "DefaultLocale" stored: German is the default.
    DozTranslationManager *manager = DozTranslationManager::Instance();
    manager->SetSettings(m_settings.get());
    manager->Initialize();
    manager->RegisterTranslator(QStringLiteral(":/nolu_base/nolu_base"));
    QCOMPARE(manager->CurrentLocaleName(), QStringLiteral("de_DE"));
    QCOMPARE(manager->CurrentLocaleLanguageString(), QStringLiteral("de"));
    QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
    QCOMPARE(categoryText(), QStringLiteral("SQL-Fehler"));
    QCOMPARE(ActionManager(nullptr).GetCategoryDescription(3), QStringLiteral("Unbekannte Kategorie"));
    QVERIFY(errors().isEmpty());
    DozTranslationManager::Destroy();
    QCOMPARE(categoryText(), QStringLiteral("SqlError"));
}

void TestDozTranslationManager::missingCatalogueIsReported_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expectedFile");
    QTest::newRow("english") << "en_US" << ":/nolu_base/nolu_base_en.qm";
    QTest::newRow("no region") << "de" << ":/nolu_base/nolu_base_.qm";
}

void TestDozTranslationManager::missingCatalogueIsReported()
{
    QFETCH(QString, locale);
    QFETCH(QString, expectedFile);
    m_settings->setValue("DefaultLocale", locale);
    DozTranslationManager *manager = DozTranslationManager::Instance();
    manager->SetSettings(m_settings.get());
    manager->Initialize();
    manager->RegisterTranslator(QStringLiteral(":/nolu_base/nolu_base"));
    manager->RegisterTranslator(QStringLiteral(":/nolu_other/nolu_other"));
    QCOMPARE(errors(), QStringList({QStringLiteral("Unable to load translation for ") + expectedFile,
                                    QStringLiteral("Unable to load translation for ")
                                        + expectedFile.replace("nolu_base", "nolu_other")}));
    QCOMPARE(categoryText(), QStringLiteral("SqlError"));
}

void TestDozTranslationManager::registersEachBasePathOnce()
{
    m_settings->setValue("DefaultLocale", "en_US");
    DozTranslationManager *manager = DozTranslationManager::Instance();
    manager->SetSettings(m_settings.get());
    manager->Initialize();
    manager->RegisterTranslator(QStringLiteral(":/nolu_base/nolu_base"));
    manager->RegisterTranslator(QStringLiteral(":/nolu_base/nolu_base"));
    QCOMPARE(errors().size(), 1);
    // The current locale again: nothing is reloaded, so nothing more is reported.
    manager->LoadDefaultLocale();
    manager->Initialize();
    QCOMPARE(errors().size(), 1);
}

void TestDozTranslationManager::specialTranslatorGetsCurrentLocale()
{
    m_settings->setValue("DefaultLocale", "fr_FR");
    QStringList calls;
    DozTranslationManager *manager = DozTranslationManager::Instance();
    manager->SetSettings(m_settings.get());
    manager->Initialize();
    manager->RegisterSpecialTranslator(std::make_unique<RecordingSpecialTranslator>(calls));
    QCOMPARE(calls, QStringList{"fr_FR"});
}

void TestDozTranslationManager::destroyGivesFreshManager()
{
    DozTranslationManager *manager = DozTranslationManager::Instance();
    manager->SetSettings(m_settings.get());
    manager->Initialize();
    QCOMPARE(manager->CurrentLocaleName(), QStringLiteral("de_DE"));
    DozTranslationManager::Destroy();
    QVERIFY(DozTranslationManager::Instance()->CurrentLocaleName().isEmpty());
}

NOLU_TEST_MAIN(TestDozTranslationManager)
#include "tst_doztranslationmanager.moc"
