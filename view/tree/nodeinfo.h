#pragma once

#include "iteminfo.h"
#include "nodeframeinfo.h"
#include "nolu_view_global.h"
#include "pointf.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class NodeFileInfo;
class QDataStream;
class QTextStream;

// A node or entry of the project tree. It owns its frames; the zone fields refer to them by frame
// ID. Its permission bits are per zone: value 1 << (k - 1) views and 1 << (k + 3) edits zone k.
class NOLU_VIEW_EXPORT NodeInfo : public ItemInfo
{
public:
    NodeInfo();
    // For readers that overwrite the identifier at once: the defaults without a new identifier.
    explicit NodeInfo(Qt::Initialization);
    NodeInfo(const QString &description, int id, int parentId, ItemType type);
    NodeInfo(const NodeInfo *source, int *counter);
    NodeInfo(const NodeInfo &) = default;
    NodeInfo &operator=(const NodeInfo &) = default;

    void SetDefaultValues();
    // The node settings without identity, place, zones, users or frames.
    void CopyNodeInfo(const NodeInfo *source, int *counter);

    // Clears view rights of zones without a frame, then edit rights without view rights, and drops
    // entries left without rights.
    void CheckPermissions() override;
    bool HasAllEditPermission(const int &user) const override;
    bool HasAllViewPermission(const int &user) const override;
    bool HasAnyEditPermission(const int &user) const override;
    bool HasAnyViewPermission(const int &user) const override;
    void SetAllEditPermission(const int &user) override;
    void SetAllViewPermission(const int &user) override;
    void ResetAllEditPermission(const int &user) override;

    // The item lines only; the frames need the four-argument form.
    using ItemInfo::ToClipboard;
    // The whole node: item and node lines, a frame block per zone, the font and the permissions.
    // Zone 1 always has a block, a default frame when the node holds none; the frames' files are
    // added to frameFiles once each, whatever their letter case.
    virtual void ToClipboard(const QString &indent, QTextStream &stream, QStringList &frameFiles,
                             int parentNumber) const;
    // The whole node. Frames under other IDs than the zones' stay; the reader stops after the
    // permission block.
    bool FromClipboard(QTextStream &stream) override;
    void ResetPermission(const int &user, int bit);
    using ItemInfo::ResetPermission;
    bool HasPermission(const int &user, int bit) const;
    // Appends, in ascending user ID, the users with the bit who are not listed yet.
    void GetPermittedUsers(QList<int> &users, int bit) const;

    // Zones of the layout: 1, 2 for layouts 2 and 4, 3 for 3 and 5, 4 for 6.
    int ZoneCount() const;
    // Type 1002 shown with an entry's icon.
    bool IsConvertedNode() const;
    // The layout of a loaded node is usable.
    bool IsValid() const;

    void CreateFrame(int id, int zone);
    void CreateFrame(int id, int zone, const NodeFrameInfo &frame);
    // Zone 1 keeps its frame ID.
    void DeleteFrame(int id, int zone);
    int GetFrameZoneID(int zone) const;
    int GetFrameID(int zone, int *viewBit, int *editBit) const;
    QList<int> GetFrameIDs() const;
    QString GetFrameFile(int zone) const;
    void SetHeightWidthStates();
    void CopyFrameFileInfo(int fromZone, int toZone);
    void GetFiles(QStringList &files, bool firstOnly) const;
    // The files of zones that some of the users may not view.
    void GetFilesWithoutPerm(const QList<int> &users, QStringList &files) const;

    // The calibration points of the sheet of a zone, from the calibration map (scale to page name to
    // points). A scaleKey "page | scale" names both; otherwise the scale is the sheet's ScaleLength
    // and the page name stands between "$$" and "$" in the decoded description. usedScale and
    // usedKey, when given, receive the scale and "page | scale" of a hit and are left alone else.
    QList<PointF> GetScaleCoordinates(const QString &scaleKey, int zone, const QMap<QString, NodeFileInfo> &files,
                                      const QMap<int, QMap<QString, QList<PointF>>> &scales, int *usedScale,
                                      QString *usedKey) const;

    // The view, edit and full permission masks of a layout; 0 for a layout outside 1 to 6.
    static int ViewMask(int partType);
    static int EditMask(int partType);

    int TemplateType = 4;
    int PartType = 1;
    qint16 Extern = 0;
    int FrameZone1 = -1;
    int FrameZone2 = -1;
    int FrameZone3 = -1;
    int FrameZone4 = -1;
    QString UserCreator;
    QString UserModifier;
    bool NodeFlag = false;
    int SelectedZone = 1;
    QString BIMViewer;
    QString BIMModel;
    // By frame ID.
    QMap<int, NodeFrameInfo> Frames;

private:
    void SetDefaultValuesKeepingIdentity();
    int *ZoneField(int zone);
    const NodeFrameInfo *ZoneFrame(int zone) const;
    void AppendZoneFile(int zone, QStringList &files) const;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const NodeInfo &node);
// The type read also sets the icon of its kind; the third flag byte is read into Flag1 again.
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, NodeInfo &node);
