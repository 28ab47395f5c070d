/*
 * Builds the JSON replies that tests hand to the loopback books, or parse directly, for three
 * statements. Amounts are whole minor units and dates are numbers such as 20251231. The profit and
 * loss carries its totals as written, the balance sheet adds up its own, and the trial balance
 * sends rows without totals. Tests elsewhere rely on exact figures and row order, so a changed
 * amount can break their expectations.
 */
#pragma once
// The replies of the books' statements that the report tests serve: a year's profit and loss
// against the year before, a balance sheet 1 fils out, and a small trial balance.
#include "accounting/src/data/wire_serializer.h"
#include "tests/app/accounting/ui/screens/reports/reports_fixture.h"

#include <tuple>

namespace oz::accounting::reports_test {

inline tk::Json reportAccountJson(const char *code, const char *name)
{
    // Goes through Account's own toJson, so the reply keeps the shape that Account has on the
    // wire. Only the id, code and name differ between accounts; the rest comes from cashAccount,
    // even for a liability or equity code.
    Account account = documents_test::cashAccount(QString::fromLatin1(code), QString::fromLatin1(name), false);
    account.id = QStringLiteral("acc-") + QString::fromLatin1(code);
    return account.toJson(wireSerializer());
}

inline QByteArray profitAndLossReply()
{
    const auto line = [](const char *label, qint64 amount, qint64 compare) {
        return tk::Json{{"label", label}, {"amount", amount}, {"compare", compare}, {"account", nullptr}};
    };
    // The totals are passed in and not added up, so a changed line needs its section's total
    // changed by hand: 48,250,000 + 6,300,000 = 54,550,000 for revenue.
    const auto section = [](const char *title, tk::Json lines, qint64 total, qint64 compare) {
        return tk::Json{{"title", title}, {"lines", std::move(lines)}, {"total", total}, {"compareTotal", compare}};
    };
    tk::Json reply{{"span", {{"start", 20250101}, {"end", 20251231}}}, {"compareSpan", {{"start", 20240101}, {"end", 20241231}}}};
    reply["revenue"] = section("Revenue", tk::Json::array({line("Signage sales", 48250000, 41200000), line("Installation", 6300000, 5100000)}),
                               54550000, 46300000);
    reply["costOfSales"] = section("Cost of sales", tk::Json::array({line("Vinyl and substrates", 18400000, 16000000)}), 18400000, 16000000);
    // Utilities has a negative comparison figure, so that a sign change between the years is
    // shown; it lowers the total: 7,200,000 + 14,100,000 - 120,000 = 21,180,000.
    reply["operatingExpenses"] = section(
        "Operating expenses", tk::Json::array({line("Rent", 7200000, 7200000), line("Salaries", 15600000, 14100000), line("Utilities", 980000, -120000)}),
        23780000, 21180000);
    // A section without lines is still sent, with an empty array and zero totals.
    reply["otherIncome"] = section("Other income", tk::Json::array(), 0, 0);
    reply["otherExpenses"] = section("Other expenses", tk::Json::array({line("Bank charges", 45000, 38000)}), 45000, 38000);
    return QByteArray::fromStdString(reply.dump());
}

// Net assets 1 fils above the equity total.
inline QByteArray balanceSheetReply()
{
    // Here the total is the sum of the lines, and each line carries its account, unlike in the
    // profit and loss. There is no comparison, so those fields are null.
    const auto section = [](const char *title, std::initializer_list<std::tuple<const char *, const char *, qint64>> lines) {
        tk::Json list = tk::Json::array();
        qint64 total = 0;
        for (const auto &[code, label, amount] : lines) {
            list.push_back(tk::Json{{"label", label}, {"amount", amount}, {"compare", nullptr}, {"account", reportAccountJson(code, label)}});
            total += amount;
        }
        return tk::Json{{"title", title}, {"lines", list}, {"total", total}, {"compareTotal", nullptr}};
    };
    tk::Json reply{{"asOf", 20251214}};
    // The odd 1 in the bank line makes the difference: assets of 25,430,001 less liabilities of
    // 7,530,000 leave 17,900,001, against equity of 17,900,000.
    reply["currentAssets"] = section("Current assets", {{"1100", "Bank Current", 8520001}, {"1200", "Trade receivables", 4310000}});
    reply["fixedAssets"] = section("Fixed assets", {{"1500", "Print equipment", 12600000}});
    reply["currentLiabilities"] = section("Current liabilities", {{"2100", "Trade payables", 2150000}, {"2200", "VAT payable", 380000}});
    reply["longTermLiabilities"] = section("Long-term liabilities", {{"2500", "Equipment loan", 5000000}});
    reply["equity"] = section("Equity", {{"3000", "Owner's capital", 10000000}, {"3100", "Retained earnings", 7900000}});
    return QByteArray::fromStdString(reply.dump());
}

// With no extra credit both sides come to 12,830,000. Whatever is passed is added to Trade
// payables alone, so 1 gives credits of 12,830,001 and books that do not balance.
inline QByteArray trialBalanceReply(qint64 extraCredit = 0)
{
    const auto row = [](const char *code, const char *name, qint64 debit, qint64 credit, const char *note = nullptr) {
        // A row without a note sends null, not an empty text.
        return tk::Json{{"account", reportAccountJson(code, name)}, {"debit", debit}, {"credit", credit}, {"note", note ? tk::Json(note) : tk::Json()}};
    };
    tk::Json rows = tk::Json::array({row("1100", "Bank Current", 8520000, 0), row("1200", "Trade receivables", 4310000, 0),
                                     row("2100", "Trade payables", 0, 2150000 + extraCredit, "includes a disputed bill"),
                                     row("3000", "Owner's capital", 0, 10680000)});
    return QByteArray::fromStdString(tk::Json{{"asOf", 20251214}, {"rows", rows}}.dump());
}

} // namespace oz::accounting::reports_test
