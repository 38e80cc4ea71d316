#include "shapetopic.h"

#include <QDataStream>

ShapeTopic::ShapeTopic()
    : uuid(QUuid::createUuid())
{
}

bool ShapeTopic::HasPolygons() const
{
    for (const ShapeImportAction &action : actions) {
        if (action.HasPolygons())
            return true;
    }
    return false;
}

QString ShapeTopic::GetTopicName(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("Flurst\u00FCcke");
    case 2:
        return QStringLiteral("Arch\u00E4ologie");
    case 3:
        return QStringLiteral("Kampfmittel");
    case 4:
        return QStringLiteral("Holzeinschlag");
    case 5:
        return QStringLiteral("Bodenuntersuchung");
    default:
        return QString();
    }
}

void GenerateShapeIDs(QMap<QString, ShapeTopic> &topics)
{
    qint32 next = 1;
    for (ShapeTopic &topic : topics) {
        for (ShapeImportAction &action : topic.actions) {
            for (Shape &shape : action.shapes)
                shape.id = next++;
        }
    }
}

// Qt's map reader inserts pair by pair without reserving, and the action reader guards its lists.
QDataStream &operator<<(QDataStream &stream, const ShapeTopic &topic)
{
    return stream << topic.uuid << topic.actions;
}

QDataStream &operator>>(QDataStream &stream, ShapeTopic &topic)
{
    return stream >> topic.uuid >> topic.actions;
}
