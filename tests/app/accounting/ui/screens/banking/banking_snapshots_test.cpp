/*
 * Takes pictures of the banking page, its two dialogs and the reconciliation page, in the light
 * and dark look and at a wide and a narrow width. One navigator serves all of them: each page is
 * pushed, photographed and popped before the next. Five pictures for each of the four combinations
 * make twenty.
 */
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/screens/banking/bank_register.h"
#include "accounting/src/ui/screens/banking/banking_screen.h"
#include "accounting/src/ui/screens/banking/new_bank_account_dialog.h"
#include "accounting/src/ui/screens/banking/reconcile_screen.h"
#include "accounting/src/ui/screens/banking/transfer_dialog.h"
#include "tests/app/accounting/ui/screens/banking/banking_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::accounting::test {
namespace {

class BankingSnapshotsTest : public BankingPageTest
{
protected:
    // The name, width and look make up the path, as in accounting/banking/banking_1280_light, so
    // no two shots share a file.
    void shoot(const QString &name, bool dark, int width)
    {
        // Pending layout and painting must be done first, or the picture could catch a
        // half-finished page.
        oz::test::runUntilIdle();
        const QString path = QStringLiteral("accounting/banking/") + name + QLatin1Char('_') + QString::number(width) +
                             (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_FALSE(oz::test::snapshot(&navigator, path).isEmpty());
    }

    // Waits for the dialog, photographs it and closes it. The last wait matters: a dialog still in
    // the overlay would show in the next picture.
    template <typename Dialog>
    void shootDialog(const QString &name, bool dark, int width)
    {
        ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<Dialog *>() != nullptr; }, 5000));
        shoot(name, dark, width);
        closeAcDialog(navigator.overlay()->findChild<Dialog *>()->dialog());
        ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<Dialog *>() == nullptr; }, 5000));
    }
};

TEST_F(BankingSnapshotsTest, ThePageItsDialogsAndReconciliationInBothLooksAndWidths)
{
    books.answer(QStringLiteral("banking.reconciledBalance"), "50000");
    books.answer(QStringLiteral("banking.reconciliations"),
                 R"([{"id":"r1","accountId":"a-bank","statementDate":20250228,"statementBalanceMinor":50000,"completedAt":20250301}])");
    // Three lines, of which l1 and l2 get ticked below while l3 stays open, so both row states are
    // in the picture.
    books.answer(QStringLiteral("banking.unreconciledLines"),
                 reconcileLines({reconcileLine("l1", 12000, 0), reconcileLine("l2", 0, 2000), reconcileLine("l3", 999, 0)}));
    for (const bool dark : {false, true}) {
        // Lives for the whole pass, so both widths are shot in the same look.
        oz::test::PlatformLookScope scope(dark);
        for (const int width : {1280, 390}) {
            SCOPED_TRACE(width);
            navigator.resize(width, width == 1280 ? 720 : 844);
            auto *screen = new BankingScreen(container.ref());
            navigator.push(screen, QStringLiteral("banking"));
            // The register's rows come in a later reply; without this wait the picture could show
            // an empty table.
            ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->shownRegister() && screen->shownRegister()->table()->rows().size() == 3; }, 5000));
            shoot(QStringLiteral("banking"), dark, width);
            screen->addAccountButton()->click();
            shootDialog<NewBankAccountDialog>(QStringLiteral("new_account_dialog"), dark, width);
            screen->transferButton()->click();
            shootDialog<TransferDialog>(QStringLiteral("transfer_dialog"), dark, width);
            navigator.pop();

            auto *reconcile = new ReconcileScreen(container.ref(), QStringLiteral("a-bank"));
            navigator.push(reconcile, QStringLiteral("reconcile"));
            ASSERT_TRUE(oz::test::waitUntil([reconcile] { return reconcile->lines().size() == 3; }, 5000));
            // With l1 ticked the cleared balance is 50000 + 12000 = 62000 and no closing balance
            // has been entered, so the page cannot finish.
            reconcile->toggle(QStringLiteral("l1"));
            shoot(QStringLiteral("reconcile_not_ready"), dark, width);
            // Taking off l2's 2000 gives 60000, which the closing balance of 600.00 matches.
            reconcile->toggle(QStringLiteral("l2"));
            reconcile->setClosingBalance(QStringLiteral("600.00"));
            shoot(QStringLiteral("reconcile_ready"), dark, width);
            navigator.pop();
            // Run what the pop left pending before the next round resizes the navigator.
            oz::test::runUntilIdle();
        }
    }
}

} // namespace
} // namespace oz::accounting::test
