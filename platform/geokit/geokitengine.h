#pragma once

#include "geokitframe.h"

#include <QHash>
#include <QMutex>
#include <QString>

struct pj_ctx;
struct PJconsts;

// The kit's process-wide state: one PROJ context, the grid file in use and the pipelines built
// so far. PROJ contexts and the operations made in them must not be used by two threads at once,
// so every member runs under m_mutex; the callers may come from any thread.
class GeoKitEngine
{
public:
    static GeoKitEngine &Instance();

    bool SetGridFile(const QString &path);
    bool Transform(const GeoKitFrame &from, const GeoKitFrame &to, double *x, double *y);
    QString GridFile() const;
    int GridLoads() const;

    GeoKitEngine(const GeoKitEngine &) = delete;
    GeoKitEngine &operator=(const GeoKitEngine &) = delete;

private:
    struct Key
    {
        GeoKitFrame from;
        GeoKitFrame to;
        bool operator==(const Key &other) const { return from == other.from && to == other.to; }
    };
    friend uint qHash(const Key &key, uint seed);

    GeoKitEngine();
    ~GeoKitEngine();
    QString locateGrid(const QString &path) const;
    void dropPipelines();
    PJconsts *pipelineFor(const Key &key);

    // Guards every member below and every call into PROJ.
    mutable QMutex m_mutex;
    pj_ctx *m_context = nullptr;
    QString m_gridFile;
    int m_gridLoads = 0;
    // Null entries remember pipelines that could not be made, so a bad request fails quickly.
    QHash<Key, PJconsts *> m_pipelines;
};
