/*
 * Takes snapshots of the tax parts on their own, outside the tax screen: returns in different
 * states, the dialogs opened from them, and the tax code list with its dialog. One test runs the
 * whole series twice, in the light and then the dark look. Each step shows a page, waits until its
 * content or dialog is there, shoots, closes what it opened and pops the page, so the next step
 * starts from a clear navigator.
 */
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/tax/file_dialog.h"
#include "accounting/src/ui/screens/tax/pay_return_dialog.h"
#include "accounting/src/ui/screens/tax/return_view.h"
#include "accounting/src/ui/screens/tax/tax_code_dialog.h"
#include "accounting/src/ui/screens/tax/tax_code_list.h"
#include "tests/app/accounting/ui/screens/tax/tax_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::accounting::tax_test {
namespace {

class TaxSnapshotsTest : public TaxFixture
{
protected:
    void shoot(const QString &name, bool dark, int width)
    {
        oz::test::runUntilIdle();
        const QString path = QStringLiteral("accounting/tax/") + name + QLatin1Char('_') + QString::number(width) +
                             (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_FALSE(oz::test::snapshot(&navigator, path).isEmpty());
    }

    // Does nothing to close when no dialog is up, and otherwise waits until it is really gone, so
    // that the next search for a dialog cannot find the old one. A failed ASSERT here ends only
    // this helper, not the test that called it.
    void closeDialog()
    {
        if (ModalShell *dialog = shownDialog())
            closeAcDialog(dialog);
        ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000));
    }

    ReturnView *showReturn(const TaxPeriod &period, int width)
    {
        auto *view = new ReturnView(container.ref(), period, settings);
        show(view, width);
        // This is an EXPECT because ASSERT needs a function that returns nothing. After a timeout
        // the failure is recorded and the view is still returned.
        EXPECT_TRUE(oz::test::waitUntil([view] { return view->async()->shown() == AcAsync::Shown::content; }, 5000));
        return view;
    }
};

TEST_F(TaxSnapshotsTest, TheReturnTheDialogsAndTheCodesInBothLooks)
{
    TaxCode standard;
    standard.id = QStringLiteral("tc-sr");
    standard.code = QStringLiteral("SR");
    standard.name = QStringLiteral("Standard rated 5%");
    standard.rate = 5;
    standard.isActive = true;
    standard.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    // The other two codes start as copies of the standard one, so only the fields set below
    // differ. Together they cover a whole rate, a zero rate in the exempt category, and a
    // fractional rate on an inactive code.
    TaxCode archived = standard;
    archived.id = QStringLiteral("tc-old");
    archived.code = QStringLiteral("S12");
    archived.name = QStringLiteral("Old rate 12.5%");
    archived.rate = 12.5;
    archived.isActive = false;
    TaxCode exempt = standard;
    exempt.id = QStringLiteral("tc-ex");
    exempt.code = QStringLiteral("EX");
    exempt.name = QStringLiteral("Exempt financial services");
    exempt.rate = 0;
    exempt.category = TaxCategory::exempt;
    books.answer(QStringLiteral("chart.taxCodes"), rowsJson(std::vector{standard, exempt, archived}));

    for (const bool dark : {false, true}) {
        // The look has to be in place before the widgets are built, and it lasts for one pass of
        // the loop.
        oz::test::PlatformLookScope scope(dark);

        ReturnView *filed = showReturn(filedQuarter(110000), 1280);
        shoot(QStringLiteral("filed_changed"), dark, 1280);
        // The same action button follows the return's state: on a filed return it opens the
        // payment dialog, and on an ended one, further down, the filing dialog.
        kit_test::click(filed->findChild<RoleButton *>(QStringLiteral("returnAction")));
        ASSERT_NE(waitForDialog<PayReturnDialog>(), nullptr);
        shoot(QStringLiteral("pay_dialog"), dark, 1280);
        closeDialog();
        navigator.pop();

        ReturnView *ended = showReturn(endedQuarter(), 1280);
        kit_test::click(ended->findChild<RoleButton *>(QStringLiteral("returnAction")));
        ASSERT_NE(waitForDialog<FileDialog>(), nullptr);
        shoot(QStringLiteral("file_dialog"), dark, 1280);
        closeDialog();
        navigator.pop();

        ReturnView *open = showReturn(openPeriod(), 1280);
        kit_test::click(open->findChild<RoleButton *>(QStringLiteral("returnToggleTransactions")));
        ASSERT_NE(waitForChild<QWidget>(open, QStringLiteral("returnTransactions")), nullptr);
        shoot(QStringLiteral("open_period"), dark, 1280);
        navigator.pop();

        showReturn(endedQuarter(), 390);
        shoot(QStringLiteral("boxes_phone"), dark, 390);
        navigator.pop();

        auto *codes = new TaxCodeList(container.ref());
        show(codes, 1280);
        // Three rows means that the inactive code is listed too, next to the two active ones.
        ASSERT_TRUE(oz::test::waitUntil([codes] { return codes->table()->rows().size() == 3; }, 5000));
        shoot(QStringLiteral("codes"), dark, 1280);
        showTaxCodeDialog(codes, archived);
        ASSERT_NE(waitForDialog<TaxCodeDialog>(), nullptr);
        shoot(QStringLiteral("code_dialog"), dark, 1280);
        closeDialog();
        navigator.pop();
    }
}

} // namespace
} // namespace oz::accounting::tax_test
