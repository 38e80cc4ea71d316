#include "geokitengine.h"

#include "geokitpipeline.h"
#include "ruvpathutils.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <proj.h>

#include <cmath>

uint qHash(const GeoKitEngine::Key &key, uint seed)
{
    const quint64 from = (quint64(key.from.coordinateSystem) << 32) | (quint64(key.from.referenceSystem) << 16)
                         | key.from.strip;
    const quint64 to = (quint64(key.to.coordinateSystem) << 32) | (quint64(key.to.referenceSystem) << 16)
                       | key.to.strip;
    return ::qHash(from, seed) ^ (::qHash(to, seed) * 31u);
}

GeoKitEngine &GeoKitEngine::Instance()
{
    static GeoKitEngine engine;
    return engine;
}

GeoKitEngine::GeoKitEngine()
    : m_context(proj_context_create())
{
    // Failures are answered by results; PROJ's own messages on stderr would only repeat them.
    proj_log_level(m_context, PJ_LOG_NONE);
}

GeoKitEngine::~GeoKitEngine()
{
    dropPipelines();
    proj_context_destroy(m_context);
}

void GeoKitEngine::dropPipelines()
{
    for (PJ *pipeline : qAsConst(m_pipelines)) {
        if (pipeline)
            proj_destroy(pipeline);
    }
    m_pipelines.clear();
}

// Grids are installed with PROJ's data, often under another case than a Windows installation
// names them ("BETA2007.GSB" against "BETA2007.gsb").
QString GeoKitEngine::locateGrid(const QString &path) const
{
    const QString found = Ruv::FindFileCaseInsensitive(path);
    if (!found.isEmpty())
        return QFileInfo(found).absoluteFilePath();
    const QString name = QFileInfo(Ruv::FromWindowsSeparators(path)).fileName();
    if (name.isEmpty())
        return QString();
    const QStringList folders = QString::fromUtf8(proj_info().searchpath).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        const QString candidate = Ruv::FindFileCaseInsensitive(QDir(folder).filePath(name));
        if (!candidate.isEmpty())
            return QFileInfo(candidate).absoluteFilePath();
    }
    return QString();
}

bool GeoKitEngine::SetGridFile(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    const QString grid = locateGrid(path);
    if (!grid.isEmpty() && grid == m_gridFile)
        return true;

    dropPipelines();
    m_gridFile.clear();
    if (grid.isEmpty())
        return false;

    // Reading the grid once here tells a broken file at once rather than at the first conversion.
    const QByteArray probe = QStringLiteral("+proj=hgridshift +grids=\"%1\"").arg(grid).toUtf8();
    PJ *check = proj_create(m_context, probe.constData());
    ++m_gridLoads;
    if (!check)
        return false;
    proj_destroy(check);
    m_gridFile = grid;
    return true;
}

PJ *GeoKitEngine::pipelineFor(const Key &key)
{
    const auto cached = m_pipelines.constFind(key);
    if (cached != m_pipelines.constEnd())
        return cached.value();
    QString text;
    PJ *pipeline = nullptr;
    if (GeoKitPipeline::Build(key.from, key.to, m_gridFile, &text))
        pipeline = proj_create(m_context, text.toUtf8().constData());
    m_pipelines.insert(key, pipeline);
    return pipeline;
}

bool GeoKitEngine::Transform(const GeoKitFrame &from, const GeoKitFrame &to, double *x, double *y)
{
    QMutexLocker locker(&m_mutex);
    PJ *pipeline = pipelineFor(Key{from, to});
    if (!pipeline)
        return false;
    const PJ_COORD result = proj_trans(pipeline, PJ_FWD, proj_coord(*x, *y, 0, 0));
    proj_errno_reset(pipeline);
    if (!std::isfinite(result.xy.x) || !std::isfinite(result.xy.y))
        return false;
    *x = result.xy.x;
    *y = result.xy.y;
    return true;
}

QString GeoKitEngine::GridFile() const
{
    QMutexLocker locker(&m_mutex);
    return m_gridFile;
}

int GeoKitEngine::GridLoads() const
{
    QMutexLocker locker(&m_mutex);
    return m_gridLoads;
}
