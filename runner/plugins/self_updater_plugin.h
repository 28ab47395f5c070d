#pragma once
// The self-updater on channel "ozmira/self_updater". "startInstall" {script, version, bundle}
// starts "bash <script> <version> <bundle> <program folder> <program pid>" detached (its own
// session, no standard input or output of ours, PATH "/usr/bin:/bin:/usr/sbin:/sbin", the rest
// of the environment and the working folder passed on), answers {"pid"} and then ends the
// application with status 0, so that the script can replace the program and start it again.
// A script that cannot be started fails the call with "startFailed" and the program runs on.
#include "runner/plugins/channel_plugin.h"

class SelfUpdaterPlugin final : public ChannelPlugin
{
    Q_OBJECT
public:
    static inline const char *kSearchPath = "/usr/bin:/bin:/usr/sbin:/sbin";

    static void registerWith(const tk::Registrar &registrar);

private:
    explicit SelfUpdaterPlugin(const tk::Registrar &registrar);
    void handle(const tk::MethodCall &call, const tk::MethodResult &result) override;
};
