#pragma once

#include "nolu_view_global.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

class ProgTableModel;
class ProgTableWidget;
class QDataStream;

// Roles of the objection table beyond Qt's own.
enum ProgTableRole
{
    MarkerRole = 31,
    BaseColumnRole = Qt::UserRole + 1000
};

// Marker values stored under MarkerRole: keep the own background, red background, cell not drawn.
enum ProgTableMarker
{
    MarkerOwnBackground = '<',
    MarkerRed = '=',
    MarkerHidden = '>'
};

class ProgTableWidgetItemPrivate;

// One cell of an objection table: a table widget item that also ties the cell to its data record.
class NOLU_VIEW_EXPORT ProgTableWidgetItem
{
public:
    enum ItemType
    {
        Type = 0,
        MarkType = 1001
    };

    explicit ProgTableWidgetItem(int type = Type);
    explicit ProgTableWidgetItem(const QString &text, int type = Type);
    ProgTableWidgetItem(const ProgTableWidgetItem &other);
    ProgTableWidgetItem &operator=(const ProgTableWidgetItem &other) = delete;
    virtual ~ProgTableWidgetItem();

    virtual ProgTableWidgetItem *clone() const;
    virtual QVariant data(int role) const;
    virtual void setData(int role, const QVariant &value);
    virtual void read(QDataStream &in);
    virtual void write(QDataStream &out) const;
    virtual bool operator<(const ProgTableWidgetItem &other) const;

    int type() const { return m_iType; }
    QString text() const { return data(Qt::DisplayRole).toString(); }
    void setText(const QString &text) { setData(Qt::DisplayRole, text); }
    Qt::ItemFlags flags() const { return m_flags; }
    void setFlags(Qt::ItemFlags flags);
    int row() const;
    int column() const;
    ProgTableWidget *tableWidget() const { return m_pView; }
    ProgTableModel *tableModel() const;

    int m_iIndex = -1;
    int m_iKey = -1;
    int m_iParentKey = -1;
    bool m_bLink = false;
    bool m_bFiltered = false;

private:
    friend class ProgTableModel;
    friend class ProgTableWidget;

    int m_iType;
    QVector<QPair<int, QVariant>> m_values;
    ProgTableWidget *m_pView = nullptr;
    ProgTableWidgetItemPrivate *d;
    Qt::ItemFlags m_flags;
};

// The position hint of an item in its model's cell vector, and the model holding it.
class ProgTableWidgetItemPrivate
{
public:
    explicit ProgTableWidgetItemPrivate(ProgTableWidgetItem *item) : q(item) {}

    ProgTableWidgetItem *q;
    int id = -1;
    ProgTableModel *model = nullptr;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &out, const ProgTableWidgetItem &item);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &in, ProgTableWidgetItem &item);
