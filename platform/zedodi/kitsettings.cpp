#include "kitsettings.h"

#include <QSettings>

namespace Zedodi {

KitSettings KitSettings::Load()
{
    KitSettings settings;
    const QSettings stored;
    const qint64 megabytes = stored.value(QStringLiteral("zedodi/tiffMemoryMegabytes"), 256).toLongLong();
    settings.tiffMemoryBytes = qBound(qint64(64), megabytes, qint64(64) * 1024) << 20;
    settings.postScriptTimeoutSeconds =
        qBound(5, stored.value(QStringLiteral("zedodi/postScriptTimeoutSeconds"), 300).toInt(), 24 * 3600);
    return settings;
}

} // namespace Zedodi
