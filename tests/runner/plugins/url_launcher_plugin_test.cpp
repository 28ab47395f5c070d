/*
 * Runs the URL launcher plug-in behind a PluginHost and asks it, over its channel, about a table
 * of links. Each row goes through canLaunch and then launch, and both must give the row's answer.
 * For the length of a row Qt's URL handlers point at a recording object, so what launch really
 * handed to the desktop can be compared with what it claimed.
 */
#include "runner/plugins/url_launcher_plugin.h"

#include "tests/runner/plugins/plugin_host.h"
#include "tests/support/channel_call.h"
#include "toolkit/channels/host_channels.h"

#include <QDesktopServices>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using oz::test::callChannel;
using oz::test::PluginHost;

struct LinkCase {
    const char *name;
    const char *url;
    bool launchable;
};

// Stands in for the user's browser and mail program, so that no test opens a real one.
class OpenedLinks final : public QObject
{
    Q_OBJECT
public:
    // The schemes the plug-in must refuse are taken over too: a file or ftp link passed on by
    // mistake then shows up in `opened`.
    static constexpr const char *kSchemes[] = {"http", "https", "mailto", "file", "ftp", "javascript"};

    OpenedLinks()
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedLinks() override
    {
        // Handlers are registered for the whole process, so each one is taken back before the next
        // row registers its own.
        for (const char *scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

class UrlLauncherPluginTest : public testing::TestWithParam<LinkCase>
{};

TEST_P(UrlLauncherPluginTest, OpensOnlyWebAndMailLinks)
{
    // Declared before the host, so the handlers are in place for as long as the plug-in is.
    OpenedLinks links;
    PluginHost host{&UrlLauncherPlugin::registerWith};
    const LinkCase &row = GetParam();
    EXPECT_EQ(callChannel(tk::host::kUrlLauncher, "canLaunch", {{"url", row.url}}), row.launchable);
    EXPECT_EQ(callChannel(tk::host::kUrlLauncher, "launch", {{"url", row.url}}), row.launchable);
    EXPECT_EQ(links.opened, row.launchable ? QList<QUrl>{QUrl(row.url)} : QList<QUrl>{});
}

INSTANTIATE_TEST_SUITE_P(UrlLauncher, UrlLauncherPluginTest,
                         testing::Values(LinkCase{"https", "https://example.com/orders?id=7", true},
                                         LinkCase{"http", "http://example.com", true},
                                         LinkCase{"upper_case_scheme", "HTTPS://example.com/", true},
                                         LinkCase{"mailto", "mailto:office@example.com", true},
                                         LinkCase{"local_file", "file:///etc/passwd", false},
                                         LinkCase{"ftp", "ftp://example.com/file", false},
                                         LinkCase{"script", "javascript:alert(1)", false},
                                         LinkCase{"https_without_host", "https://", false},
                                         LinkCase{"mailto_without_address", "mailto:", false},
                                         LinkCase{"relative", "orders/7", false},
                                         LinkCase{"empty", "", false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

#include "url_launcher_plugin_test.moc"
