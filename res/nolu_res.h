#pragma once

#include "nolu_res_global.h"

// The icon bundle under ":/Nolu_images/" registers itself when this library loads. A library that
// shows these icons defines one static object of this class: the reference keeps the linker from
// dropping the library (as --as-needed would), so the icons are there before any of its code runs.
class NOLU_RES_EXPORT Nolu_res
{
public:
    Nolu_res();
    Nolu_res &operator=(const Nolu_res &);
    Nolu_res &operator=(Nolu_res &&) noexcept;
};
