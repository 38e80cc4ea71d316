#pragma once

#include "emfdcstate.h"
#include "emfobjectentry.h"
#include "gmatrix.h"
#include "pagespool_global.h"

#include <map>
#include <vector>

class GdiEmf;
class QPainter;
struct EmfXform;

// The graphics state that a page's metafile records build up while the page is played or walked:
// the stack of saved device-context states and the table of created objects.
class PAGESPOOL_EXPORT EmfPlayState
{
public:
    enum WorldMode { WorldIdentity = 1, WorldLeftMultiply = 2, WorldRightMultiply = 3, WorldSet = 4 };

    EmfPlayState() = default;
    EmfPlayState(const EmfPlayState &) = delete;
    EmfPlayState &operator=(const EmfPlayState &) = delete;

    EmfDcState &CurrentDcState();
    EmfDcState &SaveDcState();
    void RestoreDcState(qint32 level);
    // Starts a play (with a painter) or a walk (without one) from one default state.
    void ResetDcStates(QPainter *painter);
    int StateCount() const { return int(m_states.size()); }

    EmfObjectEntry &SetObject(quint32 index, SplFont *font, qint32 height, qint32 orientation);
    void SelectObjectEntry(quint32 index);
    const EmfObjectEntry *FindObject(quint32 index) const;
    SplFont *CurrentFont();

    void SetTextAlignment(quint32 align) { CurrentDcState().textAlign = align; }
    quint32 TextAlignment() { return CurrentDcState().textAlign; }
    void SetViewportOrigin(qint32 x, qint32 y);
    void SetViewportExtent(qint32 cx, qint32 cy);
    void SetWindowOrigin(qint32 x, qint32 y);
    void SetWindowExtent(qint32 cx, qint32 cy);
    void SetWorldMatrix(const EmfXform &xform);
    void ModifyWorldMatrix(const EmfXform &xform, quint32 mode);

    static GMatrix XformMatrix(const EmfXform &xform);
    static GMatrix MappingMatrix(const EmfDcState &state);
    // Logical units after the world transform to page units of 0.01 mm.
    GMatrix PageMatrix();
    void TransformByWorld(double *x, double *y) const;
    // Takes over the other state's stack and painter; font references are moved to this object table.
    void CopyDcStates(const EmfPlayState &other);

    GMatrix pageMatrix;
    GdiEmf *page = nullptr;
    QPainter *painter = nullptr;

private:
    std::vector<EmfDcState> m_states;
    std::map<quint32, EmfObjectEntry> m_objects;
};
