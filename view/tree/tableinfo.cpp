#include "tableinfo.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QMessageBox>
#include <QSaveFile>

TableInfo::TableInfo()
{
    SetNodeType(itTable);
}

TableInfo::TableInfo(const QString &description, int id, int parentId)
    : TableInfo()
{
    ID = id;
    qUuid = QUuid::createUuid();
    ParentID = parentId;
    Description = description;
    Order = 0;
}

TableInfo::TableInfo(const TableInfo *source, int *counter)
    : TableInfo()
{
    CopyTableInfo(source);
    CopyInfo(source, counter);
}

TableInfo::TableInfo(const TableInfo *source, int id, int parentId, int *counter)
    : TableInfo(source, counter)
{
    ID = id;
    qUuid = QUuid::createUuid();
    ParentID = parentId;
    Order = 0;
    New = true;
}

void TableInfo::CopyTableInfo(const TableInfo *source)
{
    ImportSettings = source->ImportSettings;
    Table = source->Table;
    ValuesFormat = source->ValuesFormat;
    LastState = source->LastState;
    StatesLinked = source->StatesLinked;
}

bool TableInfo::SaveExternInfo(QWidget *parent, const QString &path) const
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QDataStream stream(&file);
        stream << Table << qint32(ID) << Description << qUuid;
        if (stream.status() == QDataStream::Ok && file.commit())
            return true;
    }
    QMessageBox::critical(
        parent, QCoreApplication::translate("ViewerWidgetBase", "Creation error"),
        QCoreApplication::translate(
            "ViewerWidgetBase",
            "Cannot create %1\nIf file exists, make sure it is not write-protected or not used by other process.")
            .arg(path),
        QMessageBox::Ok);
    return false;
}
