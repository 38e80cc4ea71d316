#pragma once

#include "marking.h"
#include "nolu_view_global.h"
#include "zedodi.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class AnnObject;
class MeasureObject;
class TextSearch;

// One loaded page of a document. Copies share the page's objects, so that copying a page and
// releasing its contents can never free an object twice.
class NOLU_VIEW_EXPORT PageInfo
{
public:
    PageInfo();

    // The page height from the kit's media record.
    double PageHeight() const;
    // Closes the content windows of the annotation objects, then drops this record's share of the
    // page objects and the text search; each is freed with the last record that held it.
    void DeleteContents();

    // Kit pages set it when media, texts and layers are read; spool pages when the size is known.
    bool loaded = false;
    // In mm, or hundredths of a mm for spool documents.
    VAD_MEDIA media;
    QString layerText;
    QSharedPointer<TextSearch> textSearch;
    QString text;
    // List order is drawing order.
    QList<QSharedPointer<MeasureObject>> measureObjects;
    QList<QSharedPointer<AnnObject>> annObjects;
    QList<Marking> markings;
    double contentLeft = 0;
    double contentTop = 0;
    double contentRight = 0;
    double contentBottom = 0;
    bool contentKnown = false;
};
