/*
 * Takes pictures of the chart of accounts, the dialog of a system account and a ledger with its
 * voided lines. Each picture is taken in the light and the dark look and at two widths, which
 * makes twelve. A round pushes the chart, opens and closes the dialog over it, pushes the ledger
 * on top and pops both, so that the next round starts from the root page again.
 */
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/screens/accounts/account_dialog.h"
#include "accounting/src/ui/screens/accounts/account_ledger_screen.h"
#include "accounting/src/ui/screens/accounts/chart_of_accounts_screen.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "tests/app/accounting/ui/screens/accounts/accounts_fixture.h"
#include "tests/app/accounting/ui/screens/accounts/ledger_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::accounting::test {
namespace {

class AccountsSnapshotsTest : public AccountsPageTest
{
protected:
    // Lets pending events finish before the picture is taken. The name carries width and look, as
    // in accounting/accounts/chart_1280_light, so the rounds do not overwrite each other.
    void shoot(const QString &name, bool dark, int width)
    {
        oz::test::runUntilIdle();
        const QString path = QStringLiteral("accounting/accounts/") + name + QLatin1Char('_') + QString::number(width) +
                             (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_FALSE(oz::test::snapshot(&navigator, path).isEmpty());
    }
};

TEST_F(AccountsSnapshotsTest, TheChartItsDialogAndALedgerInBothLooksAndWidths)
{
    books.answer(QStringLiteral("reports.accountLedger"), ledgerResult(kLedgerCash, kLedgerRows));
    // Built by hand to match the a-ar record of the fixture's chart, since the dialog is handed an
    // account and not an id.
    Account receivable;
    receivable.id = QStringLiteral("a-ar");
    receivable.code = QStringLiteral("AR-100");
    receivable.name = QStringLiteral("Trade debtors");
    receivable.type = AccountType::asset;
    receivable.subtype = AccountSubtype::receivable;
    receivable.systemRole = SystemAccountRole::arControl;
    receivable.isActive = true;

    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope scope(dark);
        for (const int width : {1280, 390}) {
            SCOPED_TRACE(width);
            navigator.resize(width, width == 1280 ? 720 : 844);

            auto *chart = new ChartOfAccountsScreen(container.ref());
            navigator.push(chart, QStringLiteral("chart"));
            // Five rows are the six accounts of the chart less the archived one.
            ASSERT_TRUE(oz::test::waitUntil([chart] { return chart->table()->rows().size() == 5; }, 5000));
            shoot(QStringLiteral("chart"), dark, width);

            showAccountDialog(chart, receivable);
            ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<AccountDialog *>() != nullptr; }, 5000));
            shoot(QStringLiteral("system_account_dialog"), dark, width);
            closeAcDialog(navigator.overlay()->findChild<AccountDialog *>()->dialog());
            // The dialog has to be gone from the overlay first, or it would cover the ledger in
            // the next picture.
            ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<AccountDialog *>() == nullptr; }, 5000));

            auto *ledger = new AccountLedgerScreen(container.ref(), QStringLiteral("a-cash"));
            navigator.push(ledger, QStringLiteral("ledger"));
            ASSERT_TRUE(oz::test::waitUntil([ledger] { return ledger->body()->shown() == AcAsync::Shown::content; }, 5000));
            ledger->setShowVoided(true);
            shoot(QStringLiteral("ledger_voided"), dark, width);
            // The ledger lies on top, so the first pop takes it and the second takes the chart.
            navigator.pop();
            oz::test::runUntilIdle();
            navigator.pop();
            oz::test::runUntilIdle();
        }
    }
}

} // namespace
} // namespace oz::accounting::test
