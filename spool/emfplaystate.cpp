#include "emfplaystate.h"

#include "emfrecords.h"

EmfDcState &EmfPlayState::CurrentDcState()
{
    if (m_states.empty())
        m_states.emplace_back();
    return m_states.back();
}

EmfDcState &EmfPlayState::SaveDcState()
{
    const EmfDcState copy = CurrentDcState();
    m_states.push_back(copy);
    return m_states.back();
}

void EmfPlayState::RestoreDcState(qint32 level)
{
    // The bottom state is the current one before any save: a restore never removes it. A level
    // that names no saved state is ignored, as the device ignores it.
    const qint64 saved = qint64(m_states.size()) - 1;
    const qint64 keep = level < 0 ? saved + 1 + qint64(level) : qint64(level);
    if (level == 0 || keep < 1 || keep > saved)
        return;
    m_states.resize(size_t(keep));
}

void EmfPlayState::ResetDcStates(QPainter *p)
{
    painter = p;
    m_states.clear();
    m_states.emplace_back();
    // Every play defines its objects before it uses them; entries of an earlier play may name fonts
    // of a font table that has been replaced since.
    m_objects.clear();
}

EmfObjectEntry &EmfPlayState::SetObject(quint32 index, SplFont *font, qint32 height, qint32 orientation)
{
    EmfObjectEntry &entry = m_objects[index];
    entry.font = font;
    entry.height = height;
    entry.orientation = orientation;
    return entry;
}

void EmfPlayState::SelectObjectEntry(quint32 index)
{
    const auto it = m_objects.find(index);
    if (it != m_objects.end() && it->second.font)
        CurrentDcState().font = &it->second;
}

const EmfObjectEntry *EmfPlayState::FindObject(quint32 index) const
{
    const auto it = m_objects.find(index);
    return it == m_objects.end() ? nullptr : &it->second;
}

SplFont *EmfPlayState::CurrentFont()
{
    const EmfObjectEntry *entry = CurrentDcState().font;
    return entry ? entry->font : nullptr;
}

void EmfPlayState::SetViewportOrigin(qint32 x, qint32 y)
{
    EmfDcState &s = CurrentDcState();
    s.viewportOrgX = x;
    s.viewportOrgY = y;
}

void EmfPlayState::SetViewportExtent(qint32 cx, qint32 cy)
{
    EmfDcState &s = CurrentDcState();
    s.viewportExtX = cx ? cx : 1;
    s.viewportExtY = cy ? cy : 1;
}

void EmfPlayState::SetWindowOrigin(qint32 x, qint32 y)
{
    EmfDcState &s = CurrentDcState();
    s.windowOrgX = x;
    s.windowOrgY = y;
}

void EmfPlayState::SetWindowExtent(qint32 cx, qint32 cy)
{
    EmfDcState &s = CurrentDcState();
    s.windowExtX = cx ? cx : 1;
    s.windowExtY = cy ? cy : 1;
}

GMatrix EmfPlayState::XformMatrix(const EmfXform &x)
{
    return GMatrix(x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy);
}

void EmfPlayState::SetWorldMatrix(const EmfXform &xform)
{
    CurrentDcState().world = XformMatrix(xform);
}

void EmfPlayState::ModifyWorldMatrix(const EmfXform &xform, quint32 mode)
{
    GMatrix &world = CurrentDcState().world;
    switch (mode) {
    case WorldIdentity:
        world.Identity();
        break;
    case WorldLeftMultiply: {
        GMatrix result = XformMatrix(xform);
        result.Multiply(world);
        world = result;
        break;
    }
    case WorldRightMultiply:
        world.Multiply(XformMatrix(xform));
        break;
    case WorldSet:
        world = XformMatrix(xform);
        break;
    default:
        break;
    }
}

GMatrix EmfPlayState::MappingMatrix(const EmfDcState &s)
{
    const double sx = double(s.viewportExtX) / double(s.windowExtX);
    const double sy = double(s.viewportExtY) / double(s.windowExtY);
    return GMatrix(sx, 0.0, 0.0, sy, s.viewportOrgX - s.windowOrgX * sx, s.viewportOrgY - s.windowOrgY * sy);
}

GMatrix EmfPlayState::PageMatrix()
{
    GMatrix m = MappingMatrix(CurrentDcState());
    m.Multiply(pageMatrix);
    return m;
}

void EmfPlayState::TransformByWorld(double *x, double *y) const
{
    if (m_states.empty() || !x || !y)
        return;
    const GPoint p = m_states.back().world.TransformPoint(GPoint(*x, *y));
    *x = p.x;
    *y = p.y;
}

void EmfPlayState::CopyDcStates(const EmfPlayState &other)
{
    m_states = other.m_states;
    painter = other.painter;
    // A state of the other page must not keep pointing into that page's table.
    for (EmfDcState &s : m_states) {
        if (!s.font)
            continue;
        const EmfObjectEntry *theirs = s.font;
        s.font = nullptr;
        for (const auto &entry : other.m_objects) {
            if (&entry.second == theirs) {
                s.font = &SetObject(entry.first, theirs->font, theirs->height, theirs->orientation);
                break;
            }
        }
    }
}
