#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Input and result of the document consistency check of a table.
struct TableDataConsistencyInfo
{
    // An objection with its document or synopsis: number, document name, synopsis name.
    struct Document
    {
        QString objectionNumber;
        QString objectionDocument;
        QString synopsis;
    };

    QString objection_folder;
    QString synopsis_folder;
    QString appendix_folder;
    int objection_files = 0;
    int synopsis_files = 0;
    int appendix_files = 0;
    int linked_objection_files = 0;
    int linked_synopsis_files = 0;
    int linked_appendix_files = 0;
    QList<Document> documents;
    QStringList unlinked_objection_files;
    QStringList unlinked_synopsis_files;
    QStringList unlinked_appendix_files;
};
