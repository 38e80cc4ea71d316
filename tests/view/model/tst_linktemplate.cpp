#include "linktemplate.h"

#include "dozpathmanager.h"

#include "nolutestsupport.h"

#include <QDataStream>
#include <QSettings>

namespace {

QSettings *templateSettings = nullptr;

QSettings *settingsProvider()
{
    return templateSettings;
}

LinkTemplate sampleTemplate()
{
    LinkTemplate t;
    t.Category = 1;
    t.Type = 2;
    t.QuickTemplate = 0;
    t.Name = QStringLiteral("Quick");
    t.Description = QStringLiteral("Comment");
    t.project_number = QStringLiteral("P-1");
    t.MODIFIER = QStringLiteral("anna");
    t.DTMODIFIED = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    t.syncName = true;
    t.adoptName = false;
    t.adoptTarget = true;
    t.template_data = AnnObject(AnnShapedText2, true, 3);
    t.template_data.text = QStringLiteral("Template text");
    return t;
}

// The stored form up to and including the annotation, as an older writer left it.
QByteArray olderForm(qint32 version, const LinkTemplate &t)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << version << qint32(t.Category) << qint32(t.Type) << qint32(t.QuickTemplate) << t.Name << t.Description
        << t.qUuid << t.template_data;
    if (version > 1)
        out << t.syncName << t.adoptName << t.adoptTarget;
    if (version > 3)
        out << t.project_number;
    if (version > 4)
        out << t.DTMODIFIED << t.MODIFIER;
    return bytes;
}

} // namespace

class TestLinkTemplate : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const LinkTemplate t;
        QCOMPARE(t.QuickTemplate, -1);
        QVERIFY(!t.qUuid.isNull());
        QCOMPARE(t.template_data.type, AnnNone);
        QVERIFY(t.adoptName && !t.adoptTarget && !t.syncName);
        QVERIFY(!t.DTMODIFIED.isValid());
    }

    void streamRoundTrip()
    {
        const LinkTemplate original = sampleTemplate();
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << original;
        QCOMPARE(bytes.left(4), QByteArray::fromHex("00000006"));

        LinkTemplate read;
        QDataStream in(bytes);
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QVERIFY(read == original);
        QCOMPARE(read.QuickTemplate, 0);
        QCOMPARE(read.project_number, original.project_number);
        QCOMPARE(read.MODIFIER, original.MODIFIER);
        QCOMPARE(read.DTMODIFIED, original.DTMODIFIED);
        QCOMPARE(read.GetProperties(), original.GetProperties());
        QCOMPARE(read.template_data.type, AnnShapedText2);
        QCOMPARE(read.template_data.text, original.template_data.text);
        QCOMPARE(read.template_data.categories, original.template_data.categories);
    }

    void olderVersions_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("quickTemplate");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("adoptName");
        QTest::addColumn<QString>("projectNumber");
        QTest::addColumn<QString>("modifier");
        // The sample has Type 2 stored and a shaped text, whose kind also gives Type 2; a rectangle
        // shows whether the type was recomputed.
        QTest::newRow("version 1") << 1 << 0 << 0 << true << "" << "";
        QTest::newRow("version 2") << 2 << -1 << 0 << false << "" << "";
        QTest::newRow("version 3") << 3 << 0 << 0 << false << "" << "";
        QTest::newRow("version 4") << 4 << 0 << 0 << false << "P-1" << "";
        QTest::newRow("version 5") << 5 << 0 << 1 << false << "P-1" << "anna";
    }

    void olderVersions()
    {
        QFETCH(int, version);
        LinkTemplate stored = sampleTemplate();
        stored.Type = 0;
        stored.template_data = AnnObject(AnnRectangle, false, 1);
        const QByteArray bytes = olderForm(version, stored);
        LinkTemplate read;
        QDataStream in(bytes);
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QTEST(read.QuickTemplate, "quickTemplate");
        QTEST(read.Type, "type");
        QTEST(read.adoptName, "adoptName");
        QTEST(read.project_number, "projectNumber");
        QTEST(read.MODIFIER, "modifier");
    }

    void templateData()
    {
        const LinkTemplate original = sampleTemplate();
        const QByteArray data = original.SaveData();
        QCOMPARE(data.left(4), QByteArray::fromHex("00000004"));
        LinkTemplate read;
        QCOMPARE(read.InitData(data), 4);
        QCOMPARE(read.template_data.type, AnnShapedText2);
        QCOMPARE(read.template_data.text, original.template_data.text);
        QCOMPARE(read.InitData(QVariant()), 1);
        QCOMPARE(read.InitData(QVariant(5)), 1);
    }

    void shortForms_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("categoryShort");
        QTest::addColumn<QString>("typeShort");
        QTest::newRow("link text") << 0 << 0 << "V" << "T";
        QTest::newRow("bookmark graphic") << 1 << 1 << "S" << "G";
        QTest::newRow("shaped") << 0 << 2 << "V" << "ST";
        QTest::newRow("unknown") << 5 << 3 << "S" << "";
    }

    void shortForms()
    {
        LinkTemplate t;
        QFETCH(int, category);
        QFETCH(int, type);
        t.Category = category;
        t.Type = type;
        QTEST(t.CategoryShort(), "categoryShort");
        QTEST(t.TypeShort(), "typeShort");
    }

    void checkTypeAndMatching_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::newRow("link") << 9 << 0;
        QTest::newRow("shaped text") << 15 << 2;
        QTest::newRow("rectangle") << 3 << 1;
        QTest::newRow("none") << 11 << 1;
    }

    void checkTypeAndMatching()
    {
        QFETCH(int, kind);
        LinkTemplate t;
        t.template_data = AnnObject(eAnnType(kind), false, -1);
        t.CheckType();
        QTEST(t.Type, "type");
        QVERIFY(t.IsMatchType(AnnObject(eAnnType(kind), false, -1)));
        QCOMPARE(t.IsMatchType(AnnObject(AnnLink, false, -1)), kind == AnnLink);
    }

    void properties()
    {
        LinkTemplate t;
        for (unsigned bits = 0; bits < 8; ++bits) {
            t.SetProperties(bits);
            QCOMPARE(t.GetProperties(), bits);
        }
        t.SetProperties(1);
        QVERIFY(t.adoptTarget && !t.syncName && !t.adoptName);
    }

    void quickTemplateNameEscapesMarkup()
    {
        LinkTemplate t;
        t.Name = QStringLiteral("<b>A&B</b>");
        QVERIFY(t.GetQuickTemplateName().isEmpty());
        t.QuickTemplate = 3;
        QCOMPARE(t.GetQuickTemplateName(),
                 QStringLiteral("<html><head/><body><p><span style=\"text-decoration: underline;\">3</span>: "
                                "&lt;b&gt;A&amp;B&lt;/b&gt;</p></body></html>"));
        t.QuickTemplate = 10;
        QVERIFY(t.GetQuickTemplateName().isEmpty());
    }

    void applyAndTake()
    {
        NoluTest::TestFolder folder;
        QSettings settings(folder.filePath(QStringLiteral("viewer.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("LinksAdopt"), false);
        settings.setValue(QStringLiteral("LinksAdoptBookmark"), true);
        templateSettings = &settings;
        SetLinkTemplateSettingsProvider(&settingsProvider);
        const QString account = Ruv::GetCurrentUserName();

        AnnObject source(AnnRectangle, true, 5);
        source.appearance.fillColor = Qt::green;
        source.flagBT = true;
        LinkTemplate t;
        t.SetTemplateData(source);
        SetLinkTemplateSettingsProvider(nullptr);
        QCOMPARE(t.Type, 1);
        QCOMPARE(t.Category, 1);
        QVERIFY(!t.adoptName);
        QVERIFY(t.adoptTarget);
        QVERIFY(!t.syncName);
        QCOMPARE(t.MODIFIER, account);
        QVERIFY(t.DTMODIFIED.isValid());
        QVERIFY(t.Compare(source));

        AnnObject target(AnnRectangle, false, 8);
        target.name = QStringLiteral("Chosen");
        QVERIFY(!t.Compare(target));
        t.template_data.links << TargetInfo();
        t.GetTemplateData(target);
        QVERIFY(t.Compare(target));
        QCOMPARE(target.ltUuid, t.qUuid);
        QCOMPARE(target.appearance.fillColor, QColor(Qt::green));
        QCOMPARE(target.links.first().zones.at(2).bookmark, QStringLiteral("Chosen"));
        QVERIFY(target.name.isEmpty());

        t.adoptTarget = false;
        AnnObject link(AnnLink, false, 9);
        link.name = QStringLiteral("Other");
        link.appearance.fillColor = Qt::red;
        t.template_data.type = AnnLink;
        t.GetTemplateData(link);
        QVERIFY(link.links.first().zones.first().bookmark.isEmpty());
        // A link template leaves the look alone.
        QCOMPARE(link.appearance.fillColor, QColor(Qt::red));
    }
};

NOLU_TEST_MAIN(TestLinkTemplate)
#include "tst_linktemplate.moc"
