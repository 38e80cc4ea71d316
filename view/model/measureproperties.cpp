#include "measureproperties.h"

#include "recordfields.h"

#include <QDataStream>

namespace {

template <typename Properties>
auto propertyFields(Properties &p)
{
    return std::tie(p.color1, p.color2, p.color3, p.color4, p.lineWidth1, p.lineWidth2, p.lineWidth3, p.decimals1,
                    p.decimals2, p.decimals3, p.decimals4, p.alpha1, p.alpha2, p.alpha4, p.alphaFill, p.permanent,
                    p.showId, p.captionId, p.showTitle, p.captionTitle, p.showCategory, p.captionCategory,
                    p.showValue, p.captionValue, p.showFactor, p.captionFactor, p.font);
}

} // namespace

MeasureProperties::MeasureProperties()
    : font(QStringLiteral("Arial"), 8)
{
}

QDataStream &operator<<(QDataStream &stream, const MeasureProperties &properties)
{
    RecordFields::write(stream, propertyFields(properties));
    return stream;
}

QDataStream &operator>>(QDataStream &stream, MeasureProperties &properties)
{
    RecordFields::readAll(stream, propertyFields(properties));
    return stream;
}
