#include "undohelper.h"

#include "iteminfo.h"
#include "makeprojectinfo.h"

UndoHelper::UndoHelper(QObject *parent)
    : MoveHelper(parent, -1)
{
}

void UndoHelper::ResetItems(int)
{
    m_listActions.clear();
    m_iCurrent = -1;
    UpdateActions();
}

bool UndoHelper::CanUndo()
{
    return m_iCurrent >= 0 && m_iCurrent < m_listActions.size();
}

bool UndoHelper::CanRedo()
{
    return m_iCurrent >= -1 && m_iCurrent < m_listActions.size() - 1;
}

void UndoHelper::OnBack()
{
    if (!CanUndo())
        return;
    ExecuteAction(false);
    --m_iCurrent;
    UpdateActions();
}

void UndoHelper::EmitDeleteItems(const ActionInfo &action)
{
    IntList ids;
    for (const QList<ItemInfo *> &group : action.listItems) {
        if (!group.isEmpty())
            ids.append(group.first()->ID);
    }
    if (!ids.isEmpty())
        emit DeleteItems(ids);
}

void UndoHelper::ExecuteAction(bool redo)
{
    // Signals may reach an editor that records new actions; work on a copy of this one.
    const ActionInfo action = m_listActions.at(m_iCurrent);
    const int s = redo ? 1 : 0;
    switch (action.iType) {
    case 1:
        if (!action.listItems.isEmpty() && action.listItems.first().size() == 2 && action.listFilesMaps.size() == 2)
            emit SetItemInfo(action.listItems.first().at(s), action.listFilesMaps.at(s));
        break;
    case 2:
        if (action.listFileInfos.size() != 2)
            break;
        if (action.listKeywordMaps.size() == 2)
            emit SetFileInfo(action.listFileInfos.at(s), action.listKeywordMaps.at(s), action.iID);
        else
            emit SetFileInfo(action.listFileInfos.at(s), action.iID);
        break;
    case 3: {
        QMap<int, ItemFontInfo> fonts;
        for (auto it = action.mapFontInfos.cbegin(); it != action.mapFontInfos.cend(); ++it) {
            if (it.value().size() == 2)
                fonts.insert(it.key(), it.value().at(s));
        }
        if (!fonts.isEmpty())
            emit SetFontInfo(fonts);
        break;
    }
    case 4:
        if (action.listProjectInfos.size() == 2)
            emit SetProjectInfo(action.listProjectInfos.at(s));
        break;
    case 5:
    case 6:
        // Undoing a deletion and redoing an addition both bring the items back.
        if ((action.iType == 5) != redo) {
            if (!action.listFilesMaps.isEmpty())
                emit AddItems(action.listItems, action.listFilesMaps.first());
        } else {
            EmitDeleteItems(action);
        }
        break;
    case 7:
        if (action.listKeywordMaps.size() == 2)
            emit SetKeywordInfo(action.listKeywordMaps.at(s), action.iID);
        break;
    case 8:
        if (action.listTemplatesMaps.size() == 2)
            emit SetTemplateInfo(action.listTemplatesMaps.at(s));
        break;
    case 9:
        if (action.listStrings.size() == 2)
            emit SetPassword(action.listStrings.at(s));
        break;
    case 10:
        if (action.listStrings.size() == 2)
            emit ReplacePaths(action.listStrings.at(1 - s), action.listStrings.at(s));
        break;
    case 11:
        if (action.listEncrypts.size() == 2)
            emit SetEncrypts(action.listEncrypts.at(s));
        break;
    case 12:
        if (action.listItems.size() == 2)
            emit MoveItems(action.listItems.at(s));
        break;
    default:
        break;
    }
    UpdateActions();
}

void UndoHelper::UpdateMakeProject(MakeProjectInfo *settings)
{
    for (ActionInfo &action : m_listActions) {
        if (action.iType != 4 || action.listProjectInfos.size() != 2)
            continue;
        for (ProjectInfo &info : action.listProjectInfos)
            info.makeInfo = *settings;
    }
}

void UndoHelper::UpdateTestStates(const QMap<QString, int> &states)
{
    for (ActionInfo &action : m_listActions) {
        for (NodeFileInfo &file : action.listFileInfos) {
            const QString name = NodeFileInfo::FileMapKey(file.FilePath);
            if (states.contains(name))
                file.ConvertTest = states.value(name);
        }
        for (FilesMap &files : action.listFilesMaps) {
            for (auto it = files.begin(); it != files.end(); ++it) {
                if (states.contains(it.key()))
                    it.value().ConvertTest = states.value(it.key());
            }
        }
    }
}
