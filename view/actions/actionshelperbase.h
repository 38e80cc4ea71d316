#pragma once

#include "nolu_view_global.h"

#include <QObject>
#include <QPoint>
#include <QString>

class DocViewBase;
class QKeyEvent;
class QMainWindow;
class QToolBar;

// The actions of a document view (tool bar buttons, page spin box, context menu). The view calls
// these members; until the actions themselves exist each does nothing or answers its empty value.
class NOLU_VIEW_EXPORT ActionsHelperBase : public QObject
{
    Q_OBJECT
public:
    explicit ActionsHelperBase(DocViewBase *view);

    virtual void CreateControls(QMainWindow *window, QToolBar *toolBar);
    // False when it handled the key.
    virtual bool CheckPressedKey(QKeyEvent *event);
    virtual void Retranslate();
    virtual void SetActionsEnabled(bool enabled);
    virtual void SetMainActionChecked();
    virtual void ExecContextMenu(const QPoint &globalPos);
    void SetCrop(bool crop) { m_crop = crop; }
    bool IsCropped() const { return m_crop; }
    virtual void SetResolution(bool show, const QString &text);
    virtual void SetPageLoadedActions(int page, int pageCount);
    virtual void OnCloseFile();
    virtual double GetScaleX() const { return 1.0; }
    virtual double GetScaleY() const { return 1.0; }
    virtual void UpdateCursor(int mouseMode);
    virtual void EnableBookmarks(bool enable);
    virtual void EnableCopy(bool enable);
    virtual int GetPageIndex() const;
    virtual void SetPages(int pageCount, int coverSheets);
    virtual void SetPrint(bool checked);
    virtual void SetZoomEnabled(bool zoomIn, bool zoomOut);
    virtual void SetZoomRect(bool checked);

public slots:
    virtual void SelectDefaultTool();

protected:
    DocViewBase *m_view;

private:
    bool m_crop = false;
};
