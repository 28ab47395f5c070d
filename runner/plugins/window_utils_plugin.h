#pragma once
// Window utilities: its channel "ozmira/window_utils" is in place and answers "not implemented" until the
// screens that use it bring its methods.
#include "runner/plugins/channel_plugin.h"

class WindowUtilsPlugin final : public ChannelPlugin
{
public:
    static void registerWith(const tk::Registrar &registrar) { new WindowUtilsPlugin(registrar); }

private:
    explicit WindowUtilsPlugin(const tk::Registrar &registrar) : ChannelPlugin(registrar, QStringLiteral("ozmira/window_utils")) {}
};
