// The settings page on the real navigator over a loopback server: the layout each width
// chooses, the sign-out question and its outcomes, the organization load in both workspace
// sections, sections that start afresh, the edit-organization action on both layouts and the
// error toast's text.
#include "components/elided_label.h"
#include "components/phone_kit/mobile_pushed_page.h"
#include "components/toast/toast_manager.h"
#include "core/args/route_names.h"
#include "providers/organization_provider.h"
#include "screens/settings/organization_section.h"
#include "screens/settings/profile_section.h"
#include "screens/settings/section_shell.h"
#include "screens/settings/settings_button.h"
#include "screens/settings/settings_field.h"
#include "screens/settings/settings_nav.h"
#include "screens/settings/settings_page.h"
#include "screens/settings/workspace_section.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/settings/settings_section_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/modal_barrier.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace oz::test {
namespace {

using settings::Section;
using settings::SettingsPage;

// Pushes a SettingsPage on the fixture's navigator and checks that its parts stay in step. The
// width picks the navigation or the phone list, a chosen section replaces the one before it, and a
// single organization load, seen through orgLoad(), feeds both workspace sections. Requests for
// the organization are answered from organizationReply, so a test sets that member before open()
// or before a retry. On the desktop shown() waits for the switch between sections; on the phone a
// section is a route of its own. Pointers to sections are fetched again after each change, because
// the page may have replaced them.
const QByteArray kOrganization = R"({"id":"o1","name":"Northwind Signs","description":"Signs","createdBy":{"id":"u1"},)"
                                 R"("users":[{"id":"u1"},{"id":"u2"}],"projects":[],"createdAt":"2024-03-01T08:00:00.000Z",)"
                                 R"("updatedAt":"2024-03-01T08:00:00.000Z","isDomainOwner":false})";

class SettingsPageTest : public SettingsSectionTest
{
protected:
    SettingsPageTest()
    {
        // The handler reads organizationReply when a request comes in, not here. That is how a
        // test can answer the first load with 500 and the retry with 200.
        server().route("GET", QStringLiteral("/organizations/current"), [this](const RecordedRequest &) { return organizationReply; });
    }

    SettingsPage *open(int width, int height = 720)
    {
        // The window gets its size first, so the page is built and laid out at the width under
        // test.
        resize(width, height);
        auto *page = new SettingsPage(fixture.container.ref(), ScreenTheme::current());
        (void)fixture.navigator->push(page, QStringLiteral("/settings"));
        // Runs the events that the push left behind, so that callers can look at the page's parts
        // straight away.
        QCoreApplication::processEvents();
        return page;
    }

    // The settled desktop section: the page's, once its fade has ended.
    template<typename Section>
    Section *shown(SettingsPage *page)
    {
        // During a switch a label named "leavingSection" stands in for the old section, and its
        // absence marks the end of the fade. The check is not a fatal one, as those cannot be used
        // in a function that returns a value.
        EXPECT_TRUE(oz::test::waitUntil([page] { return page->currentSection() && !page->findChild<QLabel *>(QStringLiteral("leavingSection")); },
                                    2000));
        // Section is the template's parameter here and hides the enum of that name. The cast gives
        // null when the page shows another kind of section, which callers assert on.
        return dynamic_cast<Section *>(page->currentSection());
    }

    // Null while no question is open, which the tests use in both directions.
    [[nodiscard]] QWidget *confirmPanel() const { return fixture.navigator->findChild<QWidget *>(QStringLiteral("confirmPanel")); }

    [[nodiscard]] static settings::Button *buttonIn(QWidget *scope, const QString &name)
    {
        // The settings::Button carries the name with "Frame" added: "retryButton" is found as
        // "retryButtonFrame". The clickable part is its button(). A null scope gives null.
        auto *frame = scope ? scope->findChild<settings::Button *>(name + QStringLiteral("Frame")) : nullptr;
        return frame;
    }

    // Confirms the question with the server answering "/logout" with `status`.
    void confirmSignOut(int status)
    {
        fixture.transport.storeToken(QStringLiteral("token-1"));
        // Scripted before the click further down, since that click is what sends the request.
        server().route("POST", QStringLiteral("/logout"), ScriptedReply::json(status, "{}"));
        SettingsPage *page = open(1280);
        page->nav()->signOutItem()->click();
        // A fatal failure leaves only this helper and not the test that called it. Both callers
        // have nothing after the call, so no check runs on a broken state.
        ASSERT_TRUE(confirmPanel());
        buttonIn(confirmPanel(), QStringLiteral("confirmAction"))->button()->click();
        // The list holds the sign-in route alone, so the settings page and the question both have
        // to be gone.
        ASSERT_TRUE(fixture.waitForRoutes({routes::kLogin}));
        // Holds for 500 as well as for 200: a failing server is not asked a second time.
        EXPECT_EQ(requestsTo(QStringLiteral("/logout")).size(), 1);
    }

    // What a test gets unless it says otherwise: the load succeeds.
    ScriptedReply organizationReply = ScriptedReply::json(200, kOrganization);
};

TEST_F(SettingsPageTest, SevenHundredShowsThePhoneListAndSevenHundredOneTheNavigation)
{
    // The limit is inclusive: 700 is the last width with the phone list and 701 the first with the
    // navigation.
    SettingsPage *narrow = open(700);
    EXPECT_TRUE(narrow->showsPhoneList());
    EXPECT_FALSE(narrow->nav());
    EXPECT_FALSE(narrow->findChild<QWidget *>(QStringLiteral("settingsNavFooter")));
    for (QAbstractButton *button : narrow->findChildren<QAbstractButton *>())
        EXPECT_NE(button->text(), "Sign out") << "no sign-out row on the phone list";

    // Takes the narrow page away, so the wide one is built afresh and not resized from it.
    fixture.navigator->pop();
    SettingsPage *wide = open(701);
    EXPECT_FALSE(wide->showsPhoneList());
    ASSERT_TRUE(wide->nav());
    EXPECT_EQ(wide->nav()->width(), settings::SettingsNav::kWidth);
    EXPECT_TRUE(wide->nav()->footer()->isVisible());
    EXPECT_EQ(wide->nav()->signOutItem()->text(), "Sign out");
    EXPECT_EQ(wide->nav()->findChild<ElidedLabel *>(QStringLiteral("navUserName"))->text(), "Ann Smith");
    EXPECT_EQ(wide->nav()->findChild<ElidedLabel *>(QStringLiteral("navUserEmail"))->text(), "ann@print.example");
    // Nothing has been chosen yet, so this is the section the page starts on.
    EXPECT_EQ(wide->selected(), Section::profile);
    EXPECT_TRUE(wide->nav()->item(Section::profile)->selected());
    EXPECT_TRUE(shown<settings::ProfileSection>(wide));
}

TEST_F(SettingsPageTest, CancellingTheSignOutQuestionAnyWayLeavesTheUserSignedIn)
{
    SettingsPage *page = open(1280);
    // All four ways run on the same page, so each one also has to leave it able to ask again.
    for (const char *way : {"cancel", "close", "scrim", "escape"}) {
        SCOPED_TRACE(way);
        page->nav()->signOutItem()->click();
        QWidget *panel = confirmPanel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->findChild<QLabel *>(QStringLiteral("panelTitle"))->text(), "Sign out?");
        EXPECT_EQ(panel->findChild<QLabel *>(QStringLiteral("confirmMessage"))->text(),
                  "You’ll need to sign in again to use Ozmira on this device.");
        EXPECT_EQ(buttonIn(panel, QStringLiteral("confirmAction"))->button()->text(), "Sign out");
        // The last branch is the scrim: it clicks the barrier at (5, 5), close to its corner and
        // away from the panel.
        if (QString::fromLatin1(way) == "cancel")
            buttonIn(panel, QStringLiteral("confirmCancel"))->button()->click();
        else if (QString::fromLatin1(way) == "close")
            panel->findChild<QAbstractButton *>(QStringLiteral("panelClose"))->click();
        else if (QString::fromLatin1(way) == "escape")
            QTest::keyClick(panel, Qt::Key_Escape);
        else
            QTest::mouseClick(fixture.navigator->findChild<tk::ModalBarrier *>(), Qt::LeftButton, {}, QPoint(5, 5));
        // The next round may only start once this question's route is gone, or its click would
        // meet the old one.
        ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.navigator->routeNames().contains(QStringLiteral("settingsConfirm")); }, 2000));
        // Delivers the deletions Qt has put off, so that confirmPanel() cannot return the closed
        // panel in the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Gives a sign-out request sent by mistake the time to arrive before the list is read.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(requestsTo(QStringLiteral("/logout")).isEmpty());
    EXPECT_TRUE(CurrentUser::value());
    EXPECT_EQ(fixture.navigator->routeNames().last(), "/settings");
}

TEST_F(SettingsPageTest, ConfirmingTheSignOutLandsOnTheSignInAlone)
{
    confirmSignOut(200);
}

TEST_F(SettingsPageTest, ConfirmingTheSignOutLandsOnTheSignInAloneWhenTheServerFails)
{
    // The user ends up signed out on this device even though the server answers with an error.
    confirmSignOut(500);
}

TEST_F(SettingsPageTest, TheCompactSignOutAsksThroughTheAdaptiveQuestion)
{
    resize(390, 844);
    SettingsPage *page = open(390, 844);
    // Called directly, because the phone list has neither the navigation nor a sign-out row to
    // click.
    page->signOut();
    QCoreApplication::processEvents();
    EXPECT_FALSE(confirmPanel()) << "the phone's own alert, not the panel";
    EXPECT_TRUE(fixture.navigator->routeNames().size() > 1);
}

TEST_F(SettingsPageTest, WhileTheOrganizationLoadsBothWorkspaceSectionsShowTheLoadingCard)
{
    // A server that never answers keeps the load pending for the whole test.
    organizationReply = ScriptedReply::silent();
    SettingsPage *page = open(1280);
    // Waits until the request has arrived, so that the loading state below belongs to a load
    // really under way.
    ASSERT_TRUE(server().waitForRequests(1));
    EXPECT_TRUE(page->orgLoad().loading);
    // Both sections are reached through their common WorkspaceSection type and show the same load.
    for (Section section : {Section::organization, Section::documents}) {
        page->select(section);
        auto *pending = shown<settings::WorkspaceSection>(page);
        ASSERT_TRUE(pending);
        EXPECT_TRUE(pending->findChild<QWidget *>(QStringLiteral("loadingGroup")));
        EXPECT_FALSE(pending->findChild<QWidget *>(QStringLiteral("errorGroup")));
    }
    page->select(Section::profile);
    auto *profile = shown<settings::ProfileSection>(page);
    ASSERT_TRUE(profile) << "the account sections work meanwhile";
    retype(profile->nameField()->lineEdit(), QStringLiteral("Ann Lee"));
    EXPECT_TRUE(profile->shell()->saveBarShown());
    // Three sections were chosen, yet there is one request: choosing a section does not start a
    // load.
    EXPECT_EQ(requestsTo(QStringLiteral("/organizations/current")).size(), 1);
}

// A new user's first visit, right after sign-in: the organization is not held yet, so its
// section opens on the loading card and shows the organization once it arrives, asked for once.
TEST_F(SettingsPageTest, OnTheFirstVisitTheOrganizationSectionShowsTheOrganizationOnceItArrives)
{
    // Does without open(), which runs events after the push. Here the section is chosen before any
    // event runs, as close to the start of the load as possible.
    resize(1280, 720);
    auto *page = new SettingsPage(fixture.container.ref(), ScreenTheme::current());
    (void)fixture.navigator->push(page, QStringLiteral("/settings"));
    page->select(Section::organization);
    // Read at once and not through shown(), whose wait could let the reply in and take the loading
    // card away.
    auto *section = dynamic_cast<settings::OrganizationSection *>(page->currentSection());
    ASSERT_TRUE(section);
    EXPECT_TRUE(section->findChild<QWidget *>(QStringLiteral("loadingGroup")));

    // The section is looked up again on every poll, since the page may put a new one in place when
    // the organization arrives.
    ASSERT_TRUE(oz::test::waitUntil([page] {
        auto *shownNow = dynamic_cast<settings::OrganizationSection *>(page->currentSection());
        return shownNow && shownNow->nameField()->text() == "Northwind Signs";
    }, 5000));
    // The pointer from before the wait may belong to a section that has been replaced, so it is
    // not used again.
    section = dynamic_cast<settings::OrganizationSection *>(page->currentSection());
    EXPECT_FALSE(section->findChild<QWidget *>(QStringLiteral("loadingGroup")));
    EXPECT_FALSE(section->findChild<QWidget *>(QStringLiteral("errorGroup")));
    // Lets everything settle before counting, so a second request sent late would be seen.
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(requestsTo(QStringLiteral("/organizations/current")).size(), 1);
}

TEST_F(SettingsPageTest, AFailedLoadShowsTheErrorCardInBothAndRetryAsksAgain)
{
    organizationReply = ScriptedReply::json(500, R"({"message":"down"})");
    SettingsPage *page = open(1280);
    ASSERT_TRUE(oz::test::waitUntil([page] { return !page->orgLoad().loading; }, 5000));
    EXPECT_TRUE(page->orgLoad().error);
    for (Section section : {Section::organization, Section::documents}) {
        page->select(section);
        auto *pending = shown<settings::WorkspaceSection>(page);
        ASSERT_TRUE(pending);
        auto *card = pending->findChild<QWidget *>(QStringLiteral("errorGroup"));
        ASSERT_TRUE(card);
        // The card has a fixed text; the "down" in the server's reply does not reach it.
        EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("errorGroupText"))->text(), "Couldn’t load your organization.");
        EXPECT_EQ(buttonIn(card, QStringLiteral("retryButton"))->button()->text(), "Retry");
    }
    // Both sections have been shown by now, and neither asked again by itself.
    EXPECT_EQ(requestsTo(QStringLiteral("/organizations/current")).size(), 1);

    // Has to change before the click, because the retry is answered with whatever this holds when
    // its request comes in.
    organizationReply = ScriptedReply::json(200, kOrganization);
    // The loop ended on the documents section, so the retry is pressed there.
    buttonIn(page->currentSection(), QStringLiteral("retryButton"))->button()->click();
    // Needs both conditions: the failed load had already stopped loading, so without the one on
    // the error this could pass before the retry had done anything.
    ASSERT_TRUE(oz::test::waitUntil([page] { return !page->orgLoad().loading && !page->orgLoad().error; }, 5000));
    EXPECT_EQ(requestsTo(QStringLiteral("/organizations/current")).size(), 2);
    ASSERT_TRUE(oz::test::waitUntil([page] { return !page->currentSection()->findChild<QWidget *>(QStringLiteral("errorGroup")); }, 2000))
        << "the shown section follows the load";
}

TEST_F(SettingsPageTest, ALoadEndingAfterThePageWentChangesNothing)
{
    ScriptedReply late = ScriptedReply::json(200, kOrganization);
    // Long enough for the page to be popped and deleted while the reply is still on its way.
    late.delay = std::chrono::milliseconds(200);
    organizationReply = late;
    (void)open(1280);
    // The request has to be out before the page goes; otherwise there might be no load left to end
    // late.
    ASSERT_TRUE(server().waitForRequests(1));
    fixture.navigator->pop();
    // Deletes the popped page now, so that the reply finds it gone and not merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The notifier lives in the container and not in the page, so it takes the reply after the
    // page has gone.
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.container.read(organizationNotifierProvider).organization.has_value(); }, 5000))
        << "the holder still takes the organization";
    // Gives anything the load would still call on the page the chance to run inside this test.
    EXPECT_TRUE(runUntilIdle());
}

TEST_F(SettingsPageTest, ASectionChosenAgainStartsFromTheStoredValues)
{
    SettingsPage *page = open(1280);
    auto *profile = shown<settings::ProfileSection>(page);
    ASSERT_TRUE(profile);
    retype(profile->nameField()->lineEdit(), QStringLiteral("Someone else"));
    ASSERT_TRUE(profile->shell()->saveBarShown());
    // Leaves and comes back without a wait in between, so the second choice may come while the
    // first switch is still fading.
    page->nav()->item(Section::security)->click();
    page->nav()->item(Section::profile)->click();
    // Fetched again, as coming back builds a new section. The typed "Someone else" went with the
    // old one.
    profile = shown<settings::ProfileSection>(page);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->nameField()->text(), "Ann Smith");
    EXPECT_FALSE(profile->shell()->saveBarShown());
}

TEST_F(SettingsPageTest, ASavedProfileShowsItsNewNameInTheFooter)
{
    server().route("PUT", QStringLiteral("/users/me"), ScriptedReply::json(200, R"({"user":{"name":"Ann Lee","phone":4401234567}})"));
    SettingsPage *page = open(1280);
    auto *profile = shown<settings::ProfileSection>(page);
    ASSERT_TRUE(profile);
    retype(profile->nameField()->lineEdit(), QStringLiteral("Ann Lee"));
    profile->save();
    // The page wires up its section itself, so the fixture's oks list is not involved and the
    // toast on screen is read instead.
    ASSERT_TRUE(oz::test::waitUntil([&] { return ScreenFlowFixture::toast() == "Profile saved"; }, 5000));
    // The page has not been reopened, so the footer has to follow the changed user by itself.
    EXPECT_EQ(page->nav()->findChild<ElidedLabel *>(QStringLiteral("navUserName"))->text(), "Ann Lee");
}

TEST_F(SettingsPageTest, EditInQuotationsAndInvoicesOpensOrganization)
{
    SettingsPage *wide = open(1280);
    // While the organization loads, the section shows its loading card, so the load has to end
    // before the "Edit" link is looked for.
    ASSERT_TRUE(oz::test::waitUntil([wide] { return !wide->orgLoad().loading; }, 5000));
    wide->select(Section::documents);
    auto *documents = shown<settings::WorkspaceSection>(wide);
    ASSERT_TRUE(documents);
    auto *edit = documents->findChild<QAbstractButton *>(QStringLiteral("textLink"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), "Edit");
    edit->click();
    // On the desktop the link only changes the selection; the phone below pushes a route instead.
    EXPECT_EQ(wide->selected(), Section::organization);
    EXPECT_TRUE(wide->nav()->item(Section::organization)->selected());

    fixture.navigator->pop();
    SettingsPage *phone = open(390, 844);
    ASSERT_TRUE(oz::test::waitUntil([phone] { return !phone->orgLoad().loading; }, 5000));
    phone->pushMobileSection(Section::documents);
    // The route's name is "/settings/" followed by the section's label, with its spaces and
    // ampersand as they are.
    ASSERT_EQ(fixture.navigator->routeNames().last(), "/settings/Quotations & invoices");
    auto *pushed = qobject_cast<MobilePushedPage *>(fixture.navigator->currentPage());
    ASSERT_TRUE(pushed);
    auto *phoneEdit = pushed->findChild<QAbstractButton *>(QStringLiteral("textLink"));
    ASSERT_TRUE(phoneEdit);
    phoneEdit->click();
    // Takes the last three names: of four routes, it starts at index 1. The organization has to
    // lie on top of the section it was opened from, not in its place.
    EXPECT_EQ(fixture.navigator->routeNames().mid(fixture.navigator->routeNames().size() - 3),
              (QStringList{"/settings", "/settings/Quotations & invoices", "/settings/Organization"}));
    // Going back therefore leads to the quotations and invoices, not to the list.
    fixture.navigator->pop();
    EXPECT_EQ(fixture.navigator->routeNames().last(), "/settings/Quotations & invoices");
}

TEST_F(SettingsPageTest, ThePhoneListPushesEachSectionUnderItsLabel)
{
    SettingsPage *page = open(390, 844);
    // Asks the page directly instead of tapping a row of the list.
    page->pushMobileSection(Section::security);
    auto *pushed = qobject_cast<MobilePushedPage *>(fixture.navigator->currentPage());
    ASSERT_TRUE(pushed);
    EXPECT_TRUE(pushed->findChild<QWidget *>(QStringLiteral("securitySection")));
    EXPECT_FALSE(pushed->findChild<QWidget *>(QStringLiteral("sectionHeader"))) << "the pushed page carries the title";
    EXPECT_EQ(fixture.navigator->routeNames().last(), "/settings/Security");
}

TEST_F(SettingsPageTest, TheErrorToastDropsOnlyTheFirstExceptionPrefix)
{
    // One prefix is removed and no more, so "Exception: Exception: x" leaves "Exception: x". The
    // heading stays the same, and the text goes into the subtitle.
    SettingsPage::toastError(QStringLiteral("Exception: Exception: x"));
    ASSERT_TRUE(ToastManager::instance().current());
    EXPECT_EQ(ToastManager::instance().current()->message, "Something went wrong");
    EXPECT_EQ(ToastManager::instance().current()->subtitle, "Exception: x");
}

class SettingsPageSnapshots : public SettingsPageTest, public testing::WithParamInterface<bool>
{
protected:
    [[nodiscard]] QString name(const char *picture) const
    {
        // "phone_list" in the dark look becomes "settings/page_phone_list_dark".
        return QStringLiteral("settings/page_%1_%2").arg(QString::fromLatin1(picture), GetParam() ? "dark" : "light");
    }

    void snap(const char *picture)
    {
        // Waits for running motions to end before the picture. A failure here leaves only snap(),
        // so the test goes on to its next picture.
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, name(picture)).isEmpty());
    }

    // Ready before the test body calls open(), which reads the theme for the new page.
    PlatformLookScope look{GetParam()};
};

TEST_P(SettingsPageSnapshots, DesktopPhoneAndTheQuestion)
{
    SettingsPage *page = open(1280);
    // With the load finished, the organization picture shows the section's content and not its
    // loading card.
    ASSERT_TRUE(oz::test::waitUntil([page] { return !page->orgLoad().loading; }, 5000));
    ASSERT_TRUE(shown<settings::ProfileSection>(page));
    snap("desktop_profile");
    page->select(Section::organization);
    ASSERT_TRUE(shown<settings::WorkspaceSection>(page));
    snap("desktop_organization");
    page->nav()->signOutItem()->click();
    ASSERT_TRUE(confirmPanel());
    snap("sign_out_question");
    fixture.navigator->pop();

    // The pop before this one closed the question; this one removes the desktop page, so the phone
    // page starts afresh.
    fixture.navigator->pop();
    SettingsPage *phone = open(390, 844);
    snap("phone_list");
    phone->pushMobileSection(Section::profile);
    // The picture is meant to show the pushed page, so that page has to be the current one first.
    ASSERT_TRUE(oz::test::waitUntil([this] { return qobject_cast<MobilePushedPage *>(fixture.navigator->currentPage()); }, 2000));
    snap("phone_profile");
}

// Runs the whole sequence once in each look, with the look as the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Looks, SettingsPageSnapshots, testing::Bool(), [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
