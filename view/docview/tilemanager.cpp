#include "tilemanager.h"

#include "tileinfo.h"

TileManager::TileManager() = default;

TileManager::TileManager(const QString &name) : m_name(name) {}

TileManager::~TileManager()
{
    Clear();
}

QString TileManager::GetName() const
{
    return m_name;
}

void TileManager::SetTile(int id, TileInfo *tile)
{
    QMutexLocker locker(&m_mutex);
    TileInfo *previous = m_tiles.take(id);
    if (previous != tile)
        delete previous;
    m_tiles.insert(id, tile);
}

TileInfo *TileManager::GetTile(int id)
{
    QMutexLocker locker(&m_mutex);
    return m_tiles.value(id, nullptr);
}

bool TileManager::HasTile(int id)
{
    QMutexLocker locker(&m_mutex);
    return m_tiles.contains(id);
}

bool TileManager::IsEmpty()
{
    QMutexLocker locker(&m_mutex);
    return m_tiles.isEmpty();
}

void TileManager::RemoveTile(int id)
{
    QMutexLocker locker(&m_mutex);
    delete m_tiles.take(id);
}

void TileManager::KeepTiles(const QList<int> &ids)
{
    QMutexLocker locker(&m_mutex);
    for (auto it = m_tiles.begin(); it != m_tiles.end();) {
        if (ids.contains(it.key())) {
            ++it;
        } else {
            delete it.value();
            it = m_tiles.erase(it);
        }
    }
}

void TileManager::Clear()
{
    QMutexLocker locker(&m_mutex);
    qDeleteAll(m_tiles);
    m_tiles.clear();
}

void TileManager::CopyTilesTo(QMap<int, TileInfo *> &tiles) const
{
    for (auto it = m_tiles.constBegin(); it != m_tiles.constEnd(); ++it)
        tiles.insert(it.key(), it.value());
}
