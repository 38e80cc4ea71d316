#pragma once

#include "itemfontinfo.h"
#include "keywordinfo.h"
#include "nodefileinfo.h"
#include "nolu_view_global.h"
#include "projectinfo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ItemInfo;
class TargetInfo;

typedef QMap<QString, NodeFileInfo> FilesMap;
typedef QMap<int, KeywordInfo> KeywordMap;
typedef QMap<QString, ItemFontInfo> TemplatesMap;
typedef QList<int> IntList;

// One recorded step: a place the viewer showed (kind 0), or a change of a tree editor (kinds 1 to
// 12) with the state before it at index 0 and after it at index 1 of its lists. The item records
// and the keyword and template maps are not owned; the target is.
class NOLU_VIEW_EXPORT ActionInfo
{
public:
    explicit ActionInfo(int id = -1, int frameNumber = 1, const TargetInfo *target = nullptr);
    ActionInfo(const ActionInfo &other);
    ActionInfo &operator=(const ActionInfo &other);
    ~ActionInfo();

    int iID;
    int iFrameNumber;
    QList<QList<ItemInfo *>> listItems;
    QList<FilesMap> listFilesMaps;
    QList<QMap<QString, bool>> listEncrypts;
    QList<ProjectInfo> listProjectInfos;
    QMap<int, QList<ItemFontInfo>> mapFontInfos;
    QList<NodeFileInfo> listFileInfos;
    int iType = 0;
    QList<KeywordMap *> listKeywordMaps;
    QList<TemplatesMap *> listTemplatesMaps;
    QStringList listStrings;
    TargetInfo *pTargetInfo = nullptr;
};
