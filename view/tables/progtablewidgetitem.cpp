#include "progtablewidgetitem.h"

#include "naturallessthan.h"
#include "progtablemodel.h"

#include <QDataStream>

namespace {

const Qt::ItemFlags kDefaultFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
    | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// Upper case with the three umlauts spelt out, so that 'ä' and "AE" sort alike; 'ß' stays.
QString foldedForSort(const QString &text)
{
    QString folded = text.toUpper();
    folded.replace(QChar(0x00DC), QLatin1String("UE"));
    folded.replace(QChar(0x00C4), QLatin1String("AE"));
    folded.replace(QChar(0x00D6), QLatin1String("OE"));
    return folded;
}

} // namespace

ProgTableWidgetItem::ProgTableWidgetItem(int type)
    : m_iType(type), d(new ProgTableWidgetItemPrivate(this)), m_flags(kDefaultFlags)
{
}

ProgTableWidgetItem::ProgTableWidgetItem(const QString &text, int type)
    : ProgTableWidgetItem(type)
{
    m_values.append(qMakePair(int(Qt::DisplayRole), QVariant(text)));
}

ProgTableWidgetItem::ProgTableWidgetItem(const ProgTableWidgetItem &other)
    : m_iIndex(other.m_iIndex), m_iKey(other.m_iKey), m_iParentKey(other.m_iParentKey),
      m_bLink(other.m_bLink), m_bFiltered(other.m_bFiltered), m_iType(other.m_iType),
      m_values(other.m_values), d(new ProgTableWidgetItemPrivate(this)), m_flags(other.m_flags)
{
}

ProgTableWidgetItem::~ProgTableWidgetItem()
{
    if (d->model)
        d->model->removeItem(this);
    delete d;
}

ProgTableWidgetItem *ProgTableWidgetItem::clone() const
{
    return new ProgTableWidgetItem(*this);
}

QVariant ProgTableWidgetItem::data(int role) const
{
    const int stored = role == Qt::EditRole ? int(Qt::DisplayRole) : role;
    for (const auto &entry : m_values) {
        if (entry.first == stored)
            return entry.second;
    }
    return QVariant();
}

void ProgTableWidgetItem::setData(int role, const QVariant &value)
{
    const int stored = role == Qt::EditRole ? int(Qt::DisplayRole) : role;
    bool found = false;
    for (auto &entry : m_values) {
        if (entry.first == stored) {
            if (entry.second == value)
                return;
            entry.second = value;
            found = true;
            break;
        }
    }
    if (!found)
        m_values.append(qMakePair(stored, value));
    if (d->model) {
        const QVector<int> roles = stored == Qt::DisplayRole
            ? QVector<int>{Qt::DisplayRole, Qt::EditRole} : QVector<int>{stored};
        d->model->itemChanged(this, roles);
    }
}

void ProgTableWidgetItem::read(QDataStream &in)
{
    qint32 count = 0;
    in >> count;
    QVector<QPair<int, QVariant>> values;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 role = 0;
        QVariant value;
        in >> role >> value;
        if (in.status() == QDataStream::Ok)
            values.append(qMakePair(int(role), value));
    }
    m_values = values;
}

void ProgTableWidgetItem::write(QDataStream &out) const
{
    out << qint32(m_values.size());
    for (const auto &entry : m_values)
        out << qint32(entry.first) << entry.second;
}

bool ProgTableWidgetItem::operator<(const ProgTableWidgetItem &other) const
{
    if (m_iType == MarkType)
        return data(Qt::UserRole).toInt() < other.data(Qt::UserRole).toInt();
    return NaturalLessThan(foldedForSort(text()), foldedForSort(other.text()));
}

void ProgTableWidgetItem::setFlags(Qt::ItemFlags flags)
{
    m_flags = flags;
    if (d->model)
        d->model->itemChanged(this);
}

int ProgTableWidgetItem::row() const
{
    return d->model ? d->model->index(this).row() : -1;
}

int ProgTableWidgetItem::column() const
{
    return d->model ? d->model->index(this).column() : -1;
}

ProgTableModel *ProgTableWidgetItem::tableModel() const
{
    return d->model;
}

QDataStream &operator<<(QDataStream &out, const ProgTableWidgetItem &item)
{
    item.write(out);
    return out;
}

QDataStream &operator>>(QDataStream &in, ProgTableWidgetItem &item)
{
    item.read(in);
    return in;
}
