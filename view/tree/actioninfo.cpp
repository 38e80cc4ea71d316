#include "actioninfo.h"

#include "targetinfo.h"

ActionInfo::ActionInfo(int id, int frameNumber, const TargetInfo *target)
    : iID(id)
    , iFrameNumber(frameNumber)
    , pTargetInfo(target ? new TargetInfo(*target) : nullptr)
{
}

ActionInfo::ActionInfo(const ActionInfo &other)
    : iID(other.iID)
    , iFrameNumber(other.iFrameNumber)
    , listItems(other.listItems)
    , listFilesMaps(other.listFilesMaps)
    , listEncrypts(other.listEncrypts)
    , listProjectInfos(other.listProjectInfos)
    , mapFontInfos(other.mapFontInfos)
    , listFileInfos(other.listFileInfos)
    , iType(other.iType)
    , listKeywordMaps(other.listKeywordMaps)
    , listTemplatesMaps(other.listTemplatesMaps)
    , listStrings(other.listStrings)
    , pTargetInfo(other.pTargetInfo ? new TargetInfo(*other.pTargetInfo) : nullptr)
{
}

ActionInfo &ActionInfo::operator=(const ActionInfo &other)
{
    if (this == &other)
        return *this;
    TargetInfo *target = other.pTargetInfo ? new TargetInfo(*other.pTargetInfo) : nullptr;
    iID = other.iID;
    iFrameNumber = other.iFrameNumber;
    listItems = other.listItems;
    listFilesMaps = other.listFilesMaps;
    listEncrypts = other.listEncrypts;
    listProjectInfos = other.listProjectInfos;
    mapFontInfos = other.mapFontInfos;
    listFileInfos = other.listFileInfos;
    iType = other.iType;
    listKeywordMaps = other.listKeywordMaps;
    listTemplatesMaps = other.listTemplatesMaps;
    listStrings = other.listStrings;
    delete pTargetInfo;
    pTargetInfo = target;
    return *this;
}

ActionInfo::~ActionInfo()
{
    delete pTargetInfo;
}
