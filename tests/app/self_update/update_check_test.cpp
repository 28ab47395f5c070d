// The update check against a feed on the loopback server, as a page follows it through the
// session's holder: what it opens, what it stores, and that failures stay on the console.
#include "components/toast/toast_manager.h"
#include "self_update/after_update_dialog_content.h"
#include "self_update/follow_update_check.h"
#include "self_update/update_check.h"
#include "self_update/update_check_notifier.h"
#include "self_update/update_version_dialog_content.h"
#include "update_fixture.h"

#include "components/toast/toast_tone.h"
#include "core/api/http_transport.h"
#include "core/services/dot_env.h"
#include "tests/support/console_capture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/state/provider_container.h>

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// Builds a feed holding a macOS item first and the Linux item under test second. The description
// goes in as CDATA, so its HTML reaches the check as text and is not parsed as feed elements. A
// null description leaves the whole element out, which differs from an empty one; the
// noDescription row relies on this.
QByteArray feedWith(const char *version, const char *description = "<ul><li><b>Faster boards</b> Boards open at once.</li>"
                                                                     "<li><b>Stock alerts</b> Low stock is flagged.</li></ul>")
{
    QByteArray item = QByteArray("<item><sparkle:shortVersionString>") + version + "</sparkle:shortVersionString>";
    if (description)
        item += QByteArray("<description><![CDATA[") + description + "]]></description>";
    item += "<enclosure sparkle:os=\"linux\" url=\"http://127.0.0.1:1/u.zip\" sparkle:edSignature=\"c2ln\"/></item>";
    // The macOS item stands first and carries the higher version 99.0.0. A check that ignored the
    // platform would offer 99.0.0 instead of the version passed in, so each test using this feed
    // also covers the choice of item.
    return "<rss><channel><item><enclosure sparkle:os=\"macos\" url=\"x\"/>"
           "<sparkle:shortVersionString>99.0.0</sparkle:shortVersionString></item>" + item + "</channel></rss>";
}

// Drives a whole check from feed to dialog. A test sets the feed and the stored preference first,
// then calls run, and reads the outcome from popups, stored and the captured console. The members
// are destroyed in reverse order, so the session goes before the window, the server and the
// console capture it works with.
class UpdateCheckFlow : public testing::Test
{
protected:
    void serveFeed(const QByteArray &xml, int status = 200)
    {
        fixture.transport.server.route("GET", "/updates/appcast.xml",
                                       ScriptedReply{.status = status, .body = xml, .headers = {{"Content-Type", "application/xml"}}});
    }
    // A page of a fresh session follows the check.
    void start(const char *running)
    {
        // The running version comes from the host's package information, so it has to be in place
        // before the page starts the check.
        fixture.transport.host.packageInfo()["version"] = running;
        // The provider is overridden so that offers carry the fixture's public key. The key is
        // captured by value, so the factory does not depend on the fixture when it is called.
        // Assigning a new container drops the previous one, which lets a test call run twice as
        // two separate sessions.
        session = std::make_unique<tk::ProviderContainer>(std::vector<tk::Override>{updateCheckProvider.overrideWith(
            [key = fixture.signer.publicKey()](tk::Ref) { return std::make_unique<UpdateCheckNotifier>(UpdateCheckOptions{.publicKey = key}); })});
        followUpdateCheck(session->ref(), fixture.navigator->currentPage());
    }
    // The same, to the check's end.
    void run(const char *running)
    {
        // Waits in two steps: first until the holder reports that the check is over, then until
        // the event loop is idle, so that a dialog opened as a result is already on the navigator.
        // A failed ASSERT here leaves this helper but not the test that called it.
        start(running);
        ASSERT_TRUE(oz::test::waitUntil([&] { return !session->read(updateCheckProvider).checking; }));
        ASSERT_TRUE(runUntilIdle());
    }
    // Gives a null value when the preference is absent, so the tests can ask is_null() without
    // touching the key. A stored null would look the same.
    [[nodiscard]] tk::Json stored() const
    {
        const tk::Json &preferences = fixture.transport.host.preferences();
        return preferences.contains("lastVersionReleaseNotesShown") ? preferences.at("lastVersionReleaseNotesShown") : tk::Json();
    }
    // The first route is the "/" page the fixture pushes, so it is cut off and an empty list means
    // that no dialog is open. The rest are in opening order, the topmost last.
    [[nodiscard]] QStringList popups() const { return fixture.navigator->routeNames().mid(1); }

    ConsoleCapture console;
    UpdateFixture fixture;
    std::unique_ptr<tk::ProviderContainer> session;
};

// Follows one offer through its whole life: the check finds 2.1.0, the sheet shows it, a download
// is started and cancelled, and the sheet is then dismissed. The steps build on each other, so the
// order matters.
TEST_F(UpdateCheckFlow, ANewerReleaseOpensTheOfferWithTheFeedsNotes)
{
    serveFeed(feedWith("2.1.0"));
    // 2.0.0 lies between the running 1.5.0 and the offered 2.1.0. The offer must therefore come
    // from comparing the feed with the running version, while the stored value is corrected
    // separately.
    fixture.transport.host.preferences()["lastVersionReleaseNotesShown"] = "2.0.0";
    run("1.5.0");
    ASSERT_EQ(popups(), QStringList{"updateVersionDialog"});
    EXPECT_EQ(stored(), "1.5.0") << "a stored version ahead of the running one is put back first";
    const RecordedRequest &request = fixture.transport.server.requests().constFirst();
    EXPECT_FALSE(request.hasHeader("Authorization")) << "the feed is fetched without the session token";

    // Dialogs are shown by the navigator inside the fixture's window, so the sheet is found among
    // the window's children.
    auto *sheet = qobject_cast<UpdateVersionDialogContent *>(fixture.window.findChild<UpdateVersionDialogContent *>());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->offer().newVersion, "2.1.0");
    EXPECT_EQ(sheet->offer().signature, "c2ln");
    EXPECT_EQ(sheet->offer().publicKey, fixture.signer.publicKey());
    EXPECT_EQ(sheet->findChild<QLabel *>(QStringLiteral("title"))->text(), "What's New in Ozmira 2.1.0");
    EXPECT_EQ(sheet->findChild<QLabel *>(QStringLiteral("subtitle"))->text(), "Update from 1.5.0 to 2.1.0");
    QStringList titles;
    for (const QLabel *title : sheet->findChildren<QLabel *>(QStringLiteral("noteTitle")))
        titles.append(title->text());
    EXPECT_EQ(titles, (QStringList{"Faster boards", "Stock alerts"}));
    // The snapshot needs the settled sheet; taken during the opening animation, it would differ
    // from run to run.
    ASSERT_TRUE(waitForAnimationsToEnd(*sheet));
    snapshot(&fixture.window, QStringLiteral("self_update/offer_sheet"));

    // A cancelled download comes back as a warning; the sheet stays.
    sheet->findChild<QAbstractButton *>(QStringLiteral("downloadButton"))->click();
    // The download dialog opens on top of the sheet, so both routes are expected, in this order.
    // Cancelling must take away the upper one alone.
    ASSERT_TRUE(oz::test::waitUntil([&] { return popups() == QStringList{"updateVersionDialog", "downloadUpdateDialog"}; }));
    auto *download = fixture.window.findChild<DownloadUpdateDialogContent *>();
    ASSERT_TRUE(download);
    download->findChild<QAbstractButton *>(QStringLiteral("cancelButton"))->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return popups() == QStringList{"updateVersionDialog"}; }));
    // The toast is waited for separately, because the dialog's route may be gone before the
    // message is shown. The optional must hold a value before the lines below dereference it.
    ASSERT_TRUE(oz::test::waitUntil([] { return ToastManager::instance().current().has_value(); }));
    EXPECT_EQ(ToastManager::instance().current()->message, "Update cancelled by user");
    EXPECT_EQ(ToastManager::instance().current()->color, toastColor(ToastTone::warning));
    EXPECT_EQ(ToastManager::instance().current()->icon, ToastIcon::infoCircle);

    sheet->findChild<QAbstractButton *>(QStringLiteral("notNowButton"))->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return popups().isEmpty(); }));
}

// Covers a check that ends before any page follows the holder. The offer has to stay in the state
// as a prompt, open when a page arrives, and not open again when that page's own check finds the
// same release.
TEST_F(UpdateCheckFlow, AnOfferFoundWhileNoPageWasShownOpensOnTheNextPageOnce)
{
    serveFeed(feedWith("2.1.0"));
    fixture.transport.host.packageInfo()["version"] = "1.5.0";
    // This container has no override, unlike the one in start, and the holder is called directly,
    // so that no page takes part in the first check.
    tk::ProviderContainer container;
    UpdateCheckNotifier &holder = container.notifier(updateCheckProvider);
    // Two pages opening at once share one check.
    auto first = holder.check();
    // Started before the first task is waited for, so the two calls overlap. The single request
    // counted below shows that the second call joined the running check.
    auto second = holder.check();
    waitForTask(std::move(second));
    waitForTask(std::move(first));
    EXPECT_EQ(fixture.transport.server.requestCount(), 1);
    ASSERT_TRUE(container.read(updateCheckProvider).prompt.has_value());
    EXPECT_TRUE(popups().isEmpty());

    QWidget *page = fixture.navigator->currentPage();
    // From here a page follows the holder. The waiting prompt opens at once, and the page also
    // starts a check of its own.
    followUpdateCheck(container.ref(), page);
    ASSERT_TRUE(oz::test::waitUntil([&] { return popups() == QStringList{"updateVersionDialog"}; }));
    // The dialog can come from the earlier prompt while the page's own check is still running.
    // Counting the popups before that check ends would miss a second offer.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !container.read(updateCheckProvider).checking; }));
    ASSERT_TRUE(waitForAnimationsToEnd(fixture.window));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(popups(), QStringList{"updateVersionDialog"}) << "the page's own check finds the same release: it is offered once";
}

// Counterpart of the offer test with 2.0.0 stored: there the preference is rewritten to the
// running version, here there is nothing to correct, so the key must not be created.
TEST_F(UpdateCheckFlow, WithNothingStoredAnOfferLeavesThePreferenceAbsent)
{
    serveFeed(feedWith("2.1.0"));
    run("1.5.0");
    EXPECT_EQ(popups(), QStringList{"updateVersionDialog"});
    EXPECT_TRUE(stored().is_null());
}

// The feed's version equals the running one, so there is no offer, and with nothing stored the
// after-update dialog is due. Showing it records 1.5.0 as the version whose notes were shown.
TEST_F(UpdateCheckFlow, UpToDateOnAFirstRunStoresTheVersionAndShowsWhatIsNew)
{
    serveFeed(feedWith("1.5.0"));
    run("1.5.0");
    EXPECT_EQ(stored(), "1.5.0");
    ASSERT_EQ(popups(), QStringList{"afterUpdateDialog"});
    EXPECT_TRUE(console.lines().contains("lastVersionReleaseNotesShown: null, currentVersion: 1.5.0"));
}

// Runs two sessions on the same preferences. At 1.0.9 with 1.0.8 stored, nothing is shown and
// 1.0.8 stays. At 1.0.10 the feed's 1.0.9 is older than the running version, so there is no offer,
// and the dialog due since 1.0.8 opens and stores 1.0.10.
TEST_F(UpdateCheckFlow, TheQuietVersionAfterAnUpgradeShowsNothingAndKeepsThePreference)
{
    serveFeed(feedWith("1.0.9"));
    fixture.transport.host.preferences()["lastVersionReleaseNotesShown"] = "1.0.8";
    run("1.0.9");
    EXPECT_TRUE(popups().isEmpty());
    EXPECT_EQ(stored(), "1.0.8");
    run("1.0.10");
    EXPECT_EQ(popups(), QStringList{"afterUpdateDialog"});
    EXPECT_EQ(stored(), "1.0.10");
}

// One failing answer of the server and the console line it must lead to. The line is compared as a
// whole, so the prefix belongs to the expectation: some rows have "Error checking update: " and
// some do not.
struct QuietFailure {
    const char *name;
    int status;
    QByteArray body;
    const char *console;
};

class UpdateCheckFailures : public UpdateCheckFlow, public testing::WithParamInterface<QuietFailure> {};

// Each failure has to leave three things: no dialog, no stored preference and its own line on the
// console. The check must still end, since run waits for that. On a mismatch the whole captured
// console is printed.
TEST_P(UpdateCheckFailures, StayOnTheConsole)
{
    serveFeed(GetParam().body, GetParam().status);
    run("1.0.0");
    EXPECT_TRUE(popups().isEmpty());
    EXPECT_TRUE(stored().is_null());
    EXPECT_TRUE(console.lines().contains(QString::fromUtf8(GetParam().console))) << console.lines().join('\n').toStdString();
}

// The rows fail at successive stages: the HTTP status, the XML, the choice of a Linux item, its
// version, the version's parts and the description. In badVersion, "2.x" splits into 2 and x, and
// x is not a number. In noDescription, 2.0.0 is newer than the running 1.0.0, yet without a
// description it is not offered.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateCheckFailures,
    testing::Values(QuietFailure{"notFound", 404, "", "Failed to download appcast: 404"},
                    QuietFailure{"notXml", 200, "<html><body>Bad gateway", "Error checking update: The update feed is not valid XML: "
                                                                            "Premature end of document."},
                    QuietFailure{"noRelease", 200, "<rss><item><enclosure sparkle:os=\"macos\" url=\"x\"/></item></rss>",
                                 "Error checking update: No Linux updates found"},
                    QuietFailure{"noVersion", 200, "<rss><item><enclosure sparkle:os=\"linux\" url=\"x\"/></item></rss>",
                                 "Invalid appcast entry"},
                    QuietFailure{"badVersion", 200, feedWith("2.x"), "Error checking update: Invalid version part \"x\" in \"2.x\""},
                    QuietFailure{"noDescription", 200, feedWith("2.0.0", nullptr),
                                 "Error checking update: The release has no description"}),
    [](const auto &info) { return std::string(info.param.name); });

// The server keeps sending small pieces, so the connection is never silent and a limit on idle
// time alone would not end it. The limit on the whole request has to.
TEST_F(UpdateCheckFlow, AFeedThatKeepsTricklingEndsAtTheTimeLimit)
{
    // Made before the check starts, so that the time limit is counted on this clock and passes
    // without real waiting.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    fixture.transport.server.route("GET", "/updates/appcast.xml", ScriptedReply::trickle(20ms));
    start("1.0.0");
    // The request must have arrived and the pending work must be done before the clock moves.
    // Advancing earlier could pass the limit before its timer was set, and the check would then
    // not end.
    ASSERT_TRUE(fixture.transport.server.waitForRequests(1));
    ASSERT_TRUE(runUntilIdle());
    clock.advance(HttpTransport::kTimeLimit);
    ASSERT_TRUE(oz::test::waitUntil([&] { return !session->read(updateCheckProvider).checking; }));
    EXPECT_TRUE(popups().isEmpty());
    EXPECT_TRUE(console.lines().contains(QStringLiteral("Error checking update: ") + QString::fromUtf8(HttpTransport::kTimeLimitPassed)))
        << console.lines().join('\n').toStdString();
}

// A settings file without the server address must end the check quietly: no request, no dialog and
// no error line. A working feed with a newer release is still served, so a request made by mistake
// would show in the count.
TEST_F(UpdateCheckFlow, WithoutAServerAddressNothingIsAsked)
{
    QTemporaryDir assets;
    QFile env(assets.filePath(QStringLiteral(".env")));
    ASSERT_TRUE(env.open(QIODevice::WriteOnly));
    env.write("OTHER=1\n");
    // Closing writes out the buffered text; loading the file before that could read it empty.
    env.close();
    DotEnv::load(env.fileName());
    serveFeed(feedWith("2.0.0"));
    run("1.0.0");
    EXPECT_EQ(fixture.transport.server.requestCount(), 0);
    EXPECT_TRUE(popups().isEmpty());
    EXPECT_TRUE(console.linesStartingWith("Error checking update").isEmpty());
}

} // namespace
} // namespace oz::test

namespace oz::test {
namespace {

// An offer with an empty list of notes still needs its heading and its download button, and must
// not leave an empty note row behind.
TEST(UpdateOfferSheet, WithoutNotesShowsTheHeadingAndButtonsInTheDarkLook)
{
    UpdateFixture fixture;
    const ScreenTheme dark{.isDark = [] { return true; }};
    auto *sheet = new UpdateVersionDialogContent({.currentVersion = QStringLiteral("1.0.0"), .newVersion = QStringLiteral("1.1.0")}, {},
                                                 {}, dark);
    (void)fixture.navigator->showDialog(sheet);
    ASSERT_TRUE(waitForAnimationsToEnd(*sheet));
    EXPECT_TRUE(sheet->findChild<QLabel *>(QStringLiteral("notesHeading"))->isVisible());
    EXPECT_TRUE(sheet->findChildren<QWidget *>(QStringLiteral("releaseNote")).isEmpty());
    EXPECT_TRUE(sheet->findChild<QAbstractButton *>(QStringLiteral("downloadButton"))->isVisible());
    snapshot(&fixture.window, QStringLiteral("self_update/offer_sheet_dark_without_notes"));
}

// The first note has an empty title and the second a full one, so both forms of a row are compared
// in one sheet.
TEST(UpdateOfferSheet, ANoteWithoutATitleStartsWithItsText)
{
    UpdateFixture fixture;
    auto *sheet = new UpdateVersionDialogContent({.currentVersion = QStringLiteral("1.0.0"), .newVersion = QStringLiteral("1.1.0")},
                                                 {{.icon = std::nullopt, .title = QString(), .subtitle = QStringLiteral("Quicker start")},
                                                  {.icon = std::nullopt, .title = QStringLiteral("Stock alerts"), .subtitle = QStringLiteral("By mail")}},
                                                 {}, ScreenTheme{});
    (void)fixture.navigator->showDialog(sheet);
    ASSERT_TRUE(waitForAnimationsToEnd(*sheet));
    const QList<QWidget *> rows = sheet->findChildren<QWidget *>(QStringLiteral("releaseNote"));
    ASSERT_EQ(rows.size(), 2);
    // The title label must not exist at all. An empty label would still take up a line and push
    // the text down, which the position check below would notice.
    EXPECT_EQ(rows[0]->findChild<QLabel *>(QStringLiteral("noteTitle")), nullptr);
    const auto *plain = rows[0]->findChild<QLabel *>(QStringLiteral("noteSubtitle"));
    ASSERT_TRUE(plain);
    EXPECT_LE(plain->y(), 2) << "no empty line above the text";
    ASSERT_TRUE(rows[1]->findChild<QLabel *>(QStringLiteral("noteTitle")));
    EXPECT_EQ(rows[1]->findChild<QLabel *>(QStringLiteral("noteTitle"))->text(), "Stock alerts");
}

} // namespace
} // namespace oz::test
