#include "pageinfo.h"

#include "annobject.h"
#include "measureobject.h"
#include "textsearch.h"

#include <QWidget>

#include <cstring>

PageInfo::PageInfo()
{
    std::memset(&media, 0, sizeof(media));
}

double PageInfo::PageHeight() const
{
    return media.height;
}

void PageInfo::DeleteContents()
{
    for (const QSharedPointer<AnnObject> &object : qAsConst(annObjects)) {
        if (object && object->contentWidget)
            delete object->contentWidget.data();
    }
    annObjects.clear();
    measureObjects.clear();
    textSearch.reset();
}
