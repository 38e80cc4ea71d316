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
    auto label = [](const char *text) {
        return QCoreApplication::translate("PinObjectionProperties", text) + QStringLiteral(": ");
    };
    QString tip = label(QT_TRANSLATE_NOOP("PinObjectionProperties", "Objector No.")) + strObjector + QLatin1Char('\n')
        + label(QT_TRANSLATE_NOOP("PinObjectionProperties", "Argument No.")) + strArgument + QLatin1Char('\n')
        + label(QT_TRANSLATE_NOOP("PinObjectionProperties", "Topic")) + strTopic + QStringLiteral("  ") + strTooltip;
    if (!strDescription.isEmpty())
        tip += QLatin1Char('\n') + label(QT_TRANSLATE_NOOP("PinObjectionProperties", "Description")) + strDescription;
    if (!strComment.isEmpty())
        tip += QLatin1Char('\n') + label(QT_TRANSLATE_NOOP("PinObjectionProperties", "Remarks")) + strComment;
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
