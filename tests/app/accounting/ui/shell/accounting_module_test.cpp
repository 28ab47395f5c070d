/*
 * Tests the accounting page as a whole: which open module takes a scanned bill, when its
 * connection to the books ends, and what its root shows while the settings load, fail, or say that
 * the books are not set up. BooksPeer plays the other side: a test scripts the reply to
 * settings.load first, then makes the module with a session from the peer and checks or awaits the
 * expected state. Modules are made directly, or pushed on a navigator where leaving the page or
 * switching it in place matters.
 */
#include "accounting/src/ui/shell/accounting_module.h"

#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/screens/setup/setup_screen.h"
#include "accounting/src/ui/shell/accounting_shell.h"
#include "tests/app/accounting/ui/books_peer.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using test::BooksPeer;
using test::settingsResult;

const QString kSettingsLoad = QStringLiteral("settings.load");

// Scans made here differ by reference alone, so comparing with scanOf("B-2") tells which scan a
// module holds.
BillScan scanOf(const QString &reference)
{
    BillScan scan;
    scan.issueDate = QDate(2025, 3, 1);
    scan.reference = reference;
    return scan;
}

class AccountingModuleTest : public testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running against a peer that did not start.
    void SetUp() override { ASSERT_TRUE(books.started()) << books.error().toStdString(); }

    // The module on the window's navigator, as the production side pushes it.
    AccountingModule *push(const AccountingSession &session, std::optional<BillScan> scan = std::nullopt)
    {
        auto *module = new AccountingModule(session, std::move(scan));
        navigator.push(module, QStringLiteral("/accounting"));
        return module;
    }

    // Members are destroyed in reverse order, so the navigator and the modules on it go before the
    // key it was given and the peer they talk to.
    BooksPeer books;
    tk::NavigatorKey key;
    // The tests push ready-made widgets and open nothing by route name, so the route builder can
    // answer null.
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
};

TEST_F(AccountingModuleTest, TheOpenModuleSlotNamesTheNewerModuleUntilItGoes)
{
    books.answer(kSettingsLoad, settingsResult(true));
    // Held by unique_ptr so that the test decides the order in which the two go. Both have the
    // same organization, which leaves the order of opening to decide between them.
    auto older = std::make_unique<AccountingModule>(books.session());
    auto newer = std::make_unique<AccountingModule>(books.session());
    EXPECT_TRUE(AccountingModule::reviewInOpenModule(QStringLiteral("org-1"), scanOf("B-1")));
    EXPECT_EQ(newer->container().read(pendingScanProvider), scanOf("B-1"));
    EXPECT_EQ(older->container().read(pendingScanProvider), std::nullopt);
    // The older module goes first on purpose: its end must not empty a slot that by now names the
    // newer one.
    older.reset();
    EXPECT_TRUE(AccountingModule::reviewInOpenModule(QStringLiteral("org-1"), scanOf("B-2")))
        << "the older module no longer held the slot";
    EXPECT_EQ(newer->container().read(pendingScanProvider), scanOf("B-2"));
    newer.reset();
    EXPECT_FALSE(AccountingModule::reviewInOpenModule(QStringLiteral("org-1"), scanOf("B-3"))) << "no module is open";
}

TEST_F(AccountingModuleTest, AScanGoesOnlyToTheOpenModuleOfItsOrganization)
{
    books.answer(kSettingsLoad, settingsResult(true));
    AccountingModule module(books.session(QStringLiteral("org-1")));
    // Reads the provider afresh at each call, so one name serves for the state before and after a
    // scan.
    const auto &pending = [&] { return module.container().read(pendingScanProvider); };
    EXPECT_EQ(pending(), std::nullopt);

    EXPECT_FALSE(AccountingModule::reviewInOpenModule(QStringLiteral("other-org"), scanOf("B-1")));
    EXPECT_EQ(pending(), std::nullopt) << "a foreign scan changes nothing";

    EXPECT_TRUE(AccountingModule::reviewInOpenModule(QStringLiteral("org-1"), scanOf("B-2")));
    EXPECT_EQ(pending(), scanOf("B-2"));
}

TEST_F(AccountingModuleTest, AModuleOpenedWithAScanKeepsItPending)
{
    books.answer(kSettingsLoad, settingsResult(false));
    AccountingModule module(books.session(), scanOf("B-7"));
    // Read right after construction with no wait, so the scan has to be in the provider by the
    // time the constructor returns.
    EXPECT_EQ(module.container().read(pendingScanProvider), scanOf("B-7"));
}

TEST_F(AccountingModuleTest, PoppingTheModuleDisconnectsItsBooks)
{
    books.answer(kSettingsLoad, settingsResult(true));
    // A page underneath, so that popping the module leaves the navigator with one.
    navigator.push(new QWidget, QStringLiteral("/desktop"));
    push(books.session());
    // The connection must be up before the pop, or there would be nothing to disconnect.
    ASSERT_TRUE(oz::test::waitUntil([&] { return books.connections() == 1; }, 5000));
    EXPECT_EQ(books.disconnects(), 0);

    navigator.pop();
    EXPECT_TRUE(books.waitForDisconnects(1));
    EXPECT_FALSE(AccountingModule::reviewInOpenModule(QStringLiteral("org-1"), scanOf("B-1"))) << "the popped module is gone";
}

TEST_F(AccountingModuleTest, SettingsShowTheSpinnerThenTheirRefusalInTheBanner)
{
    // The reply is held back, so the module stays in its loading state and the spinner can be
    // checked without a race.
    books.hold(kSettingsLoad);
    AccountingModule loading(books.session());
    loading.resize(1280, 720);
    EXPECT_EQ(loading.root()->shown(), AcAsync::Shown::spinner);
    oz::test::snapshot(&loading, QStringLiteral("accounting/module_loading"));

    // The first module is still alive and waiting when the refusal is scripted; a second one is
    // made to meet it.
    books.refuse(kSettingsLoad, "Books are not available for this organization.");
    AccountingModule refused(books.session());
    refused.resize(1280, 720);
    ASSERT_TRUE(oz::test::waitUntil([&] { return refused.root()->shown() == AcAsync::Shown::error; }, 5000));
    EXPECT_EQ(refused.root()->errorMessage(), "Books are not available for this organization.");
    oz::test::snapshot(&refused, QStringLiteral("accounting/module_settings_error"));
}

TEST_F(AccountingModuleTest, SettingsThatFailToLoadOfferATryAgainAndTheWayBack)
{
    struct Row {
        const char *name;
        oz::test::ScriptedReply reply;
    };
    // Three replies that hold no usable settings: a null result under status 200, a status 500,
    // and a web page in place of JSON. Each has to end in the error state with some message.
    const Row rows[] = {
        {"null_result", oz::test::ScriptedReply::json(200, R"({"result":null})")},
        {"server_fault", oz::test::ScriptedReply::json(500, R"({"error":"boom"})")},
        {"html_page", oz::test::ScriptedReply{.status = 200, .body = "<html><body>Proxy login</body></html>",
                                              .headers = {{"Content-Type", "text/html"}}}},
    };
    navigator.resize(1280, 720);
    // With this page alone the depth is 1, so a later depth of 1 means that the module has been
    // left.
    navigator.push(new QWidget, QStringLiteral("/desktop"));
    // Scripts the bad reply before the push, as the module asks for its settings on its own. The
    // checks are EXPECT because ASSERT returns without a value and does not compile in a function
    // that returns a pointer.
    const auto failedModule = [&](const oz::test::ScriptedReply &reply) -> AccountingModule * {
        books.script(kSettingsLoad, reply);
        AccountingModule *module = push(books.session());
        EXPECT_TRUE(oz::test::waitUntil([&] { return module->root()->shown() == AcAsync::Shown::error; }, 5000));
        EXPECT_FALSE(module->root()->errorMessage().isEmpty());
        return module;
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        AccountingModule *module = failedModule(row.reply);
        auto *back = module->findChild<QAbstractButton *>(QStringLiteral("acModuleBack"));
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->isVisibleTo(module));
        QTest::mouseClick(back, Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([&] { return navigator.depth() == 1; }, 5000)) << "back to the workspace";

        // The first module was left by the back button, so the retry is tried on a new one that
        // fails in the same way.
        module = failedModule(row.reply);
        auto *retry = module->findChild<QAbstractButton *>(QStringLiteral("acModuleRetry"));
        ASSERT_TRUE(retry);
        EXPECT_TRUE(retry->isVisibleTo(module));
        // The good answer has to be in place before the click, or the retry would meet the failing
        // reply again.
        books.answer(kSettingsLoad, settingsResult(false));
        QTest::mouseClick(retry, Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([&] { return module->root()->shown() == AcAsync::Shown::content; }, 5000))
            << "the retry loads the settings again";
        // The answer says that setup is not complete, so the content is the setup page and not the
        // shell.
        EXPECT_TRUE(qobject_cast<SetupScreen *>(module->root()->content()));
        EXPECT_FALSE(retry->isVisibleTo(module));
        // Back to depth 1, so that the next row starts from the same stack.
        navigator.pop();
        ASSERT_TRUE(oz::test::waitUntil([&] { return navigator.depth() == 1; }, 5000));
    }
}

TEST_F(AccountingModuleTest, BooksNotSetUpShowTheSetupPageUntilAChangeSetsThemUp)
{
    books.answer(kSettingsLoad, settingsResult(false));
    AccountingModule *module = push(books.session());
    ASSERT_TRUE(oz::test::waitUntil([&] { return module->root()->shown() == AcAsync::Shown::content; }, 5000));
    EXPECT_TRUE(qobject_cast<SetupScreen *>(module->root()->content()));
    // The change notice travels over this connection, so it has to be up before the notice is
    // sent.
    ASSERT_TRUE(oz::test::waitUntil([&] { return books.connections() == 1; }, 5000));

    // The new answer comes before the notice: the module reacts to the notice by loading again,
    // and in the other order it could load the old answer.
    books.answer(kSettingsLoad, settingsResult(true));
    ASSERT_TRUE(books.emitChanged({QStringLiteral("settings")}));
    // The content is fetched anew at each poll, because the shell takes the place of the setup
    // page.
    ASSERT_TRUE(oz::test::waitUntil([&] { return qobject_cast<AccountingShell *>(module->root()->content()) != nullptr; }, 5000));
    EXPECT_EQ(navigator.currentPage(), module) << "the same page switched in place";
    EXPECT_EQ(navigator.depth(), 1);
}

} // namespace
} // namespace oz::accounting
