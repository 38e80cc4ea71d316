#pragma once

#include "qtpieitem.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QTimer>

class QBitmap;
class QtPieAction;

// A round pop-up menu: the user picks an item by direction. Items share the circle by weight, the
// centre cancels, sub-menus open beside their item. Angles are radians counter-clockwise from the
// positive x axis, with item 0 centred on the top.
class NOLU_BASE_EXPORT QtPieMenu : public QtPieItem
{
    Q_OBJECT
    Q_PROPERTY(int innerRadius READ innerRadius WRITE setInnerRadius)
    Q_PROPERTY(int outerRadius READ outerRadius WRITE setOuterRadius)
public:
    // Reasons for activating an item, combined as bits.
    enum ActivateReason { Press = 1, Release = 2, Key = 4, Hover = 8, Drag = 16 };

    QtPieMenu(const QIcon &icon, const QString &text, QWidget *parent, const char *name, unsigned int innerRadius,
              unsigned int outerRadius);
    QtPieMenu(const QIcon &icon, QWidget *parent, const char *name, unsigned int innerRadius,
              unsigned int outerRadius);
    QtPieMenu(const QString &text, QWidget *parent, const char *name, unsigned int innerRadius,
              unsigned int outerRadius);
    ~QtPieMenu() override;

    int type() const override;
    virtual int indexAt(const QPoint &pos);
    virtual void deleteItems(int index);
    virtual void generateMask(QBitmap *mask);
    virtual void reposition();

    QtPieAction *insertItem(const QIcon &icon, const QString &text, int index = -1);
    QtPieAction *insertItem(const QIcon &icon, const QString &text, QObject *receiver, const char *member,
                            int index = -1);
    QtPieAction *insertItem(const QIcon &icon, int index = -1);
    QtPieAction *insertItem(const QIcon &icon, QObject *receiver, const char *member, int index = -1);
    QtPieAction *insertItem(const QString &text, int index = -1);
    QtPieAction *insertItem(const QString &text, QObject *receiver, const char *member, int index = -1);
    void insertItem(QtPieMenu *subMenu, int index = -1);
    void removeItemAt(int index);
    void clear();

    int count() const { return m_items.size(); }
    int itemType(int index) const;
    QtPieMenu *subMenuAt(int index) const;
    QString itemText(int index) const;
    QIcon itemIcon(int index) const;
    int itemWeight(int index) const;
    bool isItemEnabled(int index) const;
    void setItemText(const QString &text, int index);
    void setItemIcon(const QIcon &icon, int index);
    void setItemWeight(int weight, int index);
    void setItemEnabled(bool enabled, int index);

    int highlightedItem() const { return m_highlighted; }
    void setHighlightedItem(int index);
    int innerRadius() const { return m_innerRadius; }
    void setInnerRadius(int radius);
    int outerRadius() const { return m_outerRadius; }
    void setOuterRadius(int radius);
    bool autoActivateSubMenus() const { return m_autoActivateSubMenus; }
    void setAutoActivateSubMenus(bool on) { m_autoActivateSubMenus = on; }
    bool isShaded() const { return m_shaded; }
    bool isTopLevelMenu() const;
    bool dragging() const;
    QSize sizeHint() const override;
    int shownSubMenuIndex() const { return m_shownSubMenu; }

    void popup(const QPoint &globalPos);

signals:
    void activated(int index);
    void activated(QtPieAction *action);
    void activated();
    void highlighted(int index);
    void canceled();
    void canceledAll();
    void aboutToShow();
    void aboutToHide();

protected slots:
    void hoverAlert();
    void subMenuCanceled();
    void subMenuSelected();
    void allCanceled();

protected:
    double angleAt(const QPoint &pos) const;
    int radiusAt(const QPoint &pos) const;
    double indexToAngle(int index, int count, bool centred) const;
    int angleToIndex(double angle, int count) const;
    void activateItem(int reasons);
    void hideShownSubMenu();
    // The direction in which the sub-menu of an item opens (radians).
    double subMenuDirection(int index) const;
    QtPieMenu *parentPieMenu() const;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void init(const char *name);
    QtPieAction *addAction(QtPieAction *action, int index);
    QtPieItem *itemAt(int index) const;
    QtPieItem *highlightedItemPtr() const;
    QtPieMenu *shownItemPtr() const;
    bool buttonHeldAndDragged() const;
    void updateHighlightFromPointer();

    QPixmap m_pixmap;
    QList<QtPieItem *> m_items;
    int m_moveCount = 0;
    QTimer m_hoverTimer;
    QPoint m_lastPos;
    bool m_autoActivateSubMenus = false;
    int m_innerRadius;
    int m_outerRadius;
    int m_highlighted = -2;
    int m_shownSubMenu = -1;
    bool m_shaded = false;
    bool m_ignoreNextRelease = false;
    int m_lastActivated = -1;
    bool m_maskMade = false;
};
