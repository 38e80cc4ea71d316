#include "spldoc.h"

#include "csplpage.h"
#include "emfplayer.h"
#include "gmatrix.h"
#include "splhelpers.h"
#include "splout.h"

#include <QSaveFile>

#include <iterator>

SplDoc::SplDoc(GdiEvent *eventSink, SplOut *owningView) : sink(eventSink), view(owningView) {}

SplDoc::~SplDoc()
{
    Clear();
}

void SplDoc::Clear()
{
    for (GdiEmf &page : m_pages)
        CSplPage::ErasePage(&page);
    m_pages.clear();
    fonts.Clear();
    m_skipsLogged = false;
}

GdiEmf *SplDoc::GetPage(int index)
{
    if (index < 0 || index >= PageCount())
        return nullptr;
    return &*std::next(m_pages.begin(), index);
}

const GdiEmf *SplDoc::GetPage(int index) const
{
    if (index < 0 || index >= PageCount())
        return nullptr;
    return &*std::next(m_pages.begin(), index);
}

GdiEmf &SplDoc::AppendPage()
{
    m_pages.emplace_back();
    m_pages.back().SetOwner(this);
    return m_pages.back();
}

int SplDoc::ErasePage(int index)
{
    GdiEmf *page = GetPage(index);
    if (!page)
        return 0;
    CSplPage::ErasePage(page);
    m_pages.erase(std::next(m_pages.begin(), index));
    return 1;
}

int SplDoc::GetPageRect(EmfRectL *rect, int index, int mode) const
{
    if (!rect)
        return 0;
    *rect = EmfRectL{0, 0, 0, 0};
    const GdiEmf *page = GetPage(index);
    if (!page)
        return 0;
    if (!page->PageRect(mode, rect))
        *rect = EmfRectL{0, 0, 0, 0};
    return 1;
}

void SplDoc::LayoutPages()
{
    qint64 y = 0;
    for (GdiEmf &page : m_pages) {
        page.SetPosition(GPoint(0, double(y)));
        EmfRectL r;
        if (page.PageRect(SplPageRectMedia, &r))
            y += page.Height();
    }
}

void SplDoc::Paint(QPainter *painter, const QRect *clip, const GMatrix &m, const QBrush *background,
                   int centringWidth, bool allPages, int pageIndex)
{
    GMatrix current(m);
    matrix = &current;
    GdiEmf *one = allPages ? nullptr : GetPage(pageIndex);
    if (one) {
        one->Player()->PlayPage(painter, clip, m, this, background, centringWidth, false);
        LogSkippedRecords(*one);
    } else {
        for (GdiEmf &page : m_pages) {
            page.Player()->PlayPage(painter, clip, m, this, background, centringWidth, allPages);
            LogSkippedRecords(page);
        }
    }
    matrix = nullptr;
}

void SplDoc::LogSkippedRecords(const GdiEmf &page)
{
    const std::map<quint32, int> &skipped = page.Player()->SkippedRecords();
    if (m_skipsLogged || skipped.empty())
        return;
    m_skipsLogged = true;
    QStringList kinds;
    for (const auto &kind : skipped)
        kinds << QStringLiteral("%1: %2").arg(kind.first).arg(kind.second);
    qWarning("Metafile records not drawn (record type: count): %s", qPrintable(kinds.join(QStringLiteral(", "))));
}

int SplDoc::WritePageAsEmf(int index, const QString &path)
{
    const GdiEmf *page = GetPage(index);
    if (!page)
        return 0;
    page->WriteEmfFile(path);
    return 1;
}

int SplDoc::WriteText(const QString &path, int mode)
{
    if (m_pages.empty() || path.isEmpty())
        return 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    const bool unicode = mode != 0;
    if (unicode)
        file.write("\xff\xfe", 2);
    const bool translate = FirstFontFlag();
    for (const GdiEmf &page : m_pages)
        for (int i = 0; i < page.RunCount(); ++i)
            page.Run(i)->WriteLine(&file, unicode, translate);
    return file.commit() ? 1 : 0;
}

void SplDoc::AddViewFlags(long flags)
{
    if (view)
        view->SetFlags(view->Flags() | flags);
}

void SplDoc::Report(long page)
{
    if (sink)
        sink->Event(1, page);
}

void SplDoc::PrepareFonts(bool printJob)
{
    if (printJob && Spl::GetOsKind() < 5)
        for (GdiEmf &page : m_pages)
            page.Player()->WalkPage(EmfPlaySymbolFix);
    fonts.PrepareAll();
    for (GdiEmf &page : m_pages) {
        page.SetOwner(this);
        page.Player()->WalkPage(EmfPlayCollect);
    }
    if (printJob || version >= 2) {
        fonts.EmbedAll();
    } else {
        fonts.EmbedAllCollected();
        version = CurrentVersion;
    }
}

int SplDoc::InsertFromFile(const QString &path, int first, int count, int position)
{
    if (count == 0)
        return 0;
    SplDoc source(sink, view);
    if (!source.SerializeFile(path, ReadFile))
        return 0;
    if (first < 0 || source.PageCount() < first)
        return 0;
    if (first + count > source.PageCount())
        count = source.PageCount() - first;
    if (count < 1)
        return 0;
    auto at = position >= 0 && position < PageCount() ? std::next(m_pages.begin(), position) : m_pages.end();
    const qint32 k = fonts.MaxFontSetId() + 1;
    std::set<qint32> sourceIds;
    auto from = std::next(source.m_pages.begin(), first);
    for (int i = 0; i < count; ++i, ++from) {
        auto inserted = m_pages.insert(at, *from);
        inserted->SetOwner(this);
        sourceIds.insert(inserted->fontSetId);
        inserted->fontSetId += k;
        inserted->NewRunList();
    }
    const std::vector<SplFont *> moving = source.fonts.FontsOfSets(sourceIds);
    source.fonts.UninstallAll();
    for (SplFont *font : moving) {
        SplFont copy(*font);
        copy.fontSetId += k;
        if (SplFont *stored = fonts.AddFont(copy))
            stored->TakeReader(*font);
    }
    fonts.UninstallAll();
    fonts.RenameAll();
    PrepareFonts(false);
    return 1;
}
