#pragma once
// The program's name, package name, version and build number on channel "ozmira/package_info",
// as the program set them on the application object at start.
#include "runner/plugins/channel_plugin.h"

class PackageInfoPlugin final : public ChannelPlugin
{
    Q_OBJECT
public:
    static void registerWith(const tk::Registrar &registrar);

private:
    explicit PackageInfoPlugin(const tk::Registrar &registrar);
    void handle(const tk::MethodCall &call, const tk::MethodResult &result) override;
};
