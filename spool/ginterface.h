#pragma once

#include "gbox.h"
#include "gcolor.h"
#include "gmatrix.h"
#include "gobject.h"
#include "gobjectvec.h"
#include "gstatus.h"
#include "pagespool_global.h"

#include <QtGlobal>

#include <list>
#include <memory>

class QPainter;

// The generic view of the graphic model: a view matrix from model to device coordinates, the
// device rectangle of the last paint and a repaint flag.
class PAGESPOOL_EXPORT GInterface : public GObject
{
public:
    enum Flag { RepaintFlag = 2 };

    GInterface() = default;

    virtual void TransformPoint(GPoint *p) const;
    virtual void ReTransformPoint(GPoint *p) const;
    virtual void FitPage();
    virtual void ComputeViewBounds();
    virtual int ObjectCount() const { return int(objects.children.size()); }
    virtual int SetCurrentPage(long n);

    long Flags() const { return m_flags; }
    void SetFlags(long flags) { m_flags = flags; }
    QPainter *DeviceContext() const { return m_dc; }
    void SetDeviceContext(QPainter *dc) { m_dc = dc; }
    void SetViewMatrix(const GMatrix &m);
    void GetViewMatrix(GMatrix *out) const;
    const GMatrix &ViewMatrix() const { return m_view; }
    long CurrentPage() const { return m_currentPage; }

    // The device rectangle of the last paint: left, top, right, bottom.
    qint32 lastLeft = 0;
    qint32 lastTop = 0;
    qint32 lastRight = 0;
    qint32 lastBottom = 0;

protected:
    std::list<GStatus> m_saved;
    GStatus m_state;
    GMatrix m_view;
    GObjectVec objects;
    GPath *m_currentPath = nullptr;
    GBox m_bounds;
    long m_flags = 0;
    long m_currentPage = 0;
    long m_optionValue = 0;
    long m_mirror = 1; // the fit mirrors the y axis
    GBox m_optionBox;
    GColor m_optionColor;
    QPainter *m_dc = nullptr;
};
