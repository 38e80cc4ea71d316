#pragma once

#include <QtGlobal>

class SplFont;

// What the playback keeps of one object a metafile created: for fonts the recorded height and
// orientation and the document font they were matched to.
struct EmfObjectEntry
{
    qint32 height = 0;
    qint32 orientation = 0;
    SplFont *font = nullptr; // not owned: the document's font table owns it
};
