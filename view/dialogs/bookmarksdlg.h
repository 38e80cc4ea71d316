#pragma once

#include "nolu_view_global.h"

#include <QDockWidget>
#include <QStringList>

// The bookmarks dock of a document view. Until its tree exists it holds no bookmarks.
class NOLU_VIEW_EXPORT BookmarksDlg : public QDockWidget
{
    Q_OBJECT
public:
    explicit BookmarksDlg(QWidget *parent = nullptr);

    void ClearBookmarks(bool attachmentsToo);
    bool HasBookmarks() const;
    void FillBookmarks(bool first, bool second);
    void SetDocumentInfo(const QString &text);
    void StoreAttachments(const QStringList &attachments);

signals:
    void BookmarkSelected(int iPage, double dTop);
    void BookmarkSelected(int iPage, QString strName);
};
