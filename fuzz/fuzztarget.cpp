// A libFuzzer entry for the reader named by NOLU_FUZZ_READER.
#include "hostilereaders.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Libraries under the readers report damage as messages; printing them slows the runs down.
void dropMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessage);
    // Fonts and painting on images need an application object.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    if (!HostileReaders::Feed(QStringLiteral(NOLU_FUZZ_READER), bytes).known)
        std::abort();
    return 0;
}
