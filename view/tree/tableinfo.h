#pragma once

#include "iteminfo.h"
#include "nolu_view_global.h"
#include "progtableinfo.h"
#include "tableimport.h"

#include <QMap>
#include <QString>

class QTextStream;
class QWidget;

// An objection table of the project tree.
class NOLU_VIEW_EXPORT TableInfo : public ItemInfo
{
public:
    TableInfo();
    TableInfo(const QString &description, int id, int parentId);
    TableInfo(const TableInfo *source, int *counter);
    TableInfo(const TableInfo *source, int id, int parentId, int *counter);
    TableInfo(const TableInfo &) = default;
    TableInfo &operator=(const TableInfo &) = default;

    void CopyTableInfo(const TableInfo *source);
    // Writes the table definition and the item's identity to a file of its own; a file that
    // cannot be created is reported on parent and nothing is written.
    bool SaveExternInfo(QWidget *parent, const QString &path) const;

    // Tables do not travel through the clipboard: nothing is written and nothing read.
    void ToClipboard(const QString &indent, QTextStream &stream, int parentNumber) const override;
    bool FromClipboard(QTextStream &stream) override;

    QMap<int, TableImports> ImportSettings;
    ProgTableInfo Table;
    int ValuesFormat = 0;
    int LastState = 1;
    bool StatesLinked = false;
};
