#pragma once
// The standard folders on channel "ozmira/path_provider": documents, pictures, temporary files and the
// application's own data, each created when missing.
#include "runner/plugins/channel_plugin.h"

class PathProviderPlugin final : public ChannelPlugin
{
    Q_OBJECT
public:
    static void registerWith(const tk::Registrar &registrar);

private:
    explicit PathProviderPlugin(const tk::Registrar &registrar);
    void handle(const tk::MethodCall &call, const tk::MethodResult &result) override;
};
