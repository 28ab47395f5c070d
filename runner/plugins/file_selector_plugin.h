#pragma once
// Open and save panels: its channel "ozmira/file_selector" is in place and answers "not implemented" until the
// screens that use it bring its methods.
#include "runner/plugins/channel_plugin.h"

class FileSelectorPlugin final : public ChannelPlugin
{
public:
    static void registerWith(const tk::Registrar &registrar) { new FileSelectorPlugin(registrar); }

private:
    explicit FileSelectorPlugin(const tk::Registrar &registrar) : ChannelPlugin(registrar, QStringLiteral("ozmira/file_selector")) {}
};
