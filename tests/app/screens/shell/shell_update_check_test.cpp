// The shell starts the update check when it opens: a user who stays signed in, and so never
// sees the sign-in screen, still hears of a newer release.
#include "tests/app/screens/shell/admin_shell_fixture.h"

#include "self_update/update_version_dialog_content.h"

namespace oz::test {
namespace {

const QByteArray kNewerRelease = "<rss><channel><item><sparkle:shortVersionString>9.0.0</sparkle:shortVersionString>"
                                 "<description><![CDATA[<ul><li><b>Faster boards</b> Boards open at once.</li></ul>]]></description>"
                                 "<enclosure sparkle:os=\"linux\" url=\"http://127.0.0.1:1/u.zip\"/></item></channel></rss>";

TEST_F(AdminShellTest, OpeningTheShellOffersANewerRelease)
{
    server().route("GET", QStringLiteral("/updates/appcast.xml"),
                   ScriptedReply{.status = 200, .body = kNewerRelease, .headers = {{"Content-Type", "application/xml"}}});
    fixture.transport.host.packageInfo()["version"] = "1.0.0";
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/home"), QStringLiteral("updateVersionDialog")}));
    EXPECT_EQ(requestsTo(QStringLiteral("/updates/appcast.xml")), 1);
    auto *sheet = fixture.window.findChild<UpdateVersionDialogContent *>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->offer().newVersion, "9.0.0");
    ASSERT_TRUE(waitForAnimationsToEnd(*sheet));
    snapshot(&fixture.window, QStringLiteral("shell/update_offer_over_shell"));
}

} // namespace
} // namespace oz::test
