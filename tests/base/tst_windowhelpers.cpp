#include "nolutestsupport.h"

#include "qfancymdiarea.h"
#include "qtscopedoverridecursor.h"
#include "windowhelpers.h"

#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

class TestWindowHelpers : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowLookup();
    void emptySubMenus();
    void widgetInfo();
    void overrideCursorNesting();
    void fancyMdiArea_data();
    void fancyMdiArea();
    void defaultPositionAndSize();
};

void TestWindowHelpers::mainWindowLookup()
{
    {
        QDialog dialog;
        QCOMPARE(GetMainWindow(), nullptr);
    }
    QMainWindow window;
    QCOMPARE(GetMainWindow(), &window);
}

void TestWindowHelpers::emptySubMenus()
{
    QMenu root("root");
    QMenu *separatorsOnly = root.addMenu("separators");
    separatorsOnly->addSeparator();
    QMenu *holder = root.addMenu("holder");
    QMenu *emptyA = holder->addMenu("a");
    QMenu *emptyB = holder->addMenu("b");
    root.addAction("action");
    HideEmptySubMenus(&root);
    QVERIFY(!separatorsOnly->menuAction()->isVisible());
    QVERIFY(holder->menuAction()->isVisible());
    QVERIFY(!emptyA->menuAction()->isVisible());
    QVERIFY(!emptyB->menuAction()->isVisible());
    SetMenusVisible(&root, true);
    QVERIFY(emptyA->menuAction()->isVisible());
}

void TestWindowHelpers::widgetInfo()
{
    QWidget window;
    window.setObjectName("wndMain");
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton;
    layout->addWidget(button);
    QCOMPARE(MakeWidgetInfoText(button), QStringLiteral("'<no object name>' (QPushButton)"));
    QCOMPARE(MakeWidgetHierarchyText(button),
             QStringLiteral("'<no object name>' (QPushButton)\n'wndMain' (QWidget)"));
    QCOMPARE(MakeWidgetInfoText(nullptr), QString());
}

void TestWindowHelpers::overrideCursorNesting()
{
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    {
        QtScopedOverrideCursor outer;
        {
            QtScopedOverrideCursor inner{QCursor(Qt::CrossCursor)};
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        }
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestWindowHelpers::fancyMdiArea_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("bottomRight");
    QTest::newRow("colour only, picture not loadable") << true << false << QColor(Qt::darkCyan) << QColor(Qt::darkCyan);
    QTest::newRow("picture over colour") << true << true << QColor(Qt::red) << QColor(Qt::darkCyan);
}

void TestWindowHelpers::fancyMdiArea()
{
    QFETCH(bool, enabled);
    QFETCH(bool, withPicture);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, bottomRight);
    NoluTest::TestFolder folder;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = folder.filePath("background.png");
    QVERIFY(picture.save(path));

    QFancyMdiArea area;
    area.SetEnabled(enabled);
    area.SetBackgroundColor(Qt::darkCyan);
    area.SetBackgroundImage(withPicture ? path : folder.filePath("missing.png"));
    area.Initialize();
    area.resize(200, 200);
    area.Update(QSize(100, 100));
    const QImage shot = area.grab().toImage();
    QCOMPARE(shot.pixelColor(5, 5), topLeft);
    QCOMPARE(shot.pixelColor(150, 150), bottomRight);
}

void TestWindowHelpers::defaultPositionAndSize()
{
    QWidget widget;
    const QRect screen = widget.screen()->geometry();
    SetDefaultPositionAndSize(widget);
    QCOMPARE(widget.geometry(), QRect(screen.left() + int(screen.width() * 0.125),
                                      screen.top() + int(screen.height() * 0.125),
                                      int(screen.width() * 0.75), int(screen.height() * 0.75)));
}

NOLU_TEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"
