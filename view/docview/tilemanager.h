#pragma once

#include "nolu_view_global.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

class TileInfo;

// A named set of a view's tiles. The set owns its tiles; every operation holds the lock, which the
// owner may also take to hold the set still across several operations.
class NOLU_VIEW_EXPORT TileManager
{
public:
    TileManager();
    explicit TileManager(const QString &name);
    ~TileManager();
    TileManager(const TileManager &) = delete;
    TileManager &operator=(const TileManager &) = delete;

    QString GetName() const;
    // Takes ownership; a tile of the same id is deleted first.
    void SetTile(int id, TileInfo *tile);
    TileInfo *GetTile(int id);
    bool HasTile(int id);
    bool IsEmpty();
    void RemoveTile(int id);
    void KeepTiles(const QList<int> &ids);
    void Clear();
    // Does not lock: the caller holds the lock or knows that no other thread changes the set.
    void CopyTilesTo(QMap<int, TileInfo *> &tiles) const;

    QRecursiveMutex *Mutex() { return &m_mutex; }

private:
    QString m_name;
    QMap<int, TileInfo *> m_tiles;
    QRecursiveMutex m_mutex; // guards m_tiles and the tiles in it
};
