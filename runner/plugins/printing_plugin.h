#pragma once
// Printing: its channel "ozmira/printing" is in place and answers "not implemented" until the
// screens that use it bring its methods.
#include "runner/plugins/channel_plugin.h"

class PrintingPlugin final : public ChannelPlugin
{
public:
    static void registerWith(const tk::Registrar &registrar) { new PrintingPlugin(registrar); }

private:
    explicit PrintingPlugin(const tk::Registrar &registrar) : ChannelPlugin(registrar, QStringLiteral("ozmira/printing")) {}
};
