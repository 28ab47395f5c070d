#pragma once
// The self-updater: its channel "ozmira/self_updater" is in place and answers "not implemented" until the
// screens that use it bring its methods.
#include "runner/plugins/channel_plugin.h"

class SelfUpdaterPlugin final : public ChannelPlugin
{
public:
    static void registerWith(const tk::Registrar &registrar) { new SelfUpdaterPlugin(registrar); }

private:
    explicit SelfUpdaterPlugin(const tk::Registrar &registrar) : ChannelPlugin(registrar, QStringLiteral("ozmira/self_updater")) {}
};
