#include "emfplayer.h"

EmfPlayer::EmfPlayer(GdiEmf *page) : m_page(page)
{
    m_state.page = page;
}
