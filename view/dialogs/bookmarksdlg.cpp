#include "bookmarksdlg.h"

BookmarksDlg::BookmarksDlg(QWidget *parent) : QDockWidget(parent)
{
}

void BookmarksDlg::ClearBookmarks(bool)
{
}

bool BookmarksDlg::HasBookmarks() const
{
    return false;
}

void BookmarksDlg::FillBookmarks(bool, bool)
{
}

void BookmarksDlg::SetDocumentInfo(const QString &)
{
}

void BookmarksDlg::StoreAttachments(const QStringList &)
{
}
