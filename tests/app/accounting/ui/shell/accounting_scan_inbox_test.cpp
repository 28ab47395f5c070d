/*
 * Tests the desktop widget that keeps its own connection to the books to receive bills scanned on
 * a phone. A scan sent by the peer travels over that connection and opens a dialog in the
 * navigator's overlay. From there it is dismissed, or handed to a module that holds it in
 * pendingScanProvider; a payload that can't be read ends as a toast instead. The fixture starts
 * the inbox without a session, so a test has to set one and wait until the peer counts the
 * connection before it emits a scan.
 */
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/services/books.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/shell/accounting_module.h"
#include "accounting/src/ui/shell/accounting_scan_inbox.h"
#include "accounting/src/ui/shell/scan_received_dialog.h"
#include "components/toast/toast_manager.h"
#include "tests/app/accounting/ui/books_peer.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/overlay.h>

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// A relayed scan of `pages` pages, with or without the supplier and number read.
tk::Json relayedScan(int pages, bool supplierRead)
{
    tk::Json files = tk::Json::array();
    // The pages differ in name alone; their number is what the tests look at.
    for (int page = 1; page <= pages; ++page)
        files.push_back({{"name", "Page " + std::to_string(page)}, {"mimeType", "image/jpeg"}, {"data", "/9g="}});
    // A well-formed reading that found no supplier, reference or total: the three are null, not
    // absent. The flag below fills them together.
    tk::Json result = tk::Json::parse(
        R"({"documentType":"bill","currency":"AED","draft":{"contactId":null,"issueDate":"2026-03-03","dueDate":null,)"
        R"("reference":null,"taxInclusive":false,"lines":[]},"supplier":{"name":null},"printed":{"totalMinor":null},)"
        R"("checks":[],"confidence":"high","attempts":1})");
    if (supplierRead) {
        result["supplier"]["name"] = "Roll Supplies";
        result["draft"]["reference"] = "SUP-4471";
        result["printed"]["totalMinor"] = 12700;
    }
    return {{"files", files}, {"result", result}};
}

class AccountingScanInboxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(books.started()) << books.error().toStdString();
        // Starts with no session, so nothing connects until a test gives it one.
        inbox = new AccountingScanInbox(std::nullopt, new QWidget);
        navigator.push(inbox, QStringLiteral("/desktop"));
        navigator.resize(1280, 720);
        navigator.show();
    }

    void TearDown() override
    {
        // The toast manager is one for the process, so a toast left by one test could be found by
        // the next. The event loop then runs until idle to let the clearing finish.
        ToastManager::instance().clear();
        oz::test::runUntilIdle();
    }

    [[nodiscard]] ModalShell *waitForDialog() const
    {
        // Polls the overlay and keeps the last dialog found. The check is EXPECT because the
        // function returns a value, so after a timeout it returns null and callers test for that
        // before they use it.
        ModalShell *found = nullptr;
        EXPECT_TRUE(oz::test::waitUntil([&] {
            const QList<ModalShell *> dialogs = navigator.overlay()->findChildren<ModalShell *>();
            found = dialogs.isEmpty() ? nullptr : dialogs.last();
            return found != nullptr;
        }, 5000));
        return found;
    }

    [[nodiscard]] static QStringList texts(const ModalShell *dialog)
    {
        // Gathers the labels at whatever depth, so checks go by what is written and not by where a
        // widget sits.
        QStringList found;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            found << label->text();
        return found;
    }

    test::BooksPeer books;
    tk::NavigatorKey key;
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    // Set in SetUp and pushed on the navigator; the fixture does not delete it itself.
    AccountingScanInbox *inbox = nullptr;
};

TEST_F(AccountingScanInboxTest, ItConnectsAsAScanInboxOnceTheSessionComesAndOnlyAgainForAnotherOrganization)
{
    // The inbox's listener of its own books: one for each connection.
    const auto listener = [this] { return inbox->findChild<QWidget *>(QStringLiteral("acScanListener")); };
    EXPECT_EQ(listener(), nullptr) << "no session, no connection";
    inbox->setSession(books.session());
    // A QPointer turns null when its widget is deleted, so the later comparison fails even if a
    // new listener were made at the same address.
    const QPointer<QWidget> first = listener();
    EXPECT_NE(first, nullptr);
    // The whole object is compared, so an extra field fails as well as a missing one.
    EXPECT_EQ(books.lastAuth(), (tk::Json{{"token", "books-token"}, {"device", "desktop"}, {"scanInbox", true}}));
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.connections() == 1; }, 5000));

    // Another user name alone does not make another session, so the connection has to stay.
    AccountingSession renamed = books.session();
    renamed.userName = QStringLiteral("Dana R.");
    inbox->setSession(renamed);
    // Gives a reconnect the time to happen if one was started; without it the checks for "no
    // change" could pass too early.
    oz::test::runUntilIdle();
    EXPECT_EQ(listener(), first) << "an equal session keeps the socket";
    EXPECT_EQ(books.disconnects(), 0);
    EXPECT_EQ(books.connections(), 1);

    // The peer's counts are totals and are not reset: the switch brings the first disconnect and
    // the second connection.
    inbox->setSession(books.session(QStringLiteral("org-2")));
    EXPECT_TRUE(books.waitForDisconnects(1));
    EXPECT_TRUE(oz::test::waitUntil([this] { return books.connections() == 2; }, 5000));

    // Taking the session away closes the second connection too and leaves no listener behind.
    inbox->setSession(std::nullopt);
    EXPECT_TRUE(books.waitForDisconnects(2));
    EXPECT_EQ(listener(), nullptr);
}

TEST_F(AccountingScanInboxTest, ARelayedScanIsOfferedWithWhatWasReadAndABadOneIsToldOf)
{
    inbox->setSession(books.session());
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.connections() == 1; }, 5000));
    // One page with nothing read, then three with everything read: two cases cover both the
    // wording of the count and the two forms of the dialog.
    for (const auto &[pages, read, subtitle] : std::vector<std::tuple<int, bool, QString>>{
             {1, false, "1 page · not saved yet"}, {3, true, "3 pages · not saved yet"}}) {
        ASSERT_TRUE(books.emitScan(relayedScan(pages, read)));
        ModalShell *dialog = waitForDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->title(), "Invoice scanned on your phone");
        EXPECT_EQ(dialog->subtitle(), subtitle);
        const QStringList shown = texts(dialog);
        // The placeholders and the total are opposites: with nothing read the placeholders appear
        // and the total's label is absent.
        EXPECT_EQ(shown.contains("Not recognised"), !read);
        EXPECT_EQ(shown.contains("–"), !read);
        EXPECT_EQ(shown.contains("Total"), read) << "the total only when it was read";
        if (read) {
            // The same open dialog is pictured in both looks, so it has to follow the change.
            // Animations are awaited, or the picture could catch it halfway.
            for (const bool dark : {false, true}) {
                oz::test::PlatformLookScope look(dark);
                oz::test::runUntilIdle();
                EXPECT_TRUE(oz::test::waitForAnimationsToEnd(navigator));
                EXPECT_FALSE(oz::test::snapshot(&navigator, QString("accounting/scan_received_") + (dark ? "dark" : "light")).isEmpty());
            }
        }
        // The dialog must be gone before the next scan, since waitForDialog looks at whatever is
        // in the overlay and could return the old one.
        dialog->findChild<RoleButton *>(QStringLiteral("scanDismiss"))->click();
        EXPECT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChildren<ModalShell *>().isEmpty(); }, 5000));
    }

    // The result is a string where a reading is an object, so the scan can't be opened.
    ASSERT_TRUE(books.emitScan({{"files", tk::Json::array()}, {"result", "not a reading"}}));
    EXPECT_TRUE(oz::test::waitUntil([] { return shownAcToast() != nullptr; }, 5000));
    EXPECT_EQ(shownAcToast()->message, "A scan from your phone couldn't be opened.");
    EXPECT_TRUE(navigator.overlay()->findChildren<ModalShell *>().isEmpty());
}

TEST_F(AccountingScanInboxTest, TheTotalIsInTheBooksCurrencyWithItsDecimals)
{
    struct Row {
        const char *name;
        const char *currency;
        int decimals;
        const char *total;
    };
    int connections = 0;
    // Both rows get the same 71300 minor units: with two decimals 71300 / 100 is 713.00, with
    // three 71300 / 1000 is 71.300. The scan itself says AED, so the currency shown has to come
    // from the settings of the books.
    for (const Row &row : {Row{"riyal", "SAR", 2, "SAR 713.00"}, Row{"three_decimals", "BHD", 3, "BHD 71.300"}}) {
        SCOPED_TRACE(row.name);
        ++connections; // each row's books are another organization's
        BookSettings settings;
        settings.setupComplete = true;
        settings.currencyCode = QString::fromLatin1(row.currency);
        settings.currencyDecimals = row.decimals;
        // Scripted before the session is set, so that the books opened for this row already answer
        // with its currency.
        books.answer(QStringLiteral("settings.load"), test::settingsResult(settings));
        inbox->setSession(books.session(QString::fromLatin1(row.name)));
        ASSERT_TRUE(oz::test::waitUntil([&] { return books.connections() == connections; }, 5000));
        tk::Json scan = relayedScan(1, true);
        scan["result"]["printed"]["totalMinor"] = 71300;
        ASSERT_TRUE(books.emitScan(scan));
        ModalShell *dialog = waitForDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(texts(dialog).contains(QString::fromLatin1(row.total))) << texts(dialog).join(" | ").toStdString();
        dialog->findChild<RoleButton *>(QStringLiteral("scanDismiss"))->click();
        ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChildren<ModalShell *>().isEmpty(); }, 5000));
    }
}

TEST_F(AccountingScanInboxTest, ReviewBillHandsTheScanToTheOpenModuleOfItsOrganizationOrOpensOne)
{
    // Books not set up yet: the module shows its setup page and keeps the scan pending.
    books.answer(QStringLiteral("settings.load"), test::settingsResult(false));
    inbox->setSession(books.session());
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.connections() == 1; }, 5000));
    // Searched afresh at each call, because modules come and go during the test.
    const auto modules = [this] { return navigator.findChildren<AccountingModule *>(); };
    // The inbox belongs to org-1 throughout. In the first turn the open module is of org-1 and has
    // to take the scan; in the second it is of org-2 and must not.
    for (const QString &openFor : {QStringLiteral("org-1"), QStringLiteral("org-2")}) {
        SCOPED_TRACE(openFor.toStdString());
        auto *open = new AccountingModule(books.session(openFor));
        navigator.push(open, QStringLiteral("/accounting"));
        ASSERT_TRUE(books.emitScan(relayedScan(2, true)));
        ModalShell *dialog = waitForDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<RoleButton *>(QStringLiteral("scanReviewBill"))->click();
        const bool sameOrganization = openFor == QStringLiteral("org-1");
        if (sameOrganization) {
            EXPECT_TRUE(oz::test::waitUntil([&] { return open->container().read(pendingScanProvider).has_value(); }, 5000));
            EXPECT_EQ(modules().size(), 1) << "no second module";
            const std::optional<BillScan> handed = open->container().read(pendingScanProvider);
            ASSERT_TRUE(handed);
            EXPECT_EQ(handed->reference, "SUP-4471");
            EXPECT_EQ(handed->pages.size(), 2u);
        } else {
            // The open module is another organization's, so a second one is pushed for the scan.
            ASSERT_TRUE(oz::test::waitUntil([&] { return modules().size() == 2; }, 5000));
            // The new module is picked as the one that is not the open one, so the order in which
            // the search returns them does not matter.
            AccountingModule *pushed = modules().last() == open ? modules().first() : modules().last();
            EXPECT_EQ(pushed->session().organizationId, "org-1");
            EXPECT_EQ(pushed->container().read(pendingScanProvider)->reference, "SUP-4471");
        }
        // Goes back to the desktop page and lets the popped modules be deleted; otherwise the next
        // turn would count them too.
        navigator.popUntilFirst();
        oz::test::runUntilIdle();
    }
}

TEST(ScanReceivedSubtitle, CountsPagesInTheirNumber)
{
    // The wording changes between 1 and 2, so these two cases stand on either side of the edge.
    EXPECT_EQ(scanReceivedSubtitle(1), "1 page · not saved yet");
    EXPECT_EQ(scanReceivedSubtitle(2), "2 pages · not saved yet");
}

} // namespace
} // namespace oz::accounting
