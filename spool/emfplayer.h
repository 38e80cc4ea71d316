#pragma once

#include "emfplaystate.h"
#include "pagespool_global.h"

class GdiEmf;

// Plays or walks the metafile of one page; owns the page's playback state.
class PAGESPOOL_EXPORT EmfPlayer
{
public:
    explicit EmfPlayer(GdiEmf *page);
    EmfPlayer(const EmfPlayer &) = delete;
    EmfPlayer &operator=(const EmfPlayer &) = delete;

    GdiEmf *Page() const { return m_page; }
    EmfPlayState &State() { return m_state; }
    const EmfPlayState &State() const { return m_state; }

    qint32 recordsToSkip = 0;

private:
    GdiEmf *m_page;
    EmfPlayState m_state;
};
