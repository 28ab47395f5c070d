#pragma once
// Opens web and mail links in the user's programs on channel "ozmira/url_launcher". Only
// http, https (with a host) and mailto links are opened: a link from a server's data must not
// start a local file or an arbitrary registered program.
#include "runner/plugins/channel_plugin.h"

class QUrl;

class UrlLauncherPlugin final : public ChannelPlugin
{
    Q_OBJECT
public:
    static void registerWith(const tk::Registrar &registrar);

    [[nodiscard]] static bool isLaunchable(const QUrl &url);

private:
    explicit UrlLauncherPlugin(const tk::Registrar &registrar);
    void handle(const tk::MethodCall &call, const tk::MethodResult &result) override;
};
