#include "gdiemftxt.h"

#include "emfrecords.h"
#include "splhelpers.h"

#include <QIODevice>

#include <cstring>

namespace {
const quint32 kSmallChars = 0x200;
const quint32 kNoRect = 0x100;

// The record's own size, when it covers at least minimum bytes and lies inside the given bytes.
qint64 recordSize(const char *record, qint64 available, qint64 minimum)
{
    if (!record || available < 8)
        return -1;
    const qint64 size = EmfLe::U32(record + 4);
    if (size < minimum || size > available)
        return -1;
    return size;
}
} // namespace

bool GdiEmfTxt::SetFromExtTextW(const char *record, qint64 available)
{
    return SetFromExtText(record, available, true);
}

bool GdiEmfTxt::SetFromExtTextA(const char *record, qint64 available)
{
    return SetFromExtText(record, available, false);
}

bool GdiEmfTxt::SetFromExtText(const char *record, qint64 available, bool wide)
{
    const qint64 size = recordSize(record, available, ExtRecordCopySize);
    if (size < 0)
        return false;
    const qint64 nChars = EmfLe::U32(record + 44);
    const qint64 offString = EmfLe::U32(record + 48);
    const qint64 offDx = EmfLe::U32(record + 72);
    const qint64 unit = wide ? 2 : 1;
    if (nChars > 0 && (offString < ExtRecordCopySize || offString + unit * nChars > size))
        return false;
    if (nChars > 0 && offDx != 0 && (offDx < ExtRecordCopySize || offDx + 4 * nChars > size))
        return false;

    extRecord = QByteArray(record, ExtRecordCopySize);
    refX = EmfLe::I32(record + 36);
    refY = EmfLe::I32(record + 40);
    options = EmfLe::U32(record + 52);

    if (wide) {
        text.resize(int(nChars));
        for (qint64 i = 0; i < nChars; ++i)
            text[int(i)] = QChar(EmfLe::U16(record + offString + 2 * i));
    } else {
        const QString converted = nChars > 0
            ? Spl::AnsiToWideString(QByteArray(record + offString, int(nChars)))
            : QString();
        if (converted.isEmpty())
            return true;
        text = converted;
    }
    if (offDx != 0) {
        advances.assign(size_t(nChars), 0);
        for (qint64 i = 0; i < nChars; ++i)
            advances[size_t(i)] = EmfLe::I32(record + offDx + 4 * i);
    }
    return true;
}

bool GdiEmfTxt::SetFromSmallText(const char *record, qint64 available)
{
    const qint64 size = recordSize(record, available, SmallRecordMinimum);
    if (size < 0)
        return false;
    const qint64 count = EmfLe::U32(record + 16);
    const quint32 opts = EmfLe::U32(record + 20);
    const bool smallChars = (opts & kSmallChars) != 0;
    const qint64 textStart = SmallRecordMinimum + ((opts & kNoRect) ? 0 : 16);

    QString found;
    if (count != 0) {
        const qint64 unit = smallChars ? 1 : 2;
        qint64 end = size;
        while (end - unit >= textStart) {
            const bool zero = smallChars ? record[end - 1] == 0 : EmfLe::U16(record + end - 2) == 0;
            if (!zero)
                break;
            end -= unit;
        }
        const qint64 begin = end - unit * count;
        if (count > size || begin < textStart)
            return false;
        if (smallChars) {
            found = Spl::AnsiToWideString(QByteArray(record + begin, int(count)));
        } else {
            found.resize(int(count));
            for (qint64 i = 0; i < count; ++i)
                found[int(i)] = QChar(EmfLe::U16(record + begin + 2 * i));
        }
    }

    smallRecord = QByteArray(SmallRecordCopySize, '\0');
    std::memcpy(smallRecord.data(), record, size_t(qMin<qint64>(size, SmallRecordCopySize)));
    if (count != 0) {
        text = found;
        refX = EmfLe::I32(record + 8);
        refY = EmfLe::I32(record + 12);
        options = opts;
    }
    return true;
}

QChar GdiEmfTxt::TranslateChar(QChar c)
{
    quint16 u = c.unicode();
    if (u > 0x100)
        u = quint16(0xF120 - u);
    if (u == 0xDE)
        return QChar(0x23);
    if (u == 0x100)
        return QChar(0x20);
    return QChar(u);
}

QString GdiEmfTxt::GetText(bool translate) const
{
    if (!translate)
        return text;
    QString out(text);
    for (QChar &c : out)
        c = TranslateChar(c);
    return out;
}

void GdiEmfTxt::WriteLine(QIODevice *file, bool unicode, bool translate) const
{
    if (!file || text.isEmpty())
        return;
    const QString line = GetText(translate);
    if (unicode) {
        QByteArray bytes(line.size() * 2 + 4, '\0');
        for (int i = 0; i < line.size(); ++i)
            qToLittleEndian<quint16>(line.at(i).unicode(), bytes.data() + 2 * i);
        qToLittleEndian<quint16>(13, bytes.data() + 2 * line.size());
        qToLittleEndian<quint16>(10, bytes.data() + 2 * line.size() + 2);
        file->write(bytes);
    } else {
        file->write(Spl::WideToAnsi(line) + "\r\n");
    }
}

qint32 GdiEmfTxt::GraphicsMode() const
{
    if (!extRecord.isEmpty())
        return EmfLe::I32(extRecord.constData() + 24);
    if (!smallRecord.isEmpty())
        return EmfLe::I32(smallRecord.constData() + 24);
    return 0;
}
