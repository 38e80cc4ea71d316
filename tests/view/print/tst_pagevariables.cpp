#include "externfuncsinfo.h"
#include "pagevariables.h"
#include "printinfo.h"

#include "nolutestsupport.h"

#include <QTranslator>

namespace
{
// Gives every token its own displayed form, alike in the dialog's and the print thread's context.
class TokenTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        const QString ctx = QString::fromUtf8(context);
        if ((ctx != QLatin1String("PrintDialog") && ctx != QLatin1String("PrintHelper"))
            || !source.startsWith(QLatin1String("$$")))
            return QString();
        QString trimmed = source;
        const bool blank = trimmed.endsWith(QLatin1Char(' '));
        if (blank)
            trimmed.chop(1);
        return QStringLiteral("<") + trimmed.mid(2, trimmed.size() - 3).toLower() + QStringLiteral(">")
               + (blank ? QStringLiteral(" ") : QString());
    }
    bool isEmpty() const override { return false; }
};

QString RootName()
{
    return QStringLiteral("Bahnhof");
}

QString NodeText()
{
    return QStringLiteral("Blatt 7");
}

const QString AllStored = QStringLiteral(
    "$$Page$/$$PageCount$ $$Date$ $$Time$ $$DocName$ $$Scale$ $$ProjectTitle$ $$TreeItem$");
const QString AllDisplayed = QStringLiteral(
    "<page>/<pagecount> <date> <time> <docname> <scale> <projecttitle> <treeitem>");
}

class TestPageVariables : public QObject
{
    Q_OBJECT

private:
    TokenTranslator m_translator;

    static PageVariableValues Values()
    {
        PageVariableValues values;
        values.page = 3;
        values.pageCount = 12;
        values.now = QDateTime(QDate(2026, 3, 4), QTime(7, 5, 9));
        values.docName = QStringLiteral("/data/plan.pdf");
        values.scale = 500;
        return values;
    }

private slots:
    void initTestCase() { QCoreApplication::installTranslator(&m_translator); }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_translator); }

    void printInfoDefaults()
    {
        const PrintInfo info;
        QVERIFY(!info.bAutoRotate && !info.bCrop && !info.bHeader && !info.bFooter);
        QVERIFY(info.bDocument);
        QCOMPARE(info.iMode, 2);
        QCOMPARE(info.dScaleFactor, 1.0);
        QCOMPARE(info.iFromPage, 1);
        QCOMPARE(info.iToPage, 1);
        QCOMPARE(info.dDpiX, 1.0);
        QCOMPARE(info.dDpiY, 1.0);
        QCOMPARE(info.showObjects.districtMode, 1);
        QCOMPARE(info.showObjects.shapeMode, 1);
        QVERIFY(info.showObjects.bAnnotations && info.showObjects.bPrinting);
        QVERIFY(info.region.isEmpty() && info.requestedRegion.isEmpty());
        QCOMPARE(info.iHeaderAlignment, 0);
        QVERIFY(info.headerText.isEmpty() && info.footerText.isEmpty());
    }

    void conversion_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("displayed");
        const QStringList tokens = PageVariables::StoredTokens();
        QCOMPARE(tokens.size(), 8);
        for (const QString &token : tokens)
            QTest::newRow(qPrintable(token))
                << token << QStringLiteral("<") + token.mid(2, token.size() - 3).toLower() + QStringLiteral(">");
        QTest::newRow("all eight") << AllStored << AllDisplayed;
        QTest::newRow("count right after page")
            << QStringLiteral("$$Page$$$PageCount$") << QStringLiteral("<page><pagecount>");
        QTest::newRow("plain text") << QStringLiteral("Seite $ Page") << QStringLiteral("Seite $ Page");
    }

    void conversion()
    {
        QFETCH(QString, stored);
        QFETCH(QString, displayed);
        for (const char *context : {PageVariables::PrintDialogContext, PageVariables::PrintHelperContext}) {
            QString text = stored;
            PageVariables::ToDisplayVariables(text, context);
            QCOMPARE(text, displayed);
            QCOMPARE(PageVariables::ToStoredVariables(displayed, context), stored);
        }
    }

    void insertTexts()
    {
        for (const QString &token : PageVariables::StoredTokens())
            QCOMPARE(PageVariables::InsertText(PageVariables::PrintDialogContext, token),
                     PageVariables::DisplayedToken(PageVariables::PrintDialogContext, token) + QLatin1Char(' '));
    }

    // The German catalogue gives each token one form in both contexts, and the insert texts agree.
    void germanCatalogue()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/nolu_view/nolu_view_de.qm")));
        QCoreApplication::installTranslator(&german);
        QStringList forms;
        for (const QString &token : PageVariables::StoredTokens()) {
            const QString form = PageVariables::DisplayedToken(PageVariables::PrintDialogContext, token);
            QVERIFY2(form != token, qPrintable(token));
            QCOMPARE(PageVariables::DisplayedToken(PageVariables::PrintHelperContext, token), form);
            QCOMPARE(PageVariables::InsertText(PageVariables::PrintDialogContext, token), form + QLatin1Char(' '));
            forms << form;
        }
        QString text = AllStored;
        PageVariables::ToDisplayVariables(text, PageVariables::PrintDialogContext);
        QCOMPARE(PageVariables::ToStoredVariables(text, PageVariables::PrintDialogContext), AllStored);
        QCoreApplication::removeTranslator(&german);
        QCoreApplication::installTranslator(&m_translator);
        forms.removeDuplicates();
        QCOMPARE(forms.size(), 8);
    }

    void expansion_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("rootEntry");
        QTest::addColumn<bool>("nodeEntry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString tail = QStringLiteral("<projecttitle> <treeitem>");
        const QString head = QStringLiteral("3/12 04.03.2026 07:05 /data/plan.pdf 500.0 ");
        QTest::newRow("option off") << false << true << true << AllDisplayed << head + tail;
        QTest::newRow("option on") << true << true << true << AllDisplayed << head + QStringLiteral("Bahnhof Blatt 7");
        QTest::newRow("no tree entry") << true << true << false << AllDisplayed
                                       << head + QStringLiteral("Bahnhof <treeitem>");
        QTest::newRow("page of count") << false << false << false << QStringLiteral("<page> of <pagecount>")
                                       << QStringLiteral("3 of 12");
        QTest::newRow("every occurrence") << false << false << false << QStringLiteral("<page><page>")
                                          << QStringLiteral("33");
        QTest::newRow("stored tokens stay") << true << true << true << QStringLiteral("$$Page$")
                                            << QStringLiteral("$$Page$");
    }

    void expansion()
    {
        QFETCH(bool, option);
        QFETCH(bool, rootEntry);
        QFETCH(bool, nodeEntry);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        ExternFuncsInfo funcs;
        funcs.GetRootItemName = rootEntry ? &RootName : nullptr;
        funcs.GetCurrentNodeText = nodeEntry ? &NodeText : nullptr;
        PageVariableValues values = Values();
        values.projectTokens = option;
        values.hostFuncs = &funcs;
        QCOMPARE(PageVariables::ExpandPageVariables(text, values, PageVariables::PrintHelperContext), expected);
    }

    // The scale is written with a point and one decimal whatever the locale.
    void scaleUnderGermanLocale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 500.0 << QStringLiteral("500.0");
        QTest::newRow("fraction") << 1234.56 << QStringLiteral("1234.6");
        QTest::newRow("large") << 25000.0 << QStringLiteral("25000.0");
    }

    void scaleUnderGermanLocale()
    {
        QFETCH(double, scale);
        QFETCH(QString, expected);
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        PageVariableValues values = Values();
        values.scale = scale;
        const QString text = PageVariables::ExpandPageVariables(QStringLiteral("<scale>"), values,
                                                                PageVariables::PrintDialogContext);
        QLocale::setDefault(previous);
        QCOMPARE(text, expected);
    }
};

NOLU_TEST_MAIN(TestPageVariables)
#include "tst_pagevariables.moc"
