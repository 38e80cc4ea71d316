#include "pinobjection.h"

#include <QCoreApplication>
#include <QDataStream>

bool PinObjection::operator==(const PinObjection &other) const
{
    return strObjector == other.strObjector && strArgument == other.strArgument && strTopic == other.strTopic
        && strTooltip == other.strTooltip && strComment == other.strComment
        && strDescription == other.strDescription;
}

bool PinObjection::operator!=(const PinObjection &other) const
{
    return !(*this == other);
}

QString PinObjection::GetObjectionFields() const
{
    return strObjector + QStringLiteral(" - ") + strArgument + QStringLiteral(" - ") + strTopic;
}

QString PinObjection::GetTooltip() const
{
    const char *context = "PinObjectionProperties";
    const QString separator = QStringLiteral(": ");
    QString tip = QCoreApplication::translate(context, "Objector No.") + separator + strObjector + QLatin1Char('\n')
        + QCoreApplication::translate(context, "Argument No.") + separator + strArgument + QLatin1Char('\n')
        + QCoreApplication::translate(context, "Topic") + separator + strTopic + QStringLiteral("  ") + strTooltip;
    if (!strDescription.isEmpty())
        tip += QLatin1Char('\n') + QCoreApplication::translate(context, "Description") + separator + strDescription;
    if (!strComment.isEmpty())
        tip += QLatin1Char('\n') + QCoreApplication::translate(context, "Remarks") + separator + strComment;
    return tip;
}

QDataStream &operator<<(QDataStream &stream, const PinObjection &objection)
{
    stream << objection.strObjector << objection.strArgument << objection.strTopic << objection.strTooltip
           << objection.strComment << objection.strDescription;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, PinObjection &objection)
{
    stream >> objection.strObjector >> objection.strArgument >> objection.strTopic >> objection.strTooltip
        >> objection.strComment >> objection.strDescription;
    return stream;
}
