#pragma once

#include "zedodi.h"

#include <condition_variable>
#include <mutex>

// Counts what the kit reports to a benchmark's handlers and lets the benchmark wait for it.
struct PaintWaiter
{
    std::mutex mutex;   // guards the counts
    std::condition_variable changed;
    int done = 0;    // paint requests finished
    int tiles = 0;
    int pages = 0;   // pages processed

    static void Handler(VAD_HANDLE, int, void *user, VAD_PAINTING state, int, int, int, int, int, const unsigned char *)
    {
        auto *self = static_cast<PaintWaiter *>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        if (state == VAD_PAINT_DONE) {
            ++self->done;
            self->changed.notify_all();
        } else {
            ++self->tiles;
        }
    }

    static void StateHandler(VAD_HANDLE, int, void *user, int state)
    {
        auto *self = static_cast<PaintWaiter *>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        if (state == VAD_STATE_PAGE_DONE) {
            ++self->pages;
            self->changed.notify_all();
        }
    }

    void WaitFor(int count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return done >= count; });
    }

    void WaitForPages(int count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return pages >= count; });
    }
};
