#pragma once

#include "categoryinfo.h"
#include "nolu_view_global.h"
#include "pageinfo.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class MeasureManager;
class PointF;
class VadThread;

// The widget base of the document views: the one interface through which annotation and measuring
// code reaches the view that shows a document. It owns the view's rendering thread, which alone
// changes the page records.
class NOLU_VIEW_EXPORT AnnCallback : public QWidget
{
    Q_OBJECT
public:
    explicit AnnCallback(QWidget *parent);
    ~AnnCallback() override;

    virtual QMap<int, PageInfo> *GetPageInfos() { return &m_pageInfos; }
    virtual void SetLastID(int id) { m_lastId = id; }
    virtual int LastID() { return m_lastId; }
    virtual QString CurrentFile() const { return m_currentFile; }
    virtual bool IsPictureFile() { return m_pictureFile; }
    virtual bool IsQPF();
    // Never the native window: asking for it would turn every view into a native window.
    virtual int GetWinID() const { return 0; }
    virtual QMap<QString, CategoryInfo> *CategoriesMap() { return &m_categories; }
    virtual QStringList *CategoriesCurrent() { return &m_currentCategories; }
    virtual MeasureManager *GetMeasureManager() { return nullptr; }

    int CurrentPage() const { return m_currentPage; }
    int GetHPGLAngle() const { return m_hpglAngle; }
    VadThread *GetVadThread() const { return m_vadThread; }

    // Converts a stored page point (origin at the top left of the content) to the kit's page
    // coordinates (toPage) or back. Not for plotter pages.
    void ConvertPoint(PointF &point, const PageInfo &info, bool toPage, bool useMedia) const;
    // Crops or uncrops the page's borders in the output window; false when the page is unknown or
    // the kit refuses. Not for plotter pages.
    bool CropBorders(bool crop, int page, int winId);
    // The page's content box as the kit's two corners (lower left, upper right), read once per page.
    bool GetContentBox(double &x1, double &y1, double &x2, double &y2, int page, int winId);

protected:
    // The thread is deleted by the view, which must stop it before its own members go.
    void DeleteVadThread();

    VadThread *m_vadThread = nullptr;
    QMap<QString, CategoryInfo> m_categories;
    QStringList m_currentCategories;
    QMap<int, PageInfo> m_pageInfos;
    bool m_pictureFile = false;
    bool m_hpglFile = false;
    bool m_hpglFlipped = false;
    int m_appliedRotation = 0;
    int m_hpglAngle = 0;
    int m_lastId = 0;
    int m_currentPage = 0;
    QString m_currentFile;
};
