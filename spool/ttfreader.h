#pragma once

#include <QByteArray>
#include <QtEndian>
#include <QtGlobal>

// Big-endian reads inside one window of font bytes. A read that would leave the window answers 0
// and clears ok, so hostile counts and offsets never reach memory outside the font.
class TtfReader
{
public:
    TtfReader(const QByteArray &bytes, qint64 begin = 0, qint64 end = -1)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData())),
          m_begin(qBound<qint64>(0, begin, bytes.size())),
          m_end(end < 0 ? bytes.size() : qBound<qint64>(m_begin, end, bytes.size()))
    {
    }

    bool Has(qint64 pos, qint64 len) const { return pos >= m_begin && len >= 0 && pos <= m_end - len; }
    quint8 U8(qint64 pos) { return Has(pos, 1) ? m_data[pos] : fail(); }
    quint16 U16(qint64 pos) { return Has(pos, 2) ? qFromBigEndian<quint16>(m_data + pos) : fail(); }
    qint16 I16(qint64 pos) { return qint16(U16(pos)); }
    quint32 U32(qint64 pos) { return Has(pos, 4) ? qFromBigEndian<quint32>(m_data + pos) : fail(); }
    qint64 I64(qint64 pos) { return Has(pos, 8) ? qFromBigEndian<qint64>(m_data + pos) : fail(); }
    qint64 End() const { return m_end; }

    bool ok = true;

private:
    quint8 fail()
    {
        ok = false;
        return 0;
    }

    const uchar *m_data;
    qint64 m_begin;
    qint64 m_end;
};
