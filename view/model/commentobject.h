#pragma once

#include "markcommentbase.h"
#include "nolu_view_global.h"

#include <QMap>
#include <QString>

// A comment on a table cell. A new comment is made with Renew().
class NOLU_VIEW_EXPORT CommentObject : public MarkCommentBase
{
public:
    void SetText(const QString &html, bool stamp);

    // HTML.
    QString text;
    bool deleted = false;
};

// Column kind to row id to comment uid to comment.
typedef QMap<int, QMap<int, QMap<QString, CommentObject>>> TableComments;

// At least one comment that is neither deleted nor empty.
NOLU_VIEW_EXPORT bool HasComments(const QMap<QString, CommentObject> &comments);
// Those comments as plain text, oldest change first, separated by "\n---\n".
NOLU_VIEW_EXPORT QString CommentsPlainText(const QMap<QString, CommentObject> &comments);
