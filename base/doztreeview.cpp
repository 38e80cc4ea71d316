#include "doztreeview.h"

#include <QHeaderView>

DozTreeView::DozTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setAlternatingRowColors(true);
    setHeaderHidden(false);
    header()->setStretchLastSection(true);
}

DozTreeView::~DozTreeView() = default;
