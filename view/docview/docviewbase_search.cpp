#include "docviewbase.h"

#include "annmanager.h"
#include "textsearch.h"
#include "textsearchdlg.h"
#include "vadthread.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QStatusBar>

namespace {
// The settings keep the zoom for hits in annotations under this object kind.
const unsigned int kAnnotationHitKind = 32768;

void SetWaitCursor()
{
    if (!DocViewBase::WaitCursorShown())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}
} // namespace

void DocViewBase::OnFindText()
{
    if (!m_pTextSearchDlg)
        return;
    m_pTextSearchDlg->SelectAll();
    if (m_pTextSearchDlg->exec() != QDialog::Accepted)
        return;
    QString text;
    bool forward = true;
    m_pTextSearchDlg->GetFindParams(text, forward);
    StartFindText(forward, text);
}

void DocViewBase::StartFindText(bool bForward, const QString &text)
{
    m_bSearchForward = bForward;
    m_strSearchText = text;
    m_bSearchObjectsOnly = false;
    OnFindMore();
}

void DocViewBase::SetExtSearchResult(const QString &text)
{
    m_strSearchText = text;
    m_bSearchObjectsOnly = false;
    m_bSearchForward = true;
}

void DocViewBase::OnFindMore()
{
    if (m_strSearchText.isEmpty()) {
        OnFindText();
        return;
    }
    if (m_bScrollToHit || m_bBookmarkPending || m_iRequestedPage != m_iLoadedPage)
        return;
    if (!m_pageInfos.value(m_currentPage).loaded)
        return;
    for (int page : qAsConst(m_lstVisiblePages)) {
        if (!m_pageInfos.value(page).loaded)
            return;
    }
    SetWaitCursor();
    m_bCancelSearch = false;
    SearchText(m_currentPage, m_currentPage != m_iSearchStartPage);
}

bool DocViewBase::SearchGoesOn(int page)
{
    QPointer<DocViewBase> self(this);
    SetProgressState(page);
    // The events let a close or a destruction through: the search then ends quietly.
    if (!self)
        return false;
    if (m_bDestroying || CurrentFile().isEmpty()) {
        m_bPaintEnabled = true;
        ClearProgressDlg();
        return false;
    }
    return true;
}

void DocViewBase::SearchText(int page, bool bContinue)
{
    // Pages that are loaded already are searched in this loop: thousands of pages would
    // otherwise nest as deep.
    for (;;) {
        m_bPaintEnabled = false;
        if (!SearchGoesOn(page))
            return;
        bool textFound = false;
        if (!m_bSearchObjectsOnly) {
            const QSharedPointer<TextSearch> search = m_pageInfos.value(page).textSearch;
            QList<CharRect> hits;
            // An unset active index (-1) asks for the first hit.
            textFound = search
                        && search->FindDocText(m_strSearchText, m_bSearchForward, m_crLastHit, bContinue, false,
                                               qMax(0, GetActiveTextIndex()), hits);
            if (textFound) {
                m_iHitPage = page;
                m_mapHits.insert(page, hits);
            } else {
                m_mapHits.remove(page);
            }
        }
        m_Zone.activeTextIndex = 0;
        int objectIndex = -1;
        const bool objectFound = !textFound && GetAnnManager()
                                 && GetAnnManager()->FindObject(page, m_strSearchText, bContinue, true, &objectIndex);
        if (textFound || objectFound) {
            ShowSearchHit(page, textFound, objectIndex);
            return;
        }
        if (m_bCancelSearch) {
            EndSearch();
            return;
        }
        int next = 0;
        if (m_bSearchForward && page < m_iPagesCount) {
            next = page + 1;
        } else if (!m_bSearchForward && page > 1) {
            next = page - 1;
        } else {
            if (WaitCursorShown())
                QApplication::restoreOverrideCursor();
            if (m_bSearchWrapped) {
                m_bSearchWrapped = false;
                QMessageBox::information(this, tr("Text search"), tr("\"%1\" not found.").arg(m_strSearchText));
                EndSearch();
                return;
            }
            const QString question = m_bSearchForward
                                         ? tr("Search of the document completed. Start again from the beginning ?")
                                         : tr("Search of the document completed. Start again from the end ?");
            QPointer<DocViewBase> self(this);
            const int answer =
                QMessageBox::question(this, tr("Text search"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (!self)
                return;
            if (answer != QMessageBox::Yes || CurrentFile().isEmpty()) {
                EndSearch();
                return;
            }
            m_bSearchWrapped = true;
            SetWaitCursor();
            next = m_bSearchForward ? 1 : m_iPagesCount;
        }
        if (!PrepareSearchPage(next))
            return;
        page = next;
        bContinue = true;
    }
}

void DocViewBase::ShowSearchHit(int page, bool bText, int objectIndex)
{
    ClearProgressDlg();
    m_iSearchStartPage = page;
    m_bSearchWrapped = false;
    m_bPaintEnabled = true;
    if (bText) {
        m_bScrollToHit = true;
        ClearOVL(true);
    }
    LeavingPage();
    if (m_pictureFile && m_pStatusProgress)
        m_pStatusProgress->setRange(0, 0);
    if (bText) {
        m_iRequestedPage = page;
        GetVadThread()->LoadPageAsync(page, GetWinID(), 0);
        return;
    }
    if (WaitCursorShown())
        QApplication::restoreOverrideCursor();
    m_currentPage = m_iLoadedPage = m_iRequestedPage = page;
    QString error;
    if (!GetVadThread()->LoadPageSync(page, GetWinID(), error, 0))
        return;
    RectF rect;
    int number = 0;
    if (GetAnnManager()->GetObjectRect(rect, objectIndex, nullptr, false, &number)
        && ObjectZoomRequired(kAnnotationHitKind, rect, true))
        GoToAnn(objectIndex, 0);
}

void DocViewBase::SearchNext(int page)
{
    if (PrepareSearchPage(page))
        SearchText(page, true);
}

bool DocViewBase::PrepareSearchPage(int page)
{
    m_bPaintEnabled = false;
    if (!m_pSearchProgress) {
        m_bCancelSearch = false;
        m_pSearchProgress = new QProgressDialog(tr("Searching..."), tr("Stop"), 0, 0, this);
        m_pSearchProgress->setWindowTitle(tr("Searching..."));
        connect(m_pSearchProgress.data(), &QProgressDialog::canceled, this, &DocViewBase::OnCancel);
        m_pSearchProgress->setWindowModality(Qt::ApplicationModal);
        m_pSearchProgress->show();
    }
    if (!SearchGoesOn(page))
        return false;
    if (m_pageInfos.value(page).loaded)
        return true;
    if (m_pictureFile && m_pStatusProgress)
        m_pStatusProgress->setRange(0, 0);
    m_bSearchNextPage = true;
    GetVadThread()->LoadPageAsync(page, GetWinID(), 0);
    return false;
}

void DocViewBase::SetProgressState(int page)
{
    const QString text = tr("Search on page %1...").arg(page);
    if (m_pStatusBar)
        m_pStatusBar->showMessage(text);
    if (m_pSearchProgress) {
        m_pSearchProgress->setLabelText(text);
        QCoreApplication::processEvents();
    }
}

void DocViewBase::OnCancel()
{
    m_bCancelSearch = true;
}

void DocViewBase::EndSearch()
{
    m_bPaintEnabled = true;
    ClearProgressDlg();
    if (WaitCursorShown())
        QApplication::restoreOverrideCursor();
    if (m_pictureFile && m_pStatusProgress && m_pStatusProgress->maximum() > 0)
        m_pStatusProgress->setRange(0, 0);
    LoadPages();
}

void DocViewBase::ClearProgressDlg()
{
    if (!m_pSearchProgress)
        return;
    m_pSearchProgress->hide();
    delete m_pSearchProgress.data();
    m_pSearchProgress = nullptr;
}
