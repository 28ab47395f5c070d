#pragma once
// The camera barcode scanner: its channel "ozmira/barcode_scanner" is in place and answers "not implemented" until the
// screens that use it bring its methods.
#include "runner/plugins/channel_plugin.h"

class BarcodeScannerPlugin final : public ChannelPlugin
{
public:
    static void registerWith(const tk::Registrar &registrar) { new BarcodeScannerPlugin(registrar); }

private:
    explicit BarcodeScannerPlugin(const tk::Registrar &registrar) : ChannelPlugin(registrar, QStringLiteral("ozmira/barcode_scanner")) {}
};
