#pragma once
// System interface colours (the appearance colours of controls and windows): its channel "ozmira/system_colors" is in place and answers "not implemented" until the
// screens that use it bring its methods.
#include "runner/plugins/channel_plugin.h"

class SystemColorsPlugin final : public ChannelPlugin
{
public:
    static void registerWith(const tk::Registrar &registrar) { new SystemColorsPlugin(registrar); }

private:
    explicit SystemColorsPlugin(const tk::Registrar &registrar) : ChannelPlugin(registrar, QStringLiteral("ozmira/system_colors")) {}
};
