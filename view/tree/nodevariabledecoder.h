#pragma once

#include "nolu_view_global.h"
#include "variabledecoder.h"

#include <QMap>
#include <QString>

class NodeFileInfo;
class NodeInfo;

// Knows the variables that stand for values of a tree node: its ID, the file its first frame
// shows and that file's two drawing scales. The maps are not owned and may be null; a variable
// that needs a missing map stays in the text.
class NOLU_VIEW_EXPORT NodeVariableDecoder : public VariableDecoder
{
public:
    enum ScaleId { siNone = -1, siLength = 1, siHeight = 2 };
    enum VarNameId { vnHeightScale = 1, vnLengthScale = 2 };

    NodeVariableDecoder() = default;
    // emptyFiles holds the records of frames that show no file, keyed by NodeFileInfo::EmptyFileKey.
    NodeVariableDecoder(QMap<int, NodeInfo *> *nodes, QMap<QString, NodeFileInfo> *files,
                        QMap<QString, NodeFileInfo> *emptyFiles);
    NodeVariableDecoder(const NodeVariableDecoder &) = default;
    NodeVariableDecoder &operator=(const NodeVariableDecoder &) = default;

    void SetFilesMap(QMap<int, NodeInfo *> *nodes);
    void SetFilesMap(QMap<QString, NodeFileInfo> *files);
    void SetEmptyFilesMap(QMap<QString, NodeFileInfo> *emptyFiles);

    // The context is a node ID; for the scales it may also be a file path.
    void DecodeAndReplaceVariablesInplace(QString &text, QVariant context) override;
    QString DecodeAndReplaceVariables(QString text, QVariant context) override;
    // Each variable found becomes "%1", "%2" ... in the fixed order of the variables.
    QString DecodeAndGetVariables(QString text, QStringList *variables) override;

    static bool ContainsScaleVariable(const QString &text);
    static QString GetVariableName(VarNameId id);

    static const QString NodeIdVariable;
    static const QString FileNameVariable;
    static const QString LengthScaleVariable;
    static const QString HeightScaleVariable;

private:
    const NodeFileInfo *FindNodeFileInfo(int nodeId, int zone) const;
    bool GetScaleForNode(int nodeId, int zone, ScaleId scale, int &value) const;
    static bool GetScaleForFile(const NodeFileInfo *file, ScaleId scale, int &value);
    bool GetScaleForFile(const QString &path, ScaleId scale, int &value) const;
    void ReplaceScaleVariable(QString &text, const QString &name, const QVariant &context) const;
    static ScaleId ScaleIdFromVarName(const QString &name);

    QMap<int, NodeInfo *> *m_pNodesMap = nullptr;
    QMap<QString, NodeFileInfo> *m_pFilesMap = nullptr;
    QMap<QString, NodeFileInfo> *m_pEmptyFilesMap = nullptr;
};
