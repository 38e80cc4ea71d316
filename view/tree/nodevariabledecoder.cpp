#include "nodevariabledecoder.h"

#include "nodefileinfo.h"
#include "nodeinfo.h"

#include <QDir>
#include <QLocale>

// The scale names carry "ß"; built from UTF-16 so that no source or locale encoding can change them.
const QString NodeVariableDecoder::NodeIdVariable = QStringLiteral("$$NodeId$");
const QString NodeVariableDecoder::FileNameVariable = QStringLiteral("$$FileName$");
const QString NodeVariableDecoder::LengthScaleVariable = QString::fromUtf16(u"$$Ma\u00DFstab_L$");
const QString NodeVariableDecoder::HeightScaleVariable = QString::fromUtf16(u"$$Ma\u00DFstab_H$");

NodeVariableDecoder::NodeVariableDecoder(QMap<int, NodeInfo *> *nodes, QMap<QString, NodeFileInfo> *files,
                                         QMap<QString, NodeFileInfo> *emptyFiles)
    : m_pNodesMap(nodes)
    , m_pFilesMap(files)
    , m_pEmptyFilesMap(emptyFiles)
{
}

void NodeVariableDecoder::SetFilesMap(QMap<int, NodeInfo *> *nodes)
{
    m_pNodesMap = nodes;
}

void NodeVariableDecoder::SetFilesMap(QMap<QString, NodeFileInfo> *files)
{
    m_pFilesMap = files;
}

void NodeVariableDecoder::SetEmptyFilesMap(QMap<QString, NodeFileInfo> *emptyFiles)
{
    m_pEmptyFilesMap = emptyFiles;
}

void NodeVariableDecoder::DecodeAndReplaceVariablesInplace(QString &text, QVariant context)
{
    if (text.contains(NodeIdVariable))
        text.replace(NodeIdVariable, QString::number(context.toInt()));
    if (text.contains(FileNameVariable) && m_pNodesMap && m_pFilesMap) {
        if (const NodeFileInfo *file = FindNodeFileInfo(context.toInt(), 1))
            text.replace(FileNameVariable, QDir::toNativeSeparators(file->FilePath));
    }
    if (text.contains(LengthScaleVariable))
        ReplaceScaleVariable(text, LengthScaleVariable, context);
    if (text.contains(HeightScaleVariable))
        ReplaceScaleVariable(text, HeightScaleVariable, context);
}

QString NodeVariableDecoder::DecodeAndReplaceVariables(QString text, QVariant context)
{
    DecodeAndReplaceVariablesInplace(text, context);
    return text;
}

QString NodeVariableDecoder::DecodeAndGetVariables(QString text, QStringList *variables)
{
    int counter = 1;
    for (const QString &name : {NodeIdVariable, FileNameVariable, LengthScaleVariable, HeightScaleVariable}) {
        if (!text.contains(name))
            continue;
        if (variables)
            variables->append(name);
        text.replace(name, QStringLiteral("%%1").arg(counter));
        ++counter;
    }
    return text;
}

bool NodeVariableDecoder::ContainsScaleVariable(const QString &text)
{
    return text.contains(LengthScaleVariable) || text.contains(HeightScaleVariable);
}

QString NodeVariableDecoder::GetVariableName(VarNameId id)
{
    switch (id) {
    case vnHeightScale:
        return HeightScaleVariable;
    case vnLengthScale:
        return LengthScaleVariable;
    }
    return QString();
}

const NodeFileInfo *NodeVariableDecoder::FindNodeFileInfo(int nodeId, int zone) const
{
    const NodeInfo *node = m_pNodesMap->value(nodeId, nullptr);
    if (!node)
        return nullptr;
    const QString file = node->GetFrameFile(zone);
    if (!file.isEmpty()) {
        const auto found = m_pFilesMap->constFind(file);
        return found == m_pFilesMap->constEnd() ? nullptr : &found.value();
    }
    if (!m_pEmptyFilesMap)
        return nullptr;
    const auto found = m_pEmptyFilesMap->constFind(NodeFileInfo::EmptyFileKey(node->GetFrameID(zone, nullptr, nullptr)));
    return found == m_pEmptyFilesMap->constEnd() ? nullptr : &found.value();
}

bool NodeVariableDecoder::GetScaleForNode(int nodeId, int zone, ScaleId scale, int &value) const
{
    return GetScaleForFile(FindNodeFileInfo(nodeId, zone), scale, value);
}

bool NodeVariableDecoder::GetScaleForFile(const NodeFileInfo *file, ScaleId scale, int &value)
{
    if (!file)
        return false;
    switch (scale) {
    case siLength:
        value = file->ScaleLength;
        return true;
    case siHeight:
        value = file->ScaleHeight;
        return true;
    case siNone:
        break;
    }
    return false;
}

bool NodeVariableDecoder::GetScaleForFile(const QString &path, ScaleId scale, int &value) const
{
    const auto found = m_pFilesMap->constFind(NodeFileInfo::FileMapKey(path));
    return GetScaleForFile(found == m_pFilesMap->constEnd() ? nullptr : &found.value(), scale, value);
}

void NodeVariableDecoder::ReplaceScaleVariable(QString &text, const QString &name, const QVariant &context) const
{
    if (!m_pNodesMap || !m_pFilesMap)
        return;
    int scale = 0;
    const ScaleId id = ScaleIdFromVarName(name);
    if (context.type() == QVariant::Int)
        GetScaleForNode(context.toInt(), 1, id, scale);
    else if (context.type() == QVariant::String)
        GetScaleForFile(context.toString(), id, scale);
    text.replace(name, scale != 0 ? QLocale::system().toString(scale) : QString());
}

NodeVariableDecoder::ScaleId NodeVariableDecoder::ScaleIdFromVarName(const QString &name)
{
    if (name == LengthScaleVariable)
        return siLength;
    if (name == HeightScaleVariable)
        return siHeight;
    return siNone;
}
