// Reading print jobs of the virtual printer into a document.
#include "spldoc.h"

#include "gmatrix.h"
#include "splhelpers.h"
#include "splspooler.h"

#include <QFile>
#include <QtEndian>
#include <QtGlobal>

namespace {
const qint64 kHeaderBytes = 108;

// The spool-file error of the original program, as a log line instead of a message box.
void reportUnreadable()
{
    qWarning("QPF konnte nicht gelesen werden: Fehler");
}
} // namespace

bool SplDoc::FindEmfHeader(const QByteArray &bytes, qint64 start, qint64 end, qint64 *offset, EmfHeader *header)
{
    end = qMin<qint64>(end, bytes.size());
    for (qint64 p = qMax<qint64>(start, 0); p + kHeaderBytes <= end; ++p) {
        const char *at = bytes.constData() + p;
        if (qFromLittleEndian<quint32>(at) != 1)
            continue;
        EmfHeader h;
        h.Read(at, kHeaderBytes);
        // A length below the header would not move the scan on.
        if (h.dSignature == EmfHeader::Signature && h.nVersion == 0x10000 && h.nBytes >= kHeaderBytes
            && p + qint64(h.nBytes) <= end) {
            if (offset)
                *offset = p;
            if (header)
                *header = h;
            return true;
        }
    }
    return false;
}

GdiEmf *SplDoc::AppendPageFromEmf(const char *bytes, qint64 size)
{
    GdiEmf &page = AppendPage();
    page.SetFromBits(bytes, size, true, this);
    return &page;
}

int SplDoc::ReadEmfRange(const QByteArray &bytes, qint64 start, qint64 end)
{
    if (start >= end) {
        reportUnreadable();
        return 0;
    }
    int appended = 0;
    qint64 pos = start;
    qint64 offset = 0;
    EmfHeader header;
    while (pos < end && FindEmfHeader(bytes, pos, end, &offset, &header)) {
        AppendPageFromEmf(bytes.constData() + offset, header.nBytes);
        Report(++appended);
        pos = offset + header.nBytes;
    }
    if (appended == 0)
        reportUnreadable();
    return appended;
}

bool SplDoc::ReadSpoolNt(int jobId, const QString &folder)
{
    const QString path = SplSpooler::SpoolFile(folder, jobId);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return false;
    ReadEmfRange(bytes, 0, bytes.size());
    return true;
}

bool SplDoc::ReadSpool9x(int jobId, const QString &folder)
{
    QFile file(QStringLiteral("%1/%2.spl").arg(folder).arg(jobId, 5, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    file.close();
    // The spool file names temporary metafiles: "...~EMF..." strings ending in NUL.
    QStringList paths;
    qint64 i = 0;
    while (i + 3 < data.size()) {
        const bool marker = data[int(i)] == '~' && QChar::toUpper(uint(uchar(data[int(i + 1)]))) == 'E'
            && QChar::toUpper(uint(uchar(data[int(i + 2)]))) == 'M' && QChar::toUpper(uint(uchar(data[int(i + 3)]))) == 'F';
        if (!marker) {
            ++i;
            continue;
        }
        const int nul = data.lastIndexOf('\0', int(i));
        const int begin = nul < 0 ? 0 : nul + 1;
        const int stop = data.indexOf('\0', begin);
        const QByteArray name = data.mid(begin, stop < 0 ? -1 : stop - begin);
        if (name.isEmpty()) {
            ++i;
            continue;
        }
        const QString path = Spl::AnsiToWideString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (QFile(path).open(QIODevice::ReadOnly))
            paths.append(path);
        i = begin + name.size() + 34;
    }
    long reported = 0;
    for (const QString &path : paths) {
        QFile emf(path);
        if (!emf.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = emf.readAll();
        if (bytes.size() == emf.size()) {
            AppendPageFromEmf(bytes.constData(), bytes.size());
            Report(reported++);
        }
    }
    return true;
}

int SplDoc::ReadSpoolJob(int index, const QByteArray &printer)
{
    const long kind = Spl::GetOsKind();
    const bool nt = kind >= 4 && kind <= 7;
    const bool old = kind == 2 || kind == 3;
    if (!nt && !old)
        return 0;
    Clear();
    const long jobId = SplSpooler::GetJobId(printer, index);
    GMatrix identity;
    matrix = &identity;
    const QString folder = SplSpooler::SpoolDirectory(printer);
    bool read = false;
    if (!folder.isEmpty() && jobId >= 0)
        read = nt ? ReadSpoolNt(int(jobId), folder) : ReadSpool9x(int(jobId), folder);
    PrepareFonts(true);
    matrix = nullptr;
    return read ? 1 : 0;
}
