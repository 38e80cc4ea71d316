#include "annobject.h"
#include "measureobject.h"
#include "pageinfo.h"
#include "textsearch.h"

#include "nolutestsupport.h"

#include <QPointer>
#include <QWidget>

// Run under AddressSanitizer as well: copies of a page and one release of its contents must free
// every object exactly once.
class TestPageInfo : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const PageInfo page;
        QVERIFY(!page.loaded);
        QCOMPARE(page.PageHeight(), 0.0);
        QCOMPARE(page.media.width, 0.0);
        QVERIFY(!page.contentKnown);
    }

    void pageHeightFromMedia()
    {
        PageInfo page;
        page.media.height = 297;
        QCOMPARE(page.PageHeight(), 297.0);
    }

    void copiesAndOneRelease()
    {
        QPointer<QWidget> window = new QWidget;
        QWeakPointer<AnnObject> watched;
        {
            PageInfo page;
            auto content = QSharedPointer<AnnObject>::create(AnnContentWindow, false, 1);
            content->contentWidget = window;
            watched = content;
            page.annObjects << content << QSharedPointer<AnnObject>::create(AnnRectangle, false, 2);
            page.measureObjects << QSharedPointer<MeasureObject>::create(3, 2);
            page.textSearch = QSharedPointer<TextSearch>::create(QString(), QStringLiteral("page text"));
            content.reset();

            PageInfo copy = page;
            PageInfo assigned;
            assigned = copy;
            QCOMPARE(assigned.annObjects.first().data(), page.annObjects.first().data());

            page.DeleteContents();
            QVERIFY(page.annObjects.isEmpty());
            QVERIFY(page.measureObjects.isEmpty());
            QVERIFY(!page.textSearch);
            QCOMPARE(copy.textSearch->GetTexts(), QStringLiteral("page text"));
            QVERIFY(window.isNull());
            // The copies still hold valid objects, and releasing them too is harmless.
            QCOMPARE(copy.annObjects.first()->id, 1);
            QVERIFY(copy.annObjects.first()->contentWidget.isNull());
            copy.DeleteContents();
            page.DeleteContents();
            QVERIFY(!watched.isNull());
        }
        QVERIFY(watched.isNull());
    }
};

NOLU_TEST_MAIN(TestPageInfo)
#include "tst_pageinfo.moc"
