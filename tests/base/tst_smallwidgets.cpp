#include "nolutestsupport.h"

#include "elidedlabel.h"
#include "lookandfeelmanager.h"
#include "slidingstackedwidget.h"
#include "uppercaselineedit.h"
#include "waitingspinnerwidget.h"
#include "widgetmarqueelabel.h"

#include <QLabel>
#include <QSignalSpy>

class TestSmallWidgets : public QObject
{
    Q_OBJECT
private slots:
    void elidedLabel();
    void slideIndexes_data();
    void slideIndexes();
    void slideAnimated();
    void upperCase();
    void spinner();
    void marquee();
    void styleSheets();
};

void TestSmallWidgets::elidedLabel()
{
    ElidedLabel label(QStringLiteral("one two three four five six seven eight nine ten eleven twelve"));
    const int lineSpacing = label.fontMetrics().lineSpacing();
    label.resize(label.fontMetrics().horizontalAdvance("one two three") + 4, 2 * lineSpacing);
    QSignalSpy elision(&label, &ElidedLabel::elisionChanged);
    label.grab();
    QVERIFY(label.isElided());
    QCOMPARE(elision.count(), 1);
    label.grab();
    QCOMPARE(elision.count(), 1);
    label.resize(2000, 4 * lineSpacing);
    label.grab();
    QVERIFY(!label.isElided());
    QCOMPARE(elision.count(), 2);
    QCOMPARE(elision.last().at(0).toBool(), false);
}

void TestSmallWidgets::slideIndexes_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("expected");
    QTest::newRow("beyond the last") << 1 << 3 << false << 0;
    QTest::newRow("negative") << 0 << -1 << false << 2;
    QTest::newRow("next on last, no wrap") << 2 << 99 << false << 2;
    QTest::newRow("next on last, wrap") << 2 << 99 << true << 0;
}

void TestSmallWidgets::slideIndexes()
{
    QFETCH(int, start);
    QFETCH(int, requested);
    QFETCH(bool, wrap);
    QFETCH(int, expected);
    SlidingStackedWidget stack;
    for (int i = 0; i < 3; ++i)
        stack.addWidget(new QLabel(QString::number(i)));
    stack.setCurrentIndex(start);
    stack.setWrap(wrap);
    QSignalSpy finished(&stack, &SlidingStackedWidget::animationFinished);
    if (requested == 99)
        stack.slideInNext();
    else
        stack.slideInIndex(requested);
    QCOMPARE(stack.currentIndex(), expected);
    QCOMPARE(finished.count(), expected == start ? 0 : 1);
}

void TestSmallWidgets::slideAnimated()
{
    SlidingStackedWidget stack;
    for (int i = 0; i < 3; ++i)
        stack.addWidget(new QLabel(QString::number(i)));
    stack.resize(200, 100);
    stack.setUseAnimations(true);
    stack.setDuration(40);
    QSignalSpy finished(&stack, &SlidingStackedWidget::animationFinished);
    stack.slideInIndex(1);
    QVERIFY(stack.isSliding());
    // A slide asked for while one runs is ignored.
    stack.slideInIndex(2);
    QVERIFY(finished.wait(2000));
    QCOMPARE(stack.currentIndex(), 1);
    QCOMPARE(stack.widget(0)->pos(), QPoint(0, 0));
    QVERIFY(!stack.isSliding());
    QTest::qWait(80);
    QCOMPARE(finished.count(), 1);
}

void TestSmallWidgets::upperCase()
{
    UpperCaseLineEdit edit;
    QTest::keyClicks(&edit, "ab1");
    QCOMPARE(edit.text(), QStringLiteral("AB1"));
    edit.setText("mixed");
    QCOMPARE(edit.text(), QStringLiteral("mixed"));
}

void TestSmallWidgets::spinner()
{
    QWidget parent;
    parent.resize(200, 100);
    WaitingSpinnerWidget spinner(&parent);
    QCOMPARE(spinner.size(), QSize(40, 40));
    QCOMPARE(spinner.timerInterval(), 31);
    spinner.setNumberOfLines(20);
    spinner.setRevolutionsPerSecond(0.5);
    QCOMPARE(spinner.timerInterval(), 100);
    spinner.setRoundness(150);
    QCOMPARE(spinner.roundness(), 100.0);
    spinner.setRoundness(-5);
    QCOMPARE(spinner.roundness(), 0.0);
    spinner.start();
    QVERIFY(spinner.isSpinning());
    QVERIFY(!parent.isEnabled());
    QCOMPARE(spinner.pos(), QPoint(80, 30));
    spinner.stop();
    QVERIFY(parent.isEnabled());
    QVERIFY(!spinner.isVisible());
}

void TestSmallWidgets::marquee()
{
    WidgetMarqueeLabel label;
    label.setText("marquee text");
    label.resize(100, 30);
    // The text's length is measured when the label gets its size.
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    const int textLength = label.textLength();
    QVERIFY(textLength > 0);
    label.setSpeed(2);
    label.setDirection(1);
    // setDirection repaints at once, which already moves the text by one step.
    QCOMPARE(label.xPosition(), 100 - textLength - 2);
    // It moves left by the speed until it reaches minus the text length, then starts again at the right.
    int previous = label.xPosition();
    for (int i = 0; i < 500 && label.xPosition() != 100; ++i) {
        previous = label.xPosition();
        label.repaint();
    }
    QCOMPARE(label.xPosition(), 100);
    QVERIFY2(previous > -textLength && previous - 2 <= -textLength, qPrintable(QString::number(previous)));
    label.setAlignment(Qt::AlignTop);
    QCOMPARE(label.yPosition(), 10);
}

void TestSmallWidgets::styleSheets()
{
    NoluTest::TestFolder folder;
    LookAndFeelManager manager;
    manager.Initialize();
    QVERIFY(qApp->styleSheet().startsWith("QSplitter::handle {  }\n"));
    QCOMPARE(qApp->styleSheet().count('\n'), 7);
    manager.LoadStyleSheetFromFile(folder.filePath("missing.qss"));
    QVERIFY(!manager.StyleSheetHasBeenLoaded());
    const QString path = folder.write("look.qss", "QLabel { color: red; }");
    manager.LoadStyleSheetFromFile(path);
    QVERIFY(manager.StyleSheetHasBeenLoaded());
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: red; }"));
    manager.ClearStyleSheet();
    QVERIFY(qApp->styleSheet().isEmpty());

    QLabel label;
    QVERIFY(LoadStyleSheetFromFile(label, path));
    QVERIFY(!LoadStyleSheetFromFile(label, folder.write("empty.qss", "")));
}

NOLU_TEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
