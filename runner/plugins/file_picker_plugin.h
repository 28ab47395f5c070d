#pragma once
// The file picker: its channel "ozmira/file_picker" is in place and answers "not implemented" until the
// screens that use it bring its methods.
#include "runner/plugins/channel_plugin.h"

class FilePickerPlugin final : public ChannelPlugin
{
public:
    static void registerWith(const tk::Registrar &registrar) { new FilePickerPlugin(registrar); }

private:
    explicit FilePickerPlugin(const tk::Registrar &registrar) : ChannelPlugin(registrar, QStringLiteral("ozmira/file_picker")) {}
};
