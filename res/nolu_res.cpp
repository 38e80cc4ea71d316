#include "nolu_res.h"

Nolu_res::Nolu_res() = default;

Nolu_res &Nolu_res::operator=(const Nolu_res &)
{
    return *this;
}

Nolu_res &Nolu_res::operator=(Nolu_res &&) noexcept
{
    return *this;
}
