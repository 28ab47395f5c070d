#pragma once
// The primary screen's size in logical pixels and its device pixel ratio, on channel
// "ozmira/screen".
#include "runner/plugins/channel_plugin.h"

class ScreenPlugin final : public ChannelPlugin
{
    Q_OBJECT
public:
    static void registerWith(const tk::Registrar &registrar);

private:
    explicit ScreenPlugin(const tk::Registrar &registrar);
    void handle(const tk::MethodCall &call, const tk::MethodResult &result) override;
};
