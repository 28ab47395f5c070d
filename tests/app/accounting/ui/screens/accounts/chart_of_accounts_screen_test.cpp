/*
 * Checks the chart of accounts: how type, archive tab and search narrow the list, what the figures
 * add up, and where a click on a row or on its edit cell leads. The tests open the screen over the
 * fixture's six accounts and read it back through its table, its figures and the navigator. The
 * row numbers and amounts they expect come from the fixture's chart and movements, so a change
 * there has to be carried over here.
 */
#include "accounting/src/ui/screens/accounts/chart_of_accounts_screen.h"

#include "accounting/src/providers/report_providers.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/screens/accounts/account_dialog.h"
#include "accounting/src/ui/screens/accounts/account_ledger_screen.h"
#include "tests/app/accounting/ui/screens/accounts/accounts_fixture.h"
#include "tests/support/wait_for.h"

#include <QListView>

namespace oz::accounting::test {
namespace {

class ChartOfAccountsScreenTest : public AccountsPageTest
{
protected:
    // The accounts and their balances load separately, so the wait asks for both. With the rows
    // alone, a test could read the figures before the movements have arrived.
    ChartOfAccountsScreen *open()
    {
        auto *screen = new ChartOfAccountsScreen(container.ref());
        (void)pushAcPage(root, screen);
        EXPECT_TRUE(oz::test::waitUntil([screen, this] {
            return !screen->table()->rows().empty() && container.ref().read(accountBalancesProvider).value() != nullptr;
        }, 5000));
        oz::test::runUntilIdle();
        return screen;
    }

    static QStringList listedCodes(const ChartOfAccountsScreen &screen)
    {
        QStringList codes;
        for (const Account &account : screen.table()->rows())
            codes.append(account.code);
        return codes;
    }

    // Joins value and note of a figure with a slash. A figure without a note ends in " / ", which
    // the expected texts have to include.
    static QStringList kpiTexts(const ChartOfAccountsScreen &screen)
    {
        QStringList texts;
        for (const auto *cell : screen.figures()->cells())
            texts.append(cell->kpi().value + " / " + cell->kpi().note.value_or(QString()));
        return texts;
    }
};

TEST_F(ChartOfAccountsScreenTest, TheFiltersNarrowTheListTogether)
{
    ChartOfAccountsScreen *screen = open();
    EXPECT_EQ(listedCodes(*screen), (QStringList{"1000", "AR-100", "2500", "4000", "6100"}));
    struct Case {
        const char *name;
        std::optional<AccountType> type;
        bool archived;
        QString query;
        QStringList codes;
    };
    // The search text is lower-cased and names are compared in lower case, but codes are taken as
    // stored. So CASH becomes cash and finds Cash, while AR becomes ar and misses AR-100. The
    // digits 100 are found inside 1000, AR-100 and 6100.
    const Case cases[] = {
        {"archived assets", AccountType::asset, true, "", {"1500"}},
        {"a lower-case search misses an upper-case code but finds a name", std::nullopt, true, "ar", {"1500"}},
        {"names match whatever their case", std::nullopt, false, "CASH", {"1000"}},
        {"the search is lower-cased, so capitals find no upper-case code", std::nullopt, false, "AR", {}},
        {"codes match as stored", std::nullopt, false, "100", {"1000", "AR-100", "6100"}},
        {"liabilities", AccountType::liability, false, "", {"2500"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All three filters are set in each case, so nothing carries over from the case before.
        screen->setType(c.type);
        screen->setArchived(c.archived);
        screen->setQuery(c.query);
        EXPECT_EQ(listedCodes(*screen), c.codes);
    }
}

TEST_F(ChartOfAccountsScreenTest, TheFiguresRunOverEveryAccountAndATapFiltersByClass)
{
    ChartOfAccountsScreen *screen = open();
    // Cash 1,000.00 and the archived cars 9,000.00 make the assets; the loan is 3,000.00.
    const Money money(QStringLiteral("AED"), 2);
    // In minor units the assets are (150000 - 50000) + 900000 = 1000000, with the archived cars
    // counted in. The last figure reads 5, as the archived account is left out of that count, and
    // the one system account is AR-100.
    EXPECT_EQ(kpiTexts(*screen), (QStringList{money.compact(1000000) + " / ", money.compact(300000) + " / ",
                                              money.compact(0) + " / Excluding current-year profit", "5 / 1 system accounts"}));
    // The archive tab is switched on before the tap, so the checks below can tell that the tap
    // changes the type and leaves the tab alone.
    screen->setArchived(true);
    screen->figures()->cells()[0]->kpi().onTap();
    EXPECT_EQ(screen->filter().type, AccountType::asset);
    EXPECT_TRUE(screen->filter().archived) << "the tab stays";
    EXPECT_EQ(listedCodes(*screen), (QStringList{"1500"}));
}

TEST_F(ChartOfAccountsScreenTest, TheDefaultTaxShowsTheCodeOrADash)
{
    TaxCode standard;
    standard.id = QStringLiteral("t-sr");
    standard.code = QStringLiteral("SR");
    const QHash<QString, TaxCode> codes{{standard.id, standard}};
    Account account;
    account.defaultTaxCodeId = QStringLiteral("t-sr");
    EXPECT_EQ(chartTaxCode(account, codes), "SR");
    // An id that has no entry in the map gives the same dash as an account without a default tax
    // code.
    account.defaultTaxCodeId = QStringLiteral("t-gone");
    EXPECT_EQ(chartTaxCode(account, codes), "–");
    account.defaultTaxCodeId.reset();
    EXPECT_EQ(chartTaxCode(account, codes), "–");
}

TEST_F(ChartOfAccountsScreenTest, ARowOpensTheAccountsLedger)
{
    // The reply has to be set before the click, because the ledger asks for it once it opens.
    books.answer(QStringLiteral("reports.accountLedger"),
                 R"({"account":{"id":"a-cash","code":"1000","name":"Cash","type":"asset","subtype":"cash","isActive":true,"createdAt":20240101},)"
                 R"("span":{"start":20250101,"end":20251231},"opening":0,"rows":[]})");
    ChartOfAccountsScreen *screen = open();
    screen->table()->setFocus();
    QTest::mouseClick(screen->table()->body()->viewport(), Qt::LeftButton, {}, screen->table()->rowRect(0).center());
    ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.findChild<AccountLedgerScreen *>() != nullptr; }, 5000));
}

TEST_F(ChartOfAccountsScreenTest, TheEditColumnOpensTheAccountDialogAndNotTheLedger)
{
    ChartOfAccountsScreen *screen = open();
    AcTable<Account> *table = screen->table();
    // Cells are counted from 0, so the edit cell follows the six data columns at index 6. The size
    // is checked with an ASSERT because the lines below index into the cells.
    const int edit = 6;
    ASSERT_EQ(table->shownCells(0).size(), 7u) << "the six columns and the edit column";
    EXPECT_EQ(table->headerCell(edit).width(), 44);
    const AcCell button = table->shownCells(1)[edit];
    EXPECT_EQ(button.kind, AcCellKind::icon);
    EXPECT_EQ(button.icon, AcIcon::edit);
    EXPECT_EQ(button.tip, "Edit account");

    ASSERT_EQ(table->shownRow(1)->code, "AR-100");
    // The column's place is known in the header's coordinates and the row's in those of the
    // viewport. Both are mapped to the table, x is taken from the one and y from the other, and
    // the point is mapped back to the viewport that receives the click.
    const QPoint header = table->header()->mapTo(table, table->headerCell(edit).center());
    const QPoint row = table->body()->viewport()->mapTo(table, table->rowRect(1).center());
    const QPoint target = table->body()->viewport()->mapFrom(table, QPoint(header.x(), row.y()));
    QTest::mouseClick(table->body()->viewport(), Qt::LeftButton, {}, target);
    AccountDialog *dialog = nullptr;
    // The lambda assigns dialog as it tests it, so the pointer is set when the wait succeeds.
    ASSERT_TRUE(oz::test::waitUntil([&] { return (dialog = navigator.overlay()->findChild<AccountDialog *>()) != nullptr; }, 5000));
    EXPECT_EQ(dialog->dialog()->title(), "Edit AR-100 Trade debtors") << "the row's account";
    // Pending events run first, so a ledger that the same click had opened would be on the stack
    // by the time of the next check.
    oz::test::runUntilIdle();
    EXPECT_EQ(navigator.findChild<AccountLedgerScreen *>(), nullptr) << "the edit button does not open the ledger";
}

TEST_F(ChartOfAccountsScreenTest, ASystemAccountCarriesALockAfterItsName)
{
    ChartOfAccountsScreen *screen = open();
    struct Case {
        int row;
        const char *code;
        bool locked;
    };
    // Row 1 is the one account with a system role in the fixture; its neighbours show that the
    // lock and its tip do not spread to other rows.
    for (const Case c : {Case{0, "1000", false}, Case{1, "AR-100", true}, Case{2, "2500", false}}) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(screen->table()->shownRow(c.row)->code, c.code);
        const AcCell name = screen->table()->shownCells(c.row)[1];
        EXPECT_EQ(name.trail, c.locked ? std::optional<AcIcon>(AcIcon::lock) : std::nullopt);
        EXPECT_EQ(name.tip, c.locked ? QStringLiteral("System account – used by automatic postings") : QString());
    }
}

} // namespace
} // namespace oz::accounting::test
