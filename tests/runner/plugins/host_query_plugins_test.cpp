// The plug-ins that only answer questions about the program and the machine.
#include "runner/application_identity.h"
#include "runner/plugins/package_info_plugin.h"
#include "runner/plugins/screen_plugin.h"

#include "tests/runner/plugins/plugin_host.h"
#include "tests/support/channel_call.h"
#include "toolkit/channels/host_channels.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using oz::test::callChannel;
using oz::test::PluginHost;

TEST(PackageInfoPlugin, AnswersTheProgramsIdentity)
{
    // The identity belongs to the whole process, and other tests build on the runner's own names,
    // such as the folder expected for application support. It is put back before the result is
    // checked.
    const QString savedName = QCoreApplication::applicationName();
    const QString savedOrganization = QCoreApplication::organizationName();
    const QString savedVersion = QCoreApplication::applicationVersion();
    applyApplicationIdentity();
    PluginHost host{&PackageInfoPlugin::registerWith};
    const tk::Json info = callChannel(tk::host::kPackageInfo, "getAll");
    QCoreApplication::setApplicationName(savedName);
    QCoreApplication::setOrganizationName(savedOrganization);
    QCoreApplication::setApplicationVersion(savedVersion);

    // Version and build number are compared with the build's own macros, so a new release needs no
    // change here.
    EXPECT_EQ(info, tk::Json({{"appName", "Ozmira"},
                              {"packageName", "ozmira"},
                              {"version", OZ_VERSION},
                              {"buildNumber", OZ_BUILD_NUMBER}}));
}

TEST(ScreenPlugin, AnswersThePrimaryScreen)
{
    PluginHost host{&ScreenPlugin::registerWith};
    // The expected values are read from the live screen, so the test holds on any display. The
    // size is in device-independent pixels: a width of 1280 at a ratio of 1.5 is 1920 physical
    // pixels.
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(callChannel(tk::host::kScreen, "primaryScreen"),
              tk::Json({{"width", screen->size().width()},
                        {"height", screen->size().height()},
                        {"devicePixelRatio", screen->devicePixelRatio()}}));
}

} // namespace
