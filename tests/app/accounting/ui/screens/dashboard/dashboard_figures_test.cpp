/*
 * Checks the numbers and rows that dashboardFigures works out from plain values, with no server
 * and no widgets. A test fills the fixture's members, and inputs() hands them over with a fixed
 * day; kpi() and itemTexts() then compute the figures afresh on each call, so a member changed
 * halfway through a test shows in the next check. Tests that need another day or a value not yet
 * loaded take a copy of inputs(), alter it and call dashboardFigures themselves. Money is in minor
 * units: 60000 is AED 600.00.
 */
#include "accounting/src/ui/screens/dashboard/dashboard_figures.h"

#include "accounting/src/domain/tax_regimes.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

namespace oz::accounting::test {
namespace {

// The expectations lean on this day: the quarter to 31 March has ended and its return is due on 28
// May, while the quarter to 30 June is still running.
const QDate kDashboardToday(2026, 5, 10);

// The number is the id in capitals, which is how inv-1 comes out as INV-1 in the action rows; a
// draft has none. The contact is c1, the one entry in the fixture's contacts, so the party
// resolves to Gulf Print Co.
TradeDocument dashboardDocument(const QString &id, DocumentKind kind, DocumentStatus status, qint64 total,
                                std::optional<QDate> due = std::nullopt, qint64 paid = 0)
{
    TradeDocument made;
    made.id = id;
    made.kind = kind;
    if (status != DocumentStatus::draft)
        made.number = id.toUpper();
    made.contactId = QStringLiteral("c1");
    made.status = status;
    made.totalMinor = total;
    made.paidMinor = paid;
    // Without a due date the field stays unset, which is a case of its own: such a document is
    // owed but never due.
    if (due)
        made.dueDate = QDateTime(*due, QTime());
    return made;
}

// The sku, the id in capitals, is what a reorder row shows as its reference, and the unit follows
// the quantity left, as in "5 m² left".
Product dashboardProduct(const QString &id, double reorderLevel, ProductKind kind = ProductKind::stock, bool active = true)
{
    Product made;
    made.id = id;
    made.sku = id.toUpper();
    made.name = QStringLiteral("Vinyl ") + id;
    made.unit = QStringLiteral("m²");
    made.kind = kind;
    made.reorderLevel = reorderLevel;
    made.isActive = active;
    return made;
}

Account dashboardAccount(const QString &id, AccountSubtype subtype)
{
    Account made;
    made.id = id;
    made.subtype = subtype;
    made.isActive = true;
    return made;
}

// Fills the section totals and nothing else, so gross and net profit have to be derived from them.
// Net is revenue less cost of sales and operating expenses, plus other income, less other
// expenses: 200000 - 115000 - 45000 + 10000 - 20000 = 30000.
ProfitAndLoss dashboardResults(qint64 revenue, qint64 costOfSales, qint64 operating = 0, qint64 otherIncome = 0, qint64 otherExpenses = 0)
{
    ProfitAndLoss made;
    made.revenue.total = revenue;
    made.costOfSales.total = costOfSales;
    made.operatingExpenses.total = operating;
    made.otherIncome.total = otherIncome;
    made.otherExpenses.total = otherExpenses;
    return made;
}

Contact dashboardContact(const QString &id, const QString &name)
{
    Contact made;
    made.id = id;
    made.name = name;
    return made;
}

BookSettings dashboardSettings()
{
    BookSettings settings;
    settings.companyName = QStringLiteral("Acme Signs");
    settings.regimeId = QStringLiteral("ae");
    return settings;
}

// Everything loaded and empty, on the fixed day.
class DashboardFiguresTest : public testing::Test
{
protected:
    [[nodiscard]] DashboardInputs inputs() const
    {
        // A null pointer means "not loaded yet", whereas a pointer to an empty list means "loaded,
        // nothing there". The pointers lead to the fixture's own members, so a later change to
        // those lists is seen through inputs taken earlier.
        return {.settings = dashboardSettings(),
                .balances = &balances,
                .cashAccounts = cashAccounts,
                .sales = &sales,
                .purchases = &purchases,
                .profitAndLoss = results,
                .taxPeriods = &periods,
                .products = &products,
                .onHand = &onHand,
                .contacts = &contacts,
                .today = kDashboardToday};
    }

    [[nodiscard]] DashboardFigures figures() const { return dashboardFigures(inputs()); }

    [[nodiscard]] DashboardFigure kpi(const QString &label) const
    {
        // kpis is a data member of the temporary that figures() returns, so the loop's reference
        // keeps the whole temporary alive. Through an accessor function returning a reference it
        // would not.
        for (const DashboardFigure &figure : figures().kpis)
            if (figure.label == label)
                return figure;
        // A wrong label marks the test as failed and yields an empty figure, so the checks after
        // it still run.
        ADD_FAILURE() << "no figure " << label.toStdString();
        return {};
    }

    // Writes an action row as "type|reference|party|amount|status", with the amount in minor units
    // or "-" for a row that has none, so that one comparison covers content, count and order.
    [[nodiscard]] QStringList itemTexts() const
    {
        QStringList texts;
        for (const DashboardActionItem &item : figures().items)
            texts << item.type + QLatin1Char('|') + item.reference + QLatin1Char('|') + item.party + QLatin1Char('|') +
                         (item.amount ? QString::number(*item.amount) : QStringLiteral("-")) + QLatin1Char('|') + item.status.label;
        return texts;
    }

    QHash<QString, qint64> balances;
    std::vector<Account> cashAccounts;
    std::vector<TradeDocument> sales;
    std::vector<TradeDocument> purchases;
    ProfitAndLoss results = dashboardResults(0, 0);
    std::vector<TaxPeriod> periods;
    std::vector<Product> products;
    DoubleMap onHand;
    QHash<QString, Contact> contacts{{QStringLiteral("c1"), dashboardContact(QStringLiteral("c1"), QStringLiteral("Gulf Print Co"))}};
};

TEST_F(DashboardFiguresTest, CashAndBankSumsTheActiveBankAndCashAccountsAndCountsThem)
{
    cashAccounts = {dashboardAccount("bank", AccountSubtype::bank)};
    // The sales account has a balance but is not among the cash accounts, so its 990000 must stay
    // out: 1250000 is AED 12,500.00, shown as 12.5K.
    balances = {{"bank", 1250000}, {"sales", 990000}};
    const DashboardFigure one = kpi("Cash & bank");
    EXPECT_EQ(one.value, "AED 12.5K");
    EXPECT_EQ(one.note, "1 account");
    EXPECT_EQ(one.opens, AcSection::banking);

    cashAccounts.push_back(dashboardAccount("till", AccountSubtype::cash)); // no movements: no balance
    EXPECT_EQ(kpi("Cash & bank").note, "2 accounts");
    EXPECT_EQ(kpi("Cash & bank").value, "AED 12.5K");
}

TEST_F(DashboardFiguresTest, ReceivablesCountWhatIsLeftOnOpenSalesDocumentsButNoCredits)
{
    // Only inv-1 adds to the figure: 100000 less 40000 paid leaves 60000. The credit note is past
    // its due date and still open but is owed to the customer, and inv-2 has nothing left to pay.
    sales = {dashboardDocument("inv-1", DocumentKind::invoice, DocumentStatus::partiallyPaid, 100000, kDashboardToday.addDays(5), 40000),
             dashboardDocument("cn-1", DocumentKind::creditNote, DocumentStatus::awaitingPayment, 30000, kDashboardToday.addDays(-5)),
             dashboardDocument("inv-2", DocumentKind::invoice, DocumentStatus::paid, 50000, kDashboardToday.addDays(-5), 50000)};
    const DashboardFigure receivables = kpi("Receivables");
    EXPECT_EQ(receivables.value, "AED 600.00");
    EXPECT_EQ(receivables.note, "None overdue");
    EXPECT_EQ(receivables.tone, AcTone::positive);
    EXPECT_TRUE(figures().items.empty()) << "the credit note awaiting its refund is no item";

    // Moving the due date into the past turns the same 60000 into an overdue amount, which changes
    // the note and the tone and adds an action row.
    sales[0].dueDate = QDateTime(kDashboardToday.addDays(-2), QTime());
    EXPECT_EQ(kpi("Receivables").note, "AED 600.00 overdue");
    EXPECT_EQ(kpi("Receivables").tone, AcTone::negative);
    EXPECT_EQ(itemTexts(), QStringList{"Invoice|INV-1|Gulf Print Co|60000|2 days late"});
    EXPECT_EQ(figures().items.front().documentId, "inv-1");
}

TEST_F(DashboardFiguresTest, AnInvoiceIsLateByWholeCalendarDays)
{
    struct Case {
        const char *name;
        QDate due;
        QDate today;
        const char *status;
    };
    const Case cases[] = {
        {"yesterday", kDashboardToday.addDays(-1), kDashboardToday, "1 day late"},
        {"ten_days_ago", kDashboardToday.addDays(-10), kDashboardToday, "10 days late"},
        // Two days across the spring clock change are two days, though only 47 hours passed.
        {"across_the_clock_change", QDate(2026, 3, 28), QDate(2026, 3, 30), "2 days late"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sales = {dashboardDocument("inv-1", DocumentKind::invoice, DocumentStatus::awaitingPayment, 1000, c.due)};
        // figures() is tied to the fixed day, so a case with its own day overrides it in a copy of
        // the inputs.
        DashboardInputs given = inputs();
        given.today = c.today;
        const DashboardFigures shown = dashboardFigures(given);
        ASSERT_EQ(shown.items.size(), 1u);
        EXPECT_EQ(shown.items.front().status, (AcBadgeLook{c.status, AcTone::negative}));
    }
}

TEST_F(DashboardFiguresTest, BillsDueWithinAWeekWeighOnPayablesAndAreListed)
{
    EXPECT_EQ(kpi("Payables").note, "Nothing due within 7 days");
    EXPECT_EQ(kpi("Payables").tone, AcTone::neutral);

    // The window of seven days includes its last day and whatever is already late: bill-1 and
    // bill-2 make 50000, while bill-3, due on the eighth day, stays out. The payables total also
    // takes in bill-3 and bill-4, which has no due date: 30000 + 20000 + 10000 + 5000 = 65000.
    purchases = {dashboardDocument("bill-1", DocumentKind::bill, DocumentStatus::awaitingPayment, 30000, kDashboardToday.addDays(-3)),
                 dashboardDocument("bill-2", DocumentKind::bill, DocumentStatus::awaitingPayment, 20000, kDashboardToday.addDays(7)),
                 dashboardDocument("bill-3", DocumentKind::bill, DocumentStatus::awaitingPayment, 10000, kDashboardToday.addDays(8)),
                 dashboardDocument("bill-4", DocumentKind::bill, DocumentStatus::awaitingPayment, 5000)};
    const DashboardFigure payables = kpi("Payables");
    EXPECT_EQ(payables.value, "AED 650.00");
    EXPECT_EQ(payables.note, "AED 500.00 due within 7 days");
    EXPECT_EQ(payables.tone, AcTone::warning);
    EXPECT_EQ(itemTexts(), (QStringList{"Bill|BILL-1|Gulf Print Co|30000|Overdue", "Bill|BILL-2|Gulf Print Co|20000|Due soon"}));
}

TEST_F(DashboardFiguresTest, TheLastDayOfTheWeekAheadCountsAcrossTheAutumnClockChange)
{
    // A null array means TZ was not set at all, which the restore below tells apart from a value
    // that is merely empty.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/London");
    // The C library picks up a changed TZ on tzset. The bill is built after this call because its
    // due date is a local time and has to be midnight in London.
    tzset();
    // Clocks go back on 25 October 2026: seven times 24 hours from the 22nd ends on the 28th.
    purchases = {dashboardDocument("bill-1", DocumentKind::bill, DocumentStatus::awaitingPayment, 20000, QDate(2026, 10, 29))};
    DashboardInputs given = inputs();
    given.today = QDate(2026, 10, 22);
    const DashboardFigures shown = dashboardFigures(given);
    // The zone is put back before the first ASSERT, since a failed ASSERT leaves the test at once
    // and would let later tests in this process run on London time.
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
    ASSERT_EQ(shown.items.size(), 1u);
    EXPECT_EQ(shown.items.front().status.label, "Due soon");
    // Index 2 is Payables. kpi() is of no use here: it would compute again for the fixed day and
    // under the restored zone.
    EXPECT_EQ(shown.kpis[2].note, "AED 200.00 due within 7 days");
}

TEST_F(DashboardFiguresTest, TheMarginsAreSharesOfRevenueWithOneDecimal)
{
    struct Case {
        const char *name;
        ProfitAndLoss results;
        const char *gross;
        const char *net;
        AcTone netTone;
    };
    // Without revenue there is nothing to divide by, so both margins are a dash, yet the tone
    // still follows the net result of -50000. In the loss case gross is 20000 of 100000, and 40000
    // of operating expenses bring net to -20000, or -20.0%.
    const Case cases[] = {
        {"no_revenue", dashboardResults(0, 0, 50000), "Gross margin –", "Net margin –", AcTone::negative},
        {"cost_of_sales_only", dashboardResults(200000, 115000), "Gross margin 42.5%", "Net margin 42.5%", AcTone::positive},
        {"other_income_and_expenses", dashboardResults(200000, 115000, 45000, 10000, 20000), "Gross margin 42.5%", "Net margin 15.0%",
         AcTone::positive},
        {"a_loss", dashboardResults(100000, 80000, 40000), "Gross margin 20.0%", "Net margin -20.0%", AcTone::negative},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        results = c.results;
        EXPECT_EQ(kpi("Revenue, year to date").note, c.gross);
        EXPECT_EQ(kpi("Net profit, year to date").note, c.net);
        EXPECT_EQ(kpi("Net profit, year to date").tone, c.netTone);
    }
    // The loop leaves the loss in results, so the amounts are checked on a fresh set: 200000 -
    // 115000 = 85000, or AED 850.00.
    results = dashboardResults(200000, 115000);
    EXPECT_EQ(kpi("Revenue, year to date").value, "AED 2,000.00");
    EXPECT_EQ(kpi("Net profit, year to date").value, "AED 850.00");
}

TEST_F(DashboardFiguresTest, AnUnfiledEndedPeriodIsToFileUntilItsDueDatePasses)
{
    // The quarter ended last month.
    periods = {TaxPeriod{.span = DateSpan(QDate(2026, 4, 1), QDate(2026, 6, 30)), .dueDate = QDate(2026, 7, 28)},
               TaxPeriod{.span = DateSpan(QDate(2026, 1, 1), QDate(2026, 3, 31)), .dueDate = QDate(2026, 5, 28)}};
    const QString reference = QStringLiteral("Jan–Mar 2026");
    // The single row is the January to March return; the quarter to June has not ended on 10 May
    // and gives none. The return's row carries no amount.
    EXPECT_EQ(itemTexts(), QStringList{"VAT return|" + reference + "|FTA|-|To file"});
    EXPECT_EQ(figures().items.front().status.tone, AcTone::warning);
    EXPECT_EQ(figures().items.front().opens, AcSection::tax);

    DashboardInputs given = inputs();
    // One day after the due date of 28 May the same unfiled return becomes overdue.
    given.today = QDate(2026, 5, 29);
    EXPECT_EQ(dashboardFigures(given).items.front().status, (AcBadgeLook{QStringLiteral("Overdue"), AcTone::negative}));

    // back() is the January to March period. A filed return takes its row away, whatever its
    // contents.
    periods.back().filed = TaxReturn{};
    EXPECT_TRUE(figures().items.empty()) << "filed";

    periods.back().filed.reset();
    // The inputs are taken again because the earlier copy still has 29 May as its day. Without
    // settings the tax regime is unknown, so the row falls back to a general name and leaves the
    // party empty.
    given = inputs();
    given.settings.reset();
    EXPECT_EQ(dashboardFigures(given).items.front().type, "Tax return") << "while the settings load";
    EXPECT_EQ(dashboardFigures(given).items.front().party, "");
}

TEST_F(DashboardFiguresTest, AStockItemAtOrBelowItsReorderLevelIsListed)
{
    // Two of the six are listed. "at" has 5 left against a level of 5, and "unknown" has no stock
    // entry, which counts as 0 against a level of 2. A level of 0 asks for no reorder even with
    // nothing left, 5.5 is above 5, and archived products and services are passed over.
    products = {dashboardProduct("at", 5), dashboardProduct("above", 5), dashboardProduct("none", 0),
                dashboardProduct("archived", 5, ProductKind::stock, false), dashboardProduct("service", 5, ProductKind::service),
                dashboardProduct("unknown", 2)};
    onHand = {{"at", 5}, {"above", 5.5}, {"none", 0}, {"archived", 1}, {"service", 0}};
    EXPECT_EQ(itemTexts(), (QStringList{"Reorder|AT|Vinyl at|-|5 m² left", "Reorder|UNKNOWN|Vinyl unknown|-|0 m² left"}));
    EXPECT_EQ(figures().items.front().opens, AcSection::inventory);
}

TEST_F(DashboardFiguresTest, DraftsOfBothSidesAreOneItemToReview)
{
    sales = {dashboardDocument("d1", DocumentKind::invoice, DocumentStatus::draft, 10000)};
    purchases = {dashboardDocument("d2", DocumentKind::bill, DocumentStatus::draft, 5000)};
    // The two sides share one row: two documents and 10000 + 5000 = 15000. It opens the sales
    // section though one of the drafts is a bill.
    EXPECT_EQ(itemTexts(), QStringList{"Drafts|2 unposted|Not yet in the ledger|15000|Review"});
    EXPECT_EQ(figures().items.front().opens, AcSection::sales);
    EXPECT_EQ(figures().items.front().status.tone, AcTone::neutral);
}

TEST_F(DashboardFiguresTest, ItemsComeTaxFirstThenInvoicesBillsReordersAndDrafts)
{
    // One cause for each kind of row, with the draft first among the sales so that the expected
    // order cannot come from the order of the input. The bill is due on the day itself, and the
    // product has no stock entry and so counts as 0 against its level of 1.
    sales = {dashboardDocument("d1", DocumentKind::invoice, DocumentStatus::draft, 10000),
             dashboardDocument("inv-1", DocumentKind::invoice, DocumentStatus::awaitingPayment, 1000, kDashboardToday.addDays(-1))};
    purchases = {dashboardDocument("bill-1", DocumentKind::bill, DocumentStatus::awaitingPayment, 1000, kDashboardToday)};
    products = {dashboardProduct("low", 1)};
    periods = {TaxPeriod{.span = DateSpan(QDate(2026, 1, 1), QDate(2026, 3, 31)), .dueDate = QDate(2026, 5, 28)}};
    QStringList types;
    for (const DashboardActionItem &item : figures().items)
        types << item.type;
    EXPECT_EQ(types, (QStringList{"VAT return", "Invoice", "Bill", "Reorder", "Drafts"}));
}

TEST_F(DashboardFiguresTest, AValueNotLoadedYetShowsItsFiguresLoadingAndLacksItsRows)
{
    // With just the day given, the five figures are still there, marked as loading and without a
    // value, so the strip keeps its shape. The company name is missing too, which is why the
    // subtitle begins with the separator.
    const DashboardFigures shown = dashboardFigures({.today = kDashboardToday});
    ASSERT_EQ(shown.kpis.size(), 5u);
    for (const DashboardFigure &figure : shown.kpis) {
        EXPECT_TRUE(figure.loading) << figure.label.toStdString();
        EXPECT_TRUE(figure.value.isEmpty());
    }
    EXPECT_TRUE(shown.items.empty());
    EXPECT_EQ(shown.fiscalYear, DateSpan(QDate(2026, 1, 1), QDate(2026, 12, 31))) << "the calendar year while the settings load";
    EXPECT_TRUE(shown.subtitle.startsWith(" · Financial year ")) << shown.subtitle.toStdString();

    DashboardInputs chartOnly = inputs();
    // Each figure depends on its own sources: cash waits for the balances, while receivables, at
    // index 1, can already be worked out from the sales.
    chartOnly.balances = nullptr;
    EXPECT_TRUE(dashboardFigures(chartOnly).kpis[0].loading) << "the balances are still loading";
    EXPECT_FALSE(dashboardFigures(chartOnly).kpis[1].loading);
}

// The year is not shown, so a date in the previous year reads like one in this year: 31 December
// 2025 is "31 Dec". Times keep their leading zero.
TEST(DashboardActivityTime, TodayIsTheTimeAndEarlierDaysTheDayAndMonth)
{
    EXPECT_EQ(activityTime(QDateTime(kDashboardToday, QTime(9, 5)), kDashboardToday), "09:05");
    EXPECT_EQ(activityTime(QDateTime(QDate(2026, 3, 7), QTime(23, 59)), kDashboardToday), "07 Mar");
    EXPECT_EQ(activityTime(QDateTime(QDate(2025, 12, 31), QTime(0, 0)), kDashboardToday), "31 Dec");
}

} // namespace
} // namespace oz::accounting::test
