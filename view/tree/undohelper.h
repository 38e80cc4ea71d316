#pragma once

#include "movehelper.h"
#include "nolu_view_global.h"

#include <QMap>
#include <QString>

class MakeProjectInfo;

// The undo stack of a tree editor. Each recorded action holds the state before and after one
// change; undo and redo emit the state to restore, and the editor applies it.
class NOLU_VIEW_EXPORT UndoHelper : public MoveHelper
{
    Q_OBJECT

public:
    explicit UndoHelper(QObject *parent);

    void ResetItems(int id) override;
    bool CanUndo() override;
    bool CanRedo() override;
    // Keeps every stored project state on the current make-project settings.
    void UpdateMakeProject(MakeProjectInfo *settings);
    // Keys are lower-case file names.
    void UpdateTestStates(const QMap<QString, int> &states);

public slots:
    void OnBack() override;

signals:
    void DeleteItems(IntList ids);
    void AddItems(QList<QList<ItemInfo *>> items, FilesMap files);
    void SetItemInfo(ItemInfo *info, FilesMap files);
    void MoveItems(QList<ItemInfo *> items);
    void SetProjectInfo(ProjectInfo info);
    void SetFontInfo(QMap<int, ItemFontInfo> fonts);
    void SetFileInfo(NodeFileInfo file, int id);
    void SetFileInfo(NodeFileInfo file, KeywordMap *keywords, int id);
    void SetKeywordInfo(KeywordMap *keywords, int id);
    void SetTemplateInfo(TemplatesMap *templates);
    void SetPassword(QString password);
    void ReplacePaths(QString from, QString to);
    void SetEncrypts(QMap<QString, bool> encrypts);

protected:
    // redo applies the state after the change, undo the state before it.
    void ExecuteAction(bool redo) override;
    void EmitDeleteItems(const ActionInfo &action);
};
