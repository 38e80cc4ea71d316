#include "nodeinfo.h"

#include "nodefileinfo.h"
#include "recordfields.h"
#include "variabledecodermanager.h"

#include <QDataStream>
#include <QVariant>

namespace {

int zoneCountOf(int partType)
{
    switch (partType) {
    case 2:
    case 4:
        return 2;
    case 3:
    case 5:
        return 3;
    case 6:
        return 4;
    default:
        return 1;
    }
}

} // namespace

NodeInfo::NodeInfo()
{
    SetDefaultValues();
}

NodeInfo::NodeInfo(Qt::Initialization)
{
    SetDefaultValuesKeepingIdentity();
}

NodeInfo::NodeInfo(const QString &description, int id, int parentId, ItemType type)
{
    SetDefaultValues();
    ID = id;
    SetNodeType(type);
    ParentID = parentId;
    Description = description;
}

NodeInfo::NodeInfo(const NodeInfo *source, int *counter)
{
    CopyNodeInfo(source, nullptr);
    SetNodeType(source->Type);
    UserCreator = source->UserCreator;
    UserModifier = source->UserModifier;
    FrameZone1 = source->FrameZone1;
    FrameZone2 = source->FrameZone2;
    FrameZone3 = source->FrameZone3;
    FrameZone4 = source->FrameZone4;
    BIMViewer = source->BIMViewer;
    BIMModel = source->BIMModel;
    NodeFlag = source->NodeFlag;
    Frames = source->Frames;
    CopyInfo(source, counter);
}

void NodeInfo::SetDefaultValues()
{
    SetDefaultValuesKeepingIdentity();
    qUuid = QUuid::createUuid();
}

void NodeInfo::SetDefaultValuesKeepingIdentity()
{
    SelectedZone = 1;
    ID = -1;
    ParentID = -1;
    Type = itNode;
    FontInfo.FontIcon = 1;
    FontInfo.FontIconColor = QStringLiteral("#FF0000");
    TemplateType = 4;
    PartType = 1;
    NodeFlag = false;
    Extern = 0;
    FrameZone1 = FrameZone2 = FrameZone3 = FrameZone4 = -1;
    Order = 0;
    BIMViewer.clear();
    BIMModel.clear();
}

void NodeInfo::CopyNodeInfo(const NodeInfo *source, int *counter)
{
    TemplateType = source->TemplateType;
    PartType = source->PartType;
    Extern = source->Extern;
    SelectedZone = source->SelectedZone;
    Permissions = source->Permissions;
    FontInfo = source->FontInfo;
    HasNewForUsers = source->HasNewForUsers;
    NewForUsers = source->NewForUsers;
    CopyHistory(source, counter);
    Expanded1 = source->Expanded1;
    Expanded2 = source->Expanded2;
    CopyFlags(source);
    BIMViewer = source->BIMViewer;
    BIMModel = source->BIMModel;
}

int NodeInfo::ViewMask(int partType)
{
    switch (partType) {
    case 1:
        return 1;
    case 2:
    case 4:
        return 3;
    case 3:
    case 5:
        return 7;
    case 6:
        return 15;
    default:
        return 0;
    }
}

int NodeInfo::EditMask(int partType)
{
    return ViewMask(partType) << 4;
}

void NodeInfo::CheckPermissions()
{
    const int zones[] = {FrameZone2, FrameZone3, FrameZone4};
    const QMap<int, int> snapshot = Permissions;
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
        int bits = it.value();
        for (int i = 0; i < 3; ++i) {
            if (zones[i] == -1)
                bits &= ~(2 << i);
        }
        for (int view = 0; view < 4; ++view) {
            if (!(bits & (1 << view)))
                bits &= ~(16 << view);
        }
        StorePermission(it.key(), bits);
    }
}

bool NodeInfo::HasAllEditPermission(const int &user) const
{
    const int mask = EditMask(PartType);
    return mask != 0 && (Permissions.value(user, 0) & mask) == mask;
}

bool NodeInfo::HasAllViewPermission(const int &user) const
{
    const int mask = ViewMask(PartType);
    return mask != 0 && (Permissions.value(user, 0) & mask) == mask;
}

bool NodeInfo::HasAnyEditPermission(const int &user) const
{
    return Permissions.contains(user) && (Permissions.value(user) & EditMask(PartType)) != 0;
}

bool NodeInfo::HasAnyViewPermission(const int &user) const
{
    return Permissions.contains(user) && (Permissions.value(user) & ViewMask(PartType)) != 0;
}

void NodeInfo::SetAllEditPermission(const int &user)
{
    Permissions.insert(user, ViewMask(PartType) | EditMask(PartType));
}

void NodeInfo::SetAllViewPermission(const int &user)
{
    Permissions[user] |= ViewMask(PartType);
}

void NodeInfo::ResetAllEditPermission(const int &user)
{
    Permissions[user] &= ~(16 | 32 | 64 | 128);
}

void NodeInfo::ResetPermission(const int &user, int bit)
{
    Permissions[user] &= ~(1 << bit);
}

bool NodeInfo::HasPermission(const int &user, int bit) const
{
    const auto it = Permissions.constFind(user);
    return it != Permissions.cend() && (it.value() & (1 << bit));
}

void NodeInfo::GetPermittedUsers(QList<int> &users, int bit) const
{
    for (auto it = Permissions.cbegin(); it != Permissions.cend(); ++it) {
        if ((it.value() & (1 << bit)) && !users.contains(it.key()))
            users.append(it.key());
    }
}

int NodeInfo::ZoneCount() const
{
    return zoneCountOf(PartType);
}

bool NodeInfo::IsConvertedNode() const
{
    return Type == itNode && (FontInfo.FontIcon == 2 || FontInfo.FontIcon == 3);
}

bool NodeInfo::IsValid() const
{
    if (PartType < 1 || FrameZone1 == -1)
        return false;
    if ((PartType == 2 || PartType == 4) && FrameZone2 == -1)
        return false;
    if ((PartType == 3 || PartType == 5) && (FrameZone2 == -1 || FrameZone3 == -1))
        return false;
    if (PartType == 6 && (FrameZone2 == -1 || FrameZone3 == -1 || FrameZone4 == -1))
        return false;
    switch (TemplateType) {
    case 0:
    case 1:
    case 3:
        return PartType == 2;
    case 2:
        return PartType == 2 || PartType == 3;
    case 4:
        return true;
    default:
        return false;
    }
}

int *NodeInfo::ZoneField(int zone)
{
    switch (zone) {
    case 1:
        return &FrameZone1;
    case 2:
        return &FrameZone2;
    case 3:
        return &FrameZone3;
    case 4:
        return &FrameZone4;
    default:
        return nullptr;
    }
}

const NodeFrameInfo *NodeInfo::ZoneFrame(int zone) const
{
    const int id = GetFrameZoneID(zone);
    if (id == -1)
        return nullptr;
    const auto it = Frames.constFind(id);
    return it == Frames.cend() ? nullptr : &it.value();
}

void NodeInfo::CreateFrame(int id, int zone)
{
    CreateFrame(id, zone, NodeFrameInfo());
}

void NodeInfo::CreateFrame(int id, int zone, const NodeFrameInfo &frame)
{
    if (int *field = ZoneField(zone))
        *field = id;
    Frames.insert(id, frame);
}

void NodeInfo::DeleteFrame(int id, int zone)
{
    Frames.remove(id);
    if (zone >= 2 && zone <= 4)
        *ZoneField(zone) = -1;
    CheckPermissions();
}

int NodeInfo::GetFrameZoneID(int zone) const
{
    switch (zone) {
    case 1:
        return FrameZone1;
    case 2:
        return FrameZone2;
    case 3:
        return FrameZone3;
    case 4:
        return FrameZone4;
    default:
        return -1;
    }
}

int NodeInfo::GetFrameID(int zone, int *viewBit, int *editBit) const
{
    int view = 0;
    int edit = 4;
    GetPerms(zone, view, edit);
    if (viewBit)
        *viewBit = view;
    if (editBit)
        *editBit = edit;
    return GetFrameZoneID(zone);
}

QList<int> NodeInfo::GetFrameIDs() const
{
    QList<int> ids;
    if (PartType < 1 || PartType > 6)
        return ids;
    for (int zone = 1; zone <= ZoneCount(); ++zone)
        ids.append(GetFrameZoneID(zone));
    return ids;
}

QString NodeInfo::GetFrameFile(int zone) const
{
    const NodeFrameInfo *frame = ZoneFrame(zone);
    return frame ? frame->FileName : QString();
}

void NodeInfo::SetHeightWidthStates()
{
    for (int zone = 1; zone <= 4; ++zone) {
        const int id = GetFrameZoneID(zone);
        if (id != -1 && Frames.contains(id))
            Frames[id].SetHeightWidthStates(PartType);
    }
}

void NodeInfo::CopyFrameFileInfo(int fromZone, int toZone)
{
    const NodeFrameInfo *source = ZoneFrame(fromZone);
    if (!source || !ZoneFrame(toZone))
        return;
    const NodeFrameInfo from = *source;
    NodeFrameInfo &to = Frames[GetFrameZoneID(toZone)];
    to.ZoneStartPage = from.ZoneStartPage;
    to.StartPosition = from.StartPosition;
    if (from.HasAnyBookmarkViewInit())
        to.ZoneJump = from.ZoneJump;
    to.FileName = from.FileName;
    to.ZoneOpenLeft = from.ZoneOpenLeft;
    to.ZoneOpenTop = from.ZoneOpenTop;
    to.ZoneOpenRight = from.ZoneOpenRight;
    to.ZoneOpenBottom = from.ZoneOpenBottom;
    to.ObjectZoomType = from.ObjectZoomType;
    to.ZoomObject = from.ZoomObject;
    to.HasPeripheralFactor = from.HasPeripheralFactor;
    to.PeripheralFactor = from.PeripheralFactor;
}

void NodeInfo::AppendZoneFile(int zone, QStringList &files) const
{
    const NodeFrameInfo *frame = ZoneFrame(zone);
    if (frame && !frame->FileName.isEmpty() && !files.contains(frame->FileName))
        files.append(frame->FileName);
}

void NodeInfo::GetFiles(QStringList &files, bool firstOnly) const
{
    const int last = firstOnly ? 1 : 4;
    for (int zone = 1; zone <= last; ++zone)
        AppendZoneFile(zone, files);
}

void NodeInfo::GetFilesWithoutPerm(const QList<int> &users, QStringList &files) const
{
    for (int zone = 1; zone <= 4; ++zone) {
        const int viewValue = 1 << (zone - 1);
        for (int user : users) {
            const auto it = Permissions.constFind(user);
            if (it == Permissions.cend() || !(it.value() & viewValue)) {
                AppendZoneFile(zone, files);
                break;
            }
        }
    }
}

QList<PointF> NodeInfo::GetScaleCoordinates(const QString &scaleKey, int zone, const QMap<QString, NodeFileInfo> &files,
                                             const QMap<int, QMap<QString, QList<PointF>>> &scales, int *usedScale,
                                             QString *usedKey) const
{
    static const QString KeySeparator = QStringLiteral(" | ");
    const QString fileKey = GetFrameFile(zone);
    const auto file = files.constFind(fileKey);
    if (fileKey.isEmpty() || file == files.cend())
        return {};
    int scale = file->ScaleLength;
    QString page;
    if (!scaleKey.isEmpty()) {
        const QStringList parts = scaleKey.split(KeySeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (parts.size() == 2) {
            page = parts.at(0);
            scale = parts.at(1).toInt();
        }
    }
    const auto pages = scales.constFind(scale);
    if (pages == scales.cend())
        return {};
    if (page.isEmpty()) {
        // The page name stands between "$$" and the next "$" of the decoded title.
        QString decoded = Description;
        MVDM().DecodeAndReplaceVariablesInplace(decoded, QVariant(ID));
        const int start = decoded.indexOf(QLatin1String("$$"));
        const int end = start == -1 ? -1 : decoded.indexOf(QLatin1Char('$'), start + 2);
        if (end != -1)
            page = decoded.mid(start + 2, end - start - 2);
    }
    const auto points = pages->constFind(page);
    if (page.isEmpty() || points == pages->cend())
        return {};
    if (usedScale)
        *usedScale = scale;
    if (usedKey)
        *usedKey = page + KeySeparator + QString::number(scale);
    return *points;
}

QDataStream &operator<<(QDataStream &stream, const NodeInfo &n)
{
    const qint32 type = n.Type;
    RecordFields::write(stream, std::tie(n.Description, n.ID, n.ParentID, n.FontInfo, n.New, n.Expanded1,
                                         n.Expanded2, n.Order, n.NewForUsers, n.HasNewForUsers, n.Permissions, type,
                                         n.TemplateType, n.PartType, n.Extern, n.FrameZone1, n.FrameZone2,
                                         n.FrameZone3, n.FrameZone4, n.UserCreator, n.UserModifier, n.NodeFlag,
                                         n.SelectedZone, n.Frames, n.qUuid, n.Flag1, n.Flag2, n.Flag1, n.Flag3,
                                         n.History, n.BIMViewer, n.BIMModel));
    return stream;
}

QDataStream &operator>>(QDataStream &stream, NodeInfo &n)
{
    stream >> n.Description >> n.ID >> n.ParentID >> n.FontInfo >> n.New >> n.Expanded1 >> n.Expanded2 >> n.Order;
    RecordFields::readContainer(stream, n.NewForUsers);
    RecordFields::readContainer(stream, n.HasNewForUsers);
    RecordFields::readContainer(stream, n.Permissions);
    qint32 type = 0;
    stream >> type >> n.TemplateType >> n.PartType >> n.Extern >> n.FrameZone1 >> n.FrameZone2 >> n.FrameZone3
        >> n.FrameZone4 >> n.UserCreator >> n.UserModifier >> n.NodeFlag >> n.SelectedZone;
    RecordFields::readContainer(stream, n.Frames);
    stream >> n.qUuid >> n.Flag1 >> n.Flag2 >> n.Flag1 >> n.Flag3;
    RecordFields::readContainer(stream, n.History);
    stream >> n.BIMViewer >> n.BIMModel;
    n.SetNodeType(ItemType(type));
    return stream;
}
