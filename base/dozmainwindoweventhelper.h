#pragma once

#include "nolu_base_global.h"

// Asked before a window that hosts a client main window closes.
class NOLU_BASE_EXPORT DozMainWindowEventHelper
{
public:
    virtual ~DozMainWindowEventHelper() = default;
    virtual bool CanClose() { return true; }
};

// Forwards the question to a client object with a CanClose() of its own.
template<typename Client>
class DozMainWindowEventHelperProxy : public DozMainWindowEventHelper
{
public:
    explicit DozMainWindowEventHelperProxy(Client *client) : m_client(client) {}
    bool CanClose() override { return m_client->CanClose(); }

private:
    Client *m_client;
};
