/*
 * Checks the pure rules behind the tax return screen: the subtitle and single action for a period,
 * the figures shown for it, the reading of filed boxes, the text of box amounts, the form title
 * and the rows of the transactions export. The fixture holds an ended, unfiled quarter, and tests
 * turn copies of it, or the member itself, into filed, refunded or settled periods. Figures come
 * from a prepared result until a return is filed, and from the filed return and its JSON boxes
 * afterwards. Amounts are integers in minor units throughout, so 150000 is 1,500.00 in a currency
 * with two decimals.
 */
#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/ui/screens/tax/return_rules.h"
#include "accounting/src/ui/screens/tax/tax_transactions_csv.h"

#include <toolkit/async/fake_clock.h>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

const DateSpan kRulesQuarter{QDate(2026, 1, 1), QDate(2026, 3, 31)};
const Money kDirhams{QStringLiteral("AED"), 2};

// Output tax stays at 150000 and input tax is worked back from the net, so the three always agree:
// a net of 120000 gives 30000 of input tax, and -5000 gives 155000, a refund.
TaxReturn filedReturn(qint64 net)
{
    TaxReturn filed;
    filed.id = QStringLiteral("tr-1");
    filed.outputTaxMinor = 150000;
    filed.inputTaxMinor = 150000 - net;
    filed.netMinor = net;
    // The JSON holds only box, label, net and tax, so lines read from it have no section, total or
    // whole-unit mark.
    filed.boxesJson = QStringLiteral(R"([{"box":"1a","label":"Standard rated supplies","net":3000000,"tax":150000}])");
    filed.filedAt = QDateTime(QDate(2026, 4, 10), QTime(9, 0));
    return filed;
}

class ReturnRulesTest : public testing::Test
{
protected:
    // The first quarter has ended; its return is due on 28 April.
    tk::FakeClock clock{QDateTime(QDate(2026, 4, 30), QTime(12, 0))};
    TaxPeriod period{.span = kRulesQuarter, .dueDate = QDate(2026, 4, 28)};
};

TEST_F(ReturnRulesTest, TheSubtitleAndTheOneActionFollowWhereThePeriodStands)
{
    struct Case {
        const char *name;
        TaxPeriod period;
        QString subtitle;
        ReturnAction action;
    };
    // Ends on 30 June, after the fixture's 30 April, so it is still open, whereas the fixture's
    // own quarter ended on 31 March.
    const TaxPeriod open{.span = {QDate(2026, 4, 1), QDate(2026, 6, 30)}, .dueDate = QDate(2026, 7, 28)};
    TaxPeriod settled = period;
    settled.filed = filedReturn(120000);
    settled.filed->paymentEntryId = QStringLiteral("je-9");
    TaxPeriod referenced = period;
    referenced.filed = filedReturn(120000);
    referenced.filed->reference = QStringLiteral("FTA-77");
    TaxPeriod blankReference = period;
    blankReference.filed = filedReturn(120000);
    // An empty reference must read as none at all, otherwise the subtitle would show "ref" with
    // nothing behind it.
    blankReference.filed->reference = QString();
    TaxPeriod nothingToMove = period;
    // A zero net still reads "not yet paid" but offers no action, as there is no money to record;
    // the sign of the net picks payment or refund otherwise.
    nothingToMove.filed = filedReturn(0);
    TaxPeriod refund = period;
    refund.filed = filedReturn(-5000);
    const std::vector<Case> cases = {
        {"ended, unfiled", period, "Due 28/04/2026 – review the figures, then file with Federal Tax Authority (FTA)", ReturnAction::file},
        {"still open", open, "Period still open – figures update as you post", ReturnAction::none},
        {"filed, nothing to pay", nothingToMove, "Filed 10/04/2026 · not yet paid", ReturnAction::none},
        {"filed with a refund due", refund, "Filed 10/04/2026 · not yet refunded", ReturnAction::recordRefund},
        {"filed with a reference", referenced, "Filed 10/04/2026 · ref FTA-77 · not yet paid", ReturnAction::recordPayment},
        {"filed with an empty reference", blankReference, "Filed 10/04/2026 · not yet paid", ReturnAction::recordPayment},
        {"settled", settled, "Filed 10/04/2026 · settled", ReturnAction::none},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(returnSubtitle(c.period, regimeById(QStringLiteral("ae")).authority), c.subtitle) << c.name;
        EXPECT_EQ(returnAction(c.period), c.action) << c.name;
    }
}

TEST_F(ReturnRulesTest, AFiledPeriodShowsItsFiledFiguresAndSnapshotAndFlagsAMovedNet)
{
    // The prepared output tax of 160000 differs from the 150000 in the filed return, so the two
    // sources can be told apart; its net is 160000 - 30000 = 130000.
    const VatReturnResult prepared{
        .lines = {{.box = "1a", .label = "Standard rated supplies", .net = 3000000, .tax = 150000, .isTotal = true,
                   .wholeUnits = true, .section = "Sales"}},
        .outputTax = 160000,
        .inputTax = 30000};
    EXPECT_EQ(returnFigures(period, prepared),
              (ReturnFigures{.lines = prepared.lines, .outputTax = 160000, .inputTax = 30000, .net = 130000}));

    // Filing switches every figure to the filed return, and the prepared net survives only as
    // changedNet, since 130000 differs from the filed 120000.
    period.filed = filedReturn(120000);
    const ReturnFigures filed = returnFigures(period, prepared);
    const std::vector<ReturnLine> snapshot = {{.box = "1a", .label = "Standard rated supplies", .net = 3000000, .tax = 150000}};
    EXPECT_EQ(filed, (ReturnFigures{.lines = snapshot, .outputTax = 150000, .inputTax = 30000, .net = 120000, .changedNet = 130000}));

    // The net is 150000 - 30000 = 120000, equal to the filed one, so there is no change to report.
    const VatReturnResult unchanged{.outputTax = 150000, .inputTax = 30000};
    EXPECT_EQ(returnFigures(period, unchanged).changedNet, std::nullopt);
}

TEST_F(ReturnRulesTest, ASnapshotReadsAsFiledOrNotAtAll)
{
    // Sections, totals and whole units are the prepared form's: a snapshot never carries them.
    EXPECT_EQ(snapshotLines(R"([{"box":"1","label":"Sales","net":100,"tax":null,"isTotal":true,"section":"A"},{"box":"2","label":"Due","net":null,"tax":5}])"),
              (std::vector<ReturnLine>{{.box = "1", .label = "Sales", .net = 100}, {.box = "2", .label = "Due", .tax = 5}}));
    // An empty array is a valid snapshot without boxes, unlike the empty text below, which throws.
    EXPECT_TRUE(snapshotLines("[]").empty());
    // In order: no text, broken JSON, an object in place of the array, a missing label, a numeric
    // box, a net given as text, and an element that is no object.
    for (const char *broken : {"", "{\"1a\": 1500, not json", "{\"box\":\"1\"}", "[{\"box\":\"1\"}]", "[{\"box\":1,\"label\":\"x\"}]",
                               "[{\"box\":\"1\",\"label\":\"x\",\"net\":\"12\"}]", "[1]"}) {
        EXPECT_THROW((void)snapshotLines(QString::fromUtf8(broken)), AccountingException) << broken;
        TaxPeriod filed = period;
        filed.filed = filedReturn(0);
        filed.filed->boxesJson = QString::fromUtf8(broken);
        // The failure must pass through returnFigures too, so a filed period can't quietly fall
        // back to the prepared figures.
        EXPECT_THROW((void)returnFigures(filed, {}), AccountingException) << broken;
    }
}

TEST_F(ReturnRulesTest, WholeUnitBoxesAreCutTowardZero)
{
    struct Case {
        std::optional<qint64> minor;
        bool wholeUnits;
        const char *text;
    };
    // Cutting differs from rounding down for negatives: -12345 is -123.45 and gives "-123", not
    // "-124". A value of -50 gives "0" without a minus sign, and an absent amount gives empty
    // text, not zero.
    const std::vector<Case> cases = {
        {1234567, true, "12,345"}, {-12345, true, "-123"}, {-50, true, "0"},     {99, true, "0"},
        {1234567, false, "12,345.67"}, {-50, false, "-0.50"}, {std::nullopt, true, ""}, {std::nullopt, false, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(boxAmountText(kDirhams, c.minor, c.wholeUnits), QString::fromLatin1(c.text)) << c.minor.value_or(-1);
    // The decimals come from the currency: with none, 12345 is already whole, and with three,
    // -1999 is -1.999 and is cut to -1.
    EXPECT_EQ(boxAmountText(Money(QStringLiteral("JPY"), 0), 12345, true), "12,345");
    EXPECT_EQ(boxAmountText(Money(QStringLiteral("BHD"), 3), -1999, true), "-1");
}

TEST_F(ReturnRulesTest, TheFormTitleFollowsTheRegimesReturnFormat)
{
    EXPECT_EQ(returnFormTitle(regimeById(QStringLiteral("ae"))), "VAT 201");
    EXPECT_EQ(returnFormTitle(regimeById(QStringLiteral("sa"))), "VAT return");
    EXPECT_EQ(returnFormTitle(regimeById(QStringLiteral("gb"))), "VAT return (9-box)");
    // An unknown id still yields a regime, whose title is the general one.
    EXPECT_EQ(returnFormTitle(regimeById(QStringLiteral("nowhere"))), "Tax summary");
}

TEST_F(ReturnRulesTest, TheExportHoldsAHeaderAndEveryTransactionInTheDayFormat)
{
    const std::vector<AcCsvRow> header = {{"Date", "Entry", "Narration", "Contact", "Tax code", "Direction", "Net", "Tax"}};
    // Without transactions the header row remains, so an empty export still names its columns.
    EXPECT_EQ(taxTransactionsCsvRows({}, kDirhams), header);
    EXPECT_EQ(taxTransactionsCsvName(kRulesQuarter), "tax-20260101-20260331");

    // The second transaction has no contact and negative amounts, which must come out as an empty
    // cell and keep their minus sign.
    const std::vector<TaxTransaction> transactions = {
        {.date = QDate(2026, 3, 5), .number = "INV-0001", .memo = "Banner", .contactName = "Gulf Signs", .taxCode = "SR",
         .direction = TaxDirection::sales, .net = 123450, .tax = 6173},
        {.date = QDate(2026, 2, 1), .number = "BILL-0002", .memo = "Vinyl", .taxCode = "SR",
         .direction = TaxDirection::purchases, .net = -20000, .tax = -1000},
    };
    // The day format is shared beyond this test, so it is put back before the first assertion: a
    // failing ASSERT returns at once and would leave the ISO format set for later tests.
    const DayFormat before = currentDayFormat();
    setCurrentDayFormat(DayFormat::iso);
    const std::vector<AcCsvRow> rows = taxTransactionsCsvRows(transactions, kDirhams);
    setCurrentDayFormat(before);
    // Must stop the test on a mismatch, as the lines below index rows 1 and 2.
    ASSERT_EQ(rows.size(), 3u);
    // Amounts are written with decimals but no thousands separator: 123450 becomes 1234.50.
    EXPECT_EQ(rows[1], (AcCsvRow{"2026-03-05", "INV-0001", "Banner", "Gulf Signs", "SR", "sales", "1234.50", "61.73"}));
    EXPECT_EQ(rows[2], (AcCsvRow{"2026-02-01", "BILL-0002", "Vinyl", "", "SR", "purchases", "-200.00", "-10.00"}));
}

} // namespace
} // namespace oz::accounting
