/*
 * Decodes the books server's JSON reports into value types and derives a few figures from them.
 * Each fromJson wraps its node in a ReportObject with the record's name, reads the fields by key
 * and hands nested lists and sections on to the decoder of their own type. Section totals come
 * from the server, and the profit and balance figures are built from those totals; the trial
 * balance and cash flow sums are added up from rows instead. Derived figures are recomputed at
 * each call, not stored.
 */
#include "accounting/src/domain/financial_statements.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/report_object.h"

#include <numeric>

namespace oz::accounting {
namespace {

template<class Record>
std::vector<Record> recordsUnder(ReportObject &object, std::string_view key)
{
    return object.list(key, [](const tk::JsonNode &json) { return Record::fromJson(json); });
}

ReportSection sectionUnder(ReportObject &object, std::string_view key)
{
    return object.nested(key, [](const tk::JsonNode &json) { return ReportSection::fromJson(json); });
}

qint64 cashFlowSum(const std::vector<CashFlowLine> &lines)
{
    // The start value sets the type of the running sum: a plain 0 would add up in int and cut
    // large amounts short.
    return std::accumulate(lines.begin(), lines.end(), qint64(0),
                           [](qint64 sum, const CashFlowLine &line) { return sum + line.amount; });
}

// A missing comparison total counts as 0, so one section without it doesn't void the whole
// comparison profit.
qint64 compareTotalOf(const ReportSection &section)
{
    return section.compareTotal.value_or(0);
}

} // namespace

TrialBalanceRow TrialBalanceRow::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "TrialBalanceRow");
    Account account = object.row<Account>("account");
    const qint64 debit = object.integer("debit");
    const qint64 credit = object.integer("credit");
    return {std::move(account), debit, credit, object.optionalText("note")};
}

qint64 TrialBalance::totalDebit() const
{
    return std::accumulate(rows.begin(), rows.end(), qint64(0),
                           [](qint64 sum, const TrialBalanceRow &row) { return sum + row.debit; });
}

qint64 TrialBalance::totalCredit() const
{
    return std::accumulate(rows.begin(), rows.end(), qint64(0),
                           [](qint64 sum, const TrialBalanceRow &row) { return sum + row.credit; });
}

TrialBalance TrialBalance::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "TrialBalance");
    (void)object.date("asOf");
    return {recordsUnder<TrialBalanceRow>(object, "rows")};
}

// "isTotal" is read but its value dropped, so a decoded line doesn't tell whether the server
// marked it as a total.
ReportLine ReportLine::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "ReportLine");
    ReportLine line{.label = object.text("label"), .amount = object.integer("amount")};
    line.compare = object.optionalInteger("compare");
    line.account = object.optionalRow<Account>("account");
    (void)object.optionalBoolean("isTotal");
    return line;
}

ReportSection ReportSection::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "ReportSection");
    ReportSection section{.title = object.text("title")};
    section.lines = recordsUnder<ReportLine>(object, "lines");
    // The total is the server's own figure, not a sum over lines, so changing lines doesn't move
    // it.
    section.total = object.integer("total");
    section.compareTotal = object.optionalInteger("compareTotal");
    return section;
}

// Liability totals are expected as positive amounts, since they are subtracted: 500 + 1500 - 300 -
// 700 gives 1000.
qint64 BalanceSheet::netAssets() const
{
    return currentAssets.total + fixedAssets.total - currentLiabilities.total - longTermLiabilities.total;
}

bool BalanceSheet::balances() const
{
    // Integer minor units allow an exact comparison; a difference of a single unit already makes
    // the sheet unbalanced.
    return netAssets() == equity.total;
}

BalanceSheet BalanceSheet::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "BalanceSheet");
    BalanceSheet sheet{.asOf = object.date("asOf")};
    sheet.currentAssets = sectionUnder(object, "currentAssets");
    sheet.fixedAssets = sectionUnder(object, "fixedAssets");
    sheet.currentLiabilities = sectionUnder(object, "currentLiabilities");
    sheet.longTermLiabilities = sectionUnder(object, "longTermLiabilities");
    sheet.equity = sectionUnder(object, "equity");
    return sheet;
}

// With revenue 1000, cost of sales 400 and operating expenses 300 this gives 300; netProfit then
// adds other income of 50 and takes off other expenses of 20, giving 330.
qint64 ProfitAndLoss::operatingProfit() const
{
    return revenue.total - costOfSales.total - operatingExpenses.total;
}

qint64 ProfitAndLoss::netProfit() const
{
    return operatingProfit() + otherIncome.total - otherExpenses.total;
}

// The presence of compareSpan, not of the comparison totals, decides whether there is a
// comparison: with a span but no totals the result is 0, not none.
std::optional<qint64> ProfitAndLoss::compareOperatingProfit() const
{
    if (!compareSpan)
        return std::nullopt;
    return compareTotalOf(revenue) - compareTotalOf(costOfSales) - compareTotalOf(operatingExpenses);
}

std::optional<qint64> ProfitAndLoss::compareNetProfit() const
{
    if (!compareSpan)
        return std::nullopt;
    // Dereferencing is valid because compareOperatingProfit is none only without a compareSpan,
    // which was ruled out above. If one guard changes, the other must follow.
    return *compareOperatingProfit() + compareTotalOf(otherIncome) - compareTotalOf(otherExpenses);
}

ProfitAndLoss ProfitAndLoss::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "ProfitAndLoss");
    ProfitAndLoss statement{.span = object.span("span")};
    statement.compareSpan = object.optionalSpan("compareSpan");
    statement.revenue = sectionUnder(object, "revenue");
    statement.costOfSales = sectionUnder(object, "costOfSales");
    statement.operatingExpenses = sectionUnder(object, "operatingExpenses");
    statement.otherIncome = sectionUnder(object, "otherIncome");
    statement.otherExpenses = sectionUnder(object, "otherExpenses");
    return statement;
}

CashFlowLine CashFlowLine::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "CashFlowLine");
    QString label = object.text("label");
    return {std::move(label), object.integer("amount")};
}

qint64 CashFlowStatement::netOperating() const
{
    return cashFlowSum(operating);
}

qint64 CashFlowStatement::netInvesting() const
{
    return cashFlowSum(investing);
}

qint64 CashFlowStatement::netFinancing() const
{
    return cashFlowSum(financing);
}

// Built from the lines alone; openingCash and closingCash are the server's own figures and take no
// part.
qint64 CashFlowStatement::netChange() const
{
    return netOperating() + netInvesting() + netFinancing();
}

CashFlowStatement CashFlowStatement::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "CashFlowStatement");
    CashFlowStatement statement{.span = object.span("span")};
    statement.openingCash = object.integer("openingCash");
    statement.closingCash = object.integer("closingCash");
    statement.operating = recordsUnder<CashFlowLine>(object, "operating");
    statement.investing = recordsUnder<CashFlowLine>(object, "investing");
    statement.financing = recordsUnder<CashFlowLine>(object, "financing");
    return statement;
}

CashForecastWeek CashForecastWeek::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "CashForecastWeek");
    CashForecastWeek week{.weekStart = object.date("weekStart")};
    week.inflow = object.integer("inflow");
    week.outflow = object.integer("outflow");
    week.closing = object.integer("closing");
    return week;
}

MonthSales MonthSales::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "MonthSales");
    MonthSales month{.span = object.startToEnd()};
    readSalesFigures(object, month);
    return month;
}

ExpensePerSales ExpensePerSales::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "ExpensePerSales");
    ExpensePerSales report;
    readSalesFigures(object, report);
    // accountAmountOf is passed directly because AccountAmount is a std::pair and can't have a
    // fromJson of its own.
    report.accounts = object.list("accounts", accountAmountOf);
    report.months = recordsUnder<MonthSales>(object, "months");
    return report;
}

// Works in doubles so that amount times per can't overflow 64 bits; in return, amounts beyond 2^53
// lose exactness. With amount 125, sales 1000 and per 100 the quotient is 12.5, which becomes 13.
// The guard keeps out division by 0 and negative sales, which would flip the sign.
std::optional<qint64> perSales(qint64 amount, qint64 sales, qint64 per)
{
    if (sales <= 0)
        return std::nullopt;
    return roundMinor(double(amount) * double(per) / double(sales));
}

MonthlyTotals MonthlyTotals::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "MonthlyTotals");
    MonthlyTotals totals{.month = object.date("month")};
    totals.income = object.integer("income");
    totals.expenses = object.integer("expenses");
    return totals;
}

StockValuationRow StockValuationRow::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "StockValuationRow");
    Product product = object.row<Product>("product");
    return {std::move(product), object.real("onHand")};
}

AccountAmount accountAmountOf(const tk::JsonNode &json)
{
    ReportObject object(json, "AccountAmount");
    Account account = object.row<Account>("account");
    return {std::move(account), object.integer("amount")};
}

} // namespace oz::accounting
