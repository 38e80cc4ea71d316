#pragma once

#include "nolu_view_global.h"

#include <QString>

class QSettings;

// Colours and placement of the project tree and the document area.
class NOLU_VIEW_EXPORT DocTreeDisplayOpts
{
public:
    // The six tree values as the project stores them; a text that does not split into six parts
    // leaves the record unchanged.
    void SetTreeColors(const QString &text);
    QString GetTreeColors() const;

    void Load(QSettings &settings);
    void Save(QSettings &settings) const;

    QString treeColor = QStringLiteral("#FFFFFF");
    bool hasSelectionColors = false;
    QString activeSelectionTextColor = QStringLiteral("#FFFFFF");
    QString activeSelectionBackground = QStringLiteral("#3399FF");
    QString inactiveSelectionTextColor = QStringLiteral("#000000");
    QString inactiveSelectionBackground = QStringLiteral("#C0C0C0");
    QString startPageColor = QStringLiteral("#FFFFFF");
    QString docColor = QStringLiteral("#808080");
    bool centered = true;
    bool hasMaxZoom = false;
    // The largest pixel zoom.
    double maxZoom = 0;
};
