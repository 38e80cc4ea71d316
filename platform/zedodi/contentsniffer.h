#pragma once

#include <QByteArray>
#include <QString>

namespace Zedodi {

// What the leading bytes of a file of the kit's type "plotter and anything else" hold.
enum class SniffedContent { Tiff, PostScript, Plot, Pcl, Unknown };

class ContentSniffer
{
public:
    // Bytes the sniffer looks at from the start of a file.
    static const int kHeadBytes = 64 * 1024;

    static SniffedContent Sniff(const QByteArray &head);
    static SniffedContent SniffFile(const QString &path);
    // Where the PostScript program starts: 0, or behind a PJL header that enters PostScript; -1 when
    // the bytes hold no PostScript.
    static int PostScriptStart(const QByteArray &head);
};

} // namespace Zedodi
