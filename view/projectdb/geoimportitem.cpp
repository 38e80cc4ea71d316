#include "geoimportitem.h"

#include "streamvalues.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QVariant>

namespace {

const qint32 AttribsFormat = 1;

} // namespace

void GeoImportAttribs::Init(const QVariant &value)
{
    if (!value.isValid() || !value.canConvert<QByteArray>())
        return;
    QByteArray bytes = value.toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream >> *this;
}

QByteArray GeoImportAttribs::Save() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream << *this;
    return bytes;
}

QDataStream &operator<<(QDataStream &stream, const GeoImportAttribs &attribs)
{
    return stream << AttribsFormat << attribs.text << attribs.list << attribs.map;
}

QDataStream &operator>>(QDataStream &stream, GeoImportAttribs &attribs)
{
    qint32 format = 0;
    stream >> format >> attribs.text;
    StreamValues::read(stream, attribs.list);
    return stream >> attribs.map;
}

QString GeoImportItem::GetActionDescription(int action)
{
    switch (action) {
    case 1:
        return QCoreApplication::translate("QWidget", "Import");
    case 2:
        return QCoreApplication::translate("QWidget", "Delete");
    default:
        return QString();
    }
}
