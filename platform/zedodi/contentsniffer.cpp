#include "contentsniffer.h"

#include <QFile>
#include <QRegularExpression>

namespace Zedodi {

namespace {

const char kEscape = 0x1b;

// Plot files start with one of these commands, perhaps after blanks and device control.
bool StartsWithPlotCommand(const QByteArray &head)
{
    static const char *const commands[] = {"IN", "DF", "BP", "PS", "SP", "PU", "PD", "PA", "PR", "IP", "IR",
                                           "SC", "RO", "PG", "PW", "LT", "CO", "WU", "NP", "PC", "LA", "DT",
                                           "SI", "SR", "LB", "CI", "AA", "AR", "PE", "FT", "PM", "EA", "ER",
                                           "RA", "RR", "EW", "WG", "DI", "SD", "CS", "TR", "MC", "QL", "VS"};
    int i = 0;
    while (i < head.size()) {
        const char c = head.at(i);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';' || c == 0) {
            ++i;
        } else if (c == kEscape && i + 1 < head.size() && head.at(i + 1) == '.') {
            // Serial device control: ESC . letter parameters and an optional colon.
            i += 3;
            while (i < head.size() && (QChar::fromLatin1(head.at(i)).isDigit() || head.at(i) == ';'))
                ++i;
            if (i < head.size() && head.at(i) == ':')
                ++i;
        } else {
            break;
        }
    }
    if (i + 2 > head.size())
        return false;
    const QByteArray mnemonic = head.mid(i, 2).toUpper();
    for (const char *command : commands) {
        if (mnemonic == command) {
            const char next = i + 2 < head.size() ? head.at(i + 2) : ';';
            return next == ';' || next == ' ' || next == ',' || next == '-' || next == '+' || next == '.' ||
                   next == '\r' || next == '\n' || next == '"' || (next >= '0' && next <= '9') ||
                   (next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z');
        }
    }
    return false;
}

QByteArray PjlLanguage(const QByteArray &head)
{
    static const QRegularExpression enter(QStringLiteral("@PJL\\s+ENTER\\s+LANGUAGE\\s*=\\s*([A-Za-z0-9]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = enter.match(QString::fromLatin1(head));
    return match.hasMatch() ? match.captured(1).toUpper().toLatin1() : QByteArray();
}

} // namespace

int ContentSniffer::PostScriptStart(const QByteArray &head)
{
    if (head.startsWith("%!") || head.startsWith("\xc5\xd0\xd3\xc6"))
        return 0;
    if (PjlLanguage(head) != "POSTSCRIPT")
        return -1;
    const int start = head.indexOf("%!");
    return start;
}

SniffedContent ContentSniffer::Sniff(const QByteArray &head)
{
    if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4)))
        return SniffedContent::Tiff;
    if (PostScriptStart(head) >= 0)
        return SniffedContent::PostScript;
    // Plotter drivers wrap HP-GL/2 in PCL: ESC % n B enters it.
    static const QRegularExpression enterPlot(QStringLiteral("\\x1b%-?\\d*B"));
    const QString text = QString::fromLatin1(head);
    if (text.contains(enterPlot) || PjlLanguage(head).startsWith("HPGL"))
        return SniffedContent::Plot;
    if (StartsWithPlotCommand(head))
        return SniffedContent::Plot;
    if (head.contains("\x1b" "E") || head.contains("\x1b&") || head.contains("\x1b*") || !PjlLanguage(head).isEmpty())
        return SniffedContent::Pcl;
    return SniffedContent::Unknown;
}

SniffedContent ContentSniffer::SniffFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SniffedContent::Unknown;
    return Sniff(file.read(kHeadBytes));
}

} // namespace Zedodi
