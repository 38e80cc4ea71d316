#pragma once

#include "qtpiemenu.h"

// A pie menu whose sub-menus are concentric rings around their parent, each limited to a sector as
// wide as the parent item's share. Sector angles are in 16ths of a degree.
class NOLU_BASE_EXPORT SectorMenu : public QtPieMenu
{
    Q_OBJECT
public:
    SectorMenu(const QIcon &icon, QWidget *parent);
    SectorMenu(const QString &text, QWidget *parent);

    int menuDepth() const;
    void setup();
    int sectorStart() const { return m_sectorStart; }
    int sectorSpan() const { return m_sectorSpan; }

    int indexAt(const QPoint &pos) override;
    void generateMask(QBitmap *mask) override;
    void reposition() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Fixed when the window mask is made, at the first show.
    void UpdateSector();

    int m_sectorStart = 1440;
    int m_sectorSpan = 5760;
};
