#include "totalinfo.h"

#include "geoinfo.h"
#include "linktargetprefixes.h"
#include "nodefileinfo.h"
#include "nodeinfo.h"
#include "projectstate.h"
#include "ruvpathutils.h"
#include "tableinfo.h"

#include <QFileInfo>
#include <QPainterPath>

namespace {

// The frames of a node's zones 1 to 4, skipping empty zones and frames the node lacks.
QList<const NodeFrameInfo *> zoneFrames(const NodeInfo &node)
{
    QList<const NodeFrameInfo *> frames;
    for (int id : {node.FrameZone1, node.FrameZone2, node.FrameZone3, node.FrameZone4}) {
        const auto frame = node.Frames.constFind(id);
        if (id != -1 && frame != node.Frames.constEnd())
            frames.append(&frame.value());
    }
    return frames;
}

QString formatSuffix(int format)
{
    switch (format) {
    case 0:
        return QStringLiteral(".tif");
    case 1:
        return QStringLiteral(".jpg");
    case 2:
        return QStringLiteral(".gif");
    case 3:
        return QStringLiteral(".bmp");
    default:
        return QString();
    }
}

} // namespace

void TotalInfo::FillFirstNodeInfo(const QString &fileName, const QMap<int, NodeInfo *> *nodes, NodeFrameInfo &frame)
{
    if (!nodes || fileName.isEmpty())
        return;
    for (const NodeInfo *node : *nodes) {
        if (!node)
            continue;
        for (const NodeFrameInfo *shown : zoneFrames(*node)) {
            if (shown->FileName == fileName) {
                frame = *shown;
                return;
            }
        }
    }
}

void TotalInfo::GetFilesItems(QMap<QString, QStringList> &items, const QMap<int, NodeInfo *> *nodes,
                              const QMap<QString, NodeFileInfo> *files)
{
    if (!nodes || !files)
        return;
    for (const NodeInfo *node : *nodes) {
        if (!node)
            continue;
        for (const NodeFrameInfo *shown : zoneFrames(*node)) {
            if (!shown->FileName.isEmpty() && files->contains(shown->FileName))
                items[shown->FileName].append(node->Description);
        }
    }
}

void TotalInfo::GetFilesFormats(QMap<QString, int> &formats, const QMap<QString, NodeFileInfo> *files)
{
    if (!files)
        return;
    for (auto it = files->cbegin(); it != files->cend(); ++it) {
        if (it.value().Convert)
            formats.insert(it.key(), it.value().Format);
    }
}

void TotalInfo::GetConvFiles(const QMap<QString, NodeFileInfo> *files, QMap<QString, QString> &names, bool encrypted)
{
    if (!files)
        return;
    for (auto it = files->cbegin(); it != files->cend(); ++it) {
        const NodeFileInfo &file = it.value();
        if (file.FilePath.isEmpty() || IsShellTargetLink(file.FilePath) || IsIPCTargetLink(file.FilePath))
            continue;
        const bool encrypt = encrypted && file.Encrypt;
        if (!file.Convert) {
            if (encrypt)
                names.insert(it.key(), file.FilePath + QStringLiteral("enc"));
            continue;
        }
        QString name = QFileInfo(Ruv::FromWindowsSeparators(file.FilePath)).fileName();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0)
            name.remove(dot, 1);
        name += formatSuffix(file.Format);
        if (encrypt)
            name += QStringLiteral("enc");
        names.insert(it.key(), name);
    }
}

void TotalInfo::GetGeoPolygons(const QMap<QString, NodeFileInfo> *files, QMap<QString, QPainterPath> &polygons)
{
    if (!files)
        return;
    for (auto it = files->cbegin(); it != files->cend(); ++it) {
        if (!it.value().Geo.HasArea())
            continue;
        GeoInfo geo;
        it.value().Geo.ToGeoInfo(geo);
        geo.ToNativeGeoSystem();
        polygons.insert(it.key(), geo.GetPolygon());
    }
}

QStringList TotalInfo::GetRestrictedFiles(const QMap<QString, NodeFileInfo> *files, int user)
{
    QStringList restricted;
    if (user == -1 || !files)
        return restricted;
    for (auto it = files->cbegin(); it != files->cend(); ++it) {
        if (!it.value().PermittedUsers.contains(user))
            restricted.append(it.key());
    }
    return restricted;
}

QMap<int, QString> TotalInfo::GetStateNames(const QList<ProjectState> &states)
{
    QMap<int, QString> names;
    for (int i = 0; i < states.size(); ++i)
        names.insert(i + 1, states.at(i).GetTitle());
    return names;
}

QMap<int, QString> TotalInfo::GetStateNames() const
{
    return GetStateNames(info.states);
}

QMap<int, QString> TotalInfo::GetTableNames(const QMap<int, TableInfo *> *tables)
{
    QMap<int, QString> names;
    if (!tables)
        return names;
    for (auto it = tables->cbegin(); it != tables->cend(); ++it) {
        if (it.value())
            names.insert(it.key(), it.value()->Description);
    }
    return names;
}

QMap<int, QString> TotalInfo::GetTableNames() const
{
    return GetTableNames(tables);
}
