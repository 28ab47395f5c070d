#pragma once
// A plug-in whose channel is in place before its methods: every call answers "not implemented"
// until the screens that use it bring them, so a call fails at once instead of waiting.
#include "runner/plugins/channel_plugin.h"

class UnimplementedPlugin final : public ChannelPlugin
{
public:
    UnimplementedPlugin(const tk::Registrar &registrar, QString channel) : ChannelPlugin(registrar, std::move(channel)) {}
};
