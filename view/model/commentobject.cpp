#include "commentobject.h"

#include <QList>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

bool counts(const CommentObject &comment)
{
    return !comment.deleted && !comment.text.isEmpty();
}

} // namespace

void CommentObject::SetText(const QString &html, bool stamp)
{
    text = html;
    if (stamp)
        Stamp();
}

bool HasComments(const QMap<QString, CommentObject> &comments)
{
    return std::any_of(comments.cbegin(), comments.cend(), counts);
}

QString CommentsPlainText(const QMap<QString, CommentObject> &comments)
{
    QList<CommentObject> shown;
    for (const CommentObject &comment : comments) {
        if (counts(comment))
            shown.append(comment);
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const CommentObject &a, const CommentObject &b) { return a.modified < b.modified; });
    QStringList texts;
    for (const CommentObject &comment : shown)
        texts.append(QTextDocumentFragment::fromHtml(comment.text).toPlainText());
    return texts.join(QStringLiteral("\n---\n"));
}
