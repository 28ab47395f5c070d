#pragma once
// Controls styled like the desktop's own: its channel "ozmira/native_controls" is in place and answers "not implemented" until the
// screens that use it bring its methods.
#include "runner/plugins/channel_plugin.h"

class NativeControlsPlugin final : public ChannelPlugin
{
public:
    static void registerWith(const tk::Registrar &registrar) { new NativeControlsPlugin(registrar); }

private:
    explicit NativeControlsPlugin(const tk::Registrar &registrar) : ChannelPlugin(registrar, QStringLiteral("ozmira/native_controls")) {}
};
