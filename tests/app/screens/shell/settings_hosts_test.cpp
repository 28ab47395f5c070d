// The settings page where the shell hosts it: the desktop's "settings" view and the phone More
// page's "Settings" row.
#include "tests/app/screens/shell/admin_shell_fixture.h"

#include "components/phone_kit/mobile_list_row.h"
#include "components/phone_kit/mobile_pushed_page.h"
#include "components/phone_kit/mobile_tab_shell.h"
#include "screens/settings/settings_nav.h"
#include "tests/support/wait_for.h"

namespace oz::test {
namespace {

TEST_F(AdminShellTest, TheSettingsViewShowsTheSettingsPage)
{
    server().route("GET", QStringLiteral("/organizations/current"), ScriptedReply::json(404, R"({"message":"none"})"));
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    shell->onViewChanged(AdminView::settings);
    auto *page = dynamic_cast<settings::SettingsPage *>(shell->workspace()->currentScreen());
    ASSERT_TRUE(page);
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->nav() != nullptr; }, 2000));
    EXPECT_FALSE(page->showsPhoneList());
}

TEST_F(AdminShellTest, TheMorePagesSettingsRowPushesTheSettingsList)
{
    server().route("GET", QStringLiteral("/organizations/current"), ScriptedReply::json(404, R"({"message":"none"})"));
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    resizeWindow(390, 844);
    shell->selectPhoneTab(3);
    MobileListRow *settingsRow = nullptr;
    for (MobileListRow *row : shell->phoneLayout()->tabShell()->page(3)->findChildren<MobileListRow *>())
        if (row->item().label == "Settings")
            settingsRow = row;
    ASSERT_TRUE(settingsRow);
    settingsRow->click();
    auto *pushed = qobject_cast<MobilePushedPage *>(fixture.navigator->currentPage());
    ASSERT_TRUE(pushed);
    auto *page = pushed->findChild<settings::SettingsPage *>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(oz::test::waitUntil([page] { return page->showsPhoneList(); }, 2000));
}

} // namespace
} // namespace oz::test
