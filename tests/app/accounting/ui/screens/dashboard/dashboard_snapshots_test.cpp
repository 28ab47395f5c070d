/*
 * Takes snapshots of the dashboard screen in light and dark looks, at desktop and phone widths. A
 * test scripts documents and book answers first, then hands a name and width to shootBoth, which
 * opens the screen once per look, lets shoot take the pictures and deletes the module. The
 * scripting has to come before the opening, since the screen is built inside shootBoth. Picture
 * paths carry name, width and look, so runs that share a name stay apart as long as their widths
 * differ.
 */
#include "accounting/src/data/schema/product.h"
#include "tests/app/accounting/ui/screens/dashboard/dashboard_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"

#include <QScrollArea>

namespace oz::accounting::dashboard_test {
namespace {

class DashboardSnapshotsTest : public DashboardFixture
{
protected:
    // Takes two pictures: the module at its opened size, then the same module stretched to the
    // height of the scrolled content. For "items" at 1280 in light the paths are
    // accounting/dashboard/items_1280_light and the same with _page. A failed ASSERT leaves only
    // this method, so shootBoth still deletes the module.
    void shoot(const QString &name, bool dark, int width)
    {
        oz::test::runUntilIdle();
        const QString path = QStringLiteral("accounting/dashboard/") + name + QLatin1Char('_') + QString::number(width) +
                             (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_FALSE(oz::test::snapshot(module, path).isEmpty());
        // And the whole page, in a window as tall as it is.
        const auto *scroll = screen->findChild<QScrollArea *>(QStringLiteral("dashboardScroll"));
        ASSERT_TRUE(scroll && scroll->widget());
        const QSize shown = module->size();
        module->resize(shown.width(), scroll->widget()->height());
        // The resize has to settle before the second picture, or it could show the old layout.
        oz::test::runUntilIdle();
        EXPECT_FALSE(oz::test::snapshot(module, path + QStringLiteral("_page")).isEmpty());
        module->resize(shown);
    }

    // A busy month: overdue invoices, bills due, a return to file, low stock, drafts and a log.
    void serveBusyBooks()
    {
        salesDocuments = {dueDocument("inv-1", DocumentKind::invoice, 1250000, -12), dueDocument("inv-2", DocumentKind::invoice, 480000, -1),
                          dueDocument("inv-3", DocumentKind::invoice, 2200000, 14),
                          documents_test::document("d1", DocumentKind::invoice, DocumentStatus::draft, 65000)};
        purchaseDocuments = {dueDocument("bill-1", DocumentKind::bill, 310000, -3), dueDocument("bill-2", DocumentKind::bill, 94000, 4)};
        Product vinyl;
        vinyl.id = QStringLiteral("p1");
        vinyl.sku = QStringLiteral("VIN-GL-1370");
        vinyl.name = QStringLiteral("Gloss vinyl 1370 mm");
        vinyl.unit = QStringLiteral("m²");
        vinyl.kind = ProductKind::stock;
        // Low stock comes from 12.5 on hand against this level of 50. The on-hand answer is keyed
        // by product id, so its "p1" must match vinyl.id.
        vinyl.reorderLevel = 50;
        vinyl.isActive = true;
        vinyl.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
        books.answer(QStringLiteral("inventory.products"), rowsJson(std::vector{vinyl}));
        books.answer(QStringLiteral("inventory.onHandByProduct"), R"({"p1":12.5})");
        books.answer(QStringLiteral("tax.periods"),
                     tax_test::periodsJson({TaxPeriod{.span = DateSpan(QDate(2026, 4, 1), QDate(2026, 6, 30)), .dueDate = QDate(2026, 7, 28)},
                                            TaxPeriod{.span = DateSpan(QDate(2026, 1, 1), QDate(2026, 3, 31)), .dueDate = QDate(2026, 5, 28)}}));
        books.answer(QStringLiteral("audit.list"),
                     rowsJson(std::vector{auditEvent(4, QDateTime(kToday, QTime(9, 5)), "Posted invoice INV-2 to Gulf Print Co", "Dana Reyes"),
                                          auditEvent(3, QDateTime(kToday.addDays(-1), QTime(17, 40)),
                                                     "Recorded a payment of AED 1,200.00 against bill BILL-7 from Sahara Substrates Trading LLC",
                                                     "Sam Okafor"),
                                          auditEvent(2, QDateTime(QDate(2026, 3, 7), QTime(8, 0)), "Locked the books to 31/03/2026", std::nullopt)}));
    }

    void shootBoth(const QString &name, int width)
    {
        for (const bool dark : {false, true}) {
            // The look is set before open, so the screen is built under it, and the scope ends
            // after the delete below.
            oz::test::PlatformLookScope scope(dark);
            // The second argument is false only for "loading", whose test holds back the answers.
            open(width, name != QStringLiteral("loading"));
            shoot(name, dark, width);
            delete module;
            module = nullptr;
            oz::test::runUntilIdle();
        }
    }
};

TEST_F(DashboardSnapshotsTest, WithItems)
{
    serveBusyBooks();
    shootBoth(QStringLiteral("items"), 1280);
}

TEST_F(DashboardSnapshotsTest, AllClear)
{
    salesDocuments = {dueDocument("inv-3", DocumentKind::invoice, 2200000, 14)};
    shootBoth(QStringLiteral("all_clear"), 1280);
}

TEST_F(DashboardSnapshotsTest, WhileLoading)
{
    holdSales = true;
    holdPurchases = true;
    books.hold(QStringLiteral("reports.profitAndLoss"));
    books.hold(QStringLiteral("reports.monthlyIncomeExpense"));
    books.hold(QStringLiteral("reports.movements"));
    shootBoth(QStringLiteral("loading"), 1280);
}

TEST_F(DashboardSnapshotsTest, StackedOnAPhone)
{
    serveBusyBooks();
    // Same name as WithItems; the 390 in the path keeps the pictures apart.
    shootBoth(QStringLiteral("items"), 390);
}

} // namespace
} // namespace oz::accounting::dashboard_test
