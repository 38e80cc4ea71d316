#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A summary of one annotation record.
struct AnnObjInfo
{
    int page = 1;
    QString name;
    QString docPath;
    QString text;
    QString infoText;
    bool hasInfoText = false;
    QStringList targetFiles;
    // Bookmark names of zones that open at a bookmark, else empty texts.
    QStringList bookmarkNames;
    QStringList categories;
    // Node numbers of tree-node targets.
    QList<int> nodeNumbers;
    bool hasText = false;
    // False exactly for text tags and links.
    bool isNotTextObject = true;
    int id = -1;
};
