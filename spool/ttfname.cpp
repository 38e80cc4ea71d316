#include "ttfname.h"

#include "ttfreader.h"

void TtfName::Read(const QByteArray &font, qint64 start, qint64 end)
{
    TtfReader r(font, start, end);
    format = r.U16(start);
    count = r.U16(start + 2);
    stringOffset = r.U16(start + 4);
    records.clear();
    if (!r.ok)
        return;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = start + 6 + 12 * i;
        TtfNameRec rec;
        rec.platformID = r.U16(at);
        rec.encodingID = r.U16(at + 2);
        rec.languageID = r.U16(at + 4);
        rec.nameID = r.U16(at + 6);
        rec.length = r.U16(at + 8);
        rec.offset = r.U16(at + 10);
        if (!r.ok)
            break;
        const qint64 text = start + stringOffset + rec.offset;
        // Texts outside the table are taken as empty.
        if (r.Has(text, rec.length)) {
            if (rec.platformID == 1) {
                rec.bytes = font.mid(int(text), rec.length);
            } else {
                rec.text.resize(rec.length / 2);
                for (int k = 0; k < rec.length / 2; ++k)
                    rec.text[k] = QChar(r.U16(text + 2 * k));
            }
        }
        records.push_back(rec);
    }
}

bool TtfName::GetFaceName(QString *name) const
{
    for (const TtfNameRec &rec : records) {
        if (rec.platformID == 3 && (rec.nameID == 1 || rec.nameID == 4)) {
            if (name)
                *name = rec.text;
            return true;
        }
    }
    return false;
}
