/*
 * Builds the JSON replies for the banking tests and a fixture that sets them on the books server
 * before each test. The replies are fixed text, so the sums the tests expect can be worked out
 * from the numbers here. The free functions return JSON that a test hands to books.answer to
 * replace what SetUp arranged. That has to happen before the page sends the request concerned, or
 * before a change event makes it ask again.
 */
#pragma once
// The banking page over books on loopback: the chart of the accounts pages with a second cash
// account, the default bank account "Main bank" (1020) besides the petty cash (1000), a cash
// flow of the last 30 days and a weekly forecast.
#include "tests/app/accounting/ui/screens/accounts/accounts_fixture.h"
#include "tests/app/accounting/ui/screens/accounts/ledger_fixture.h"

namespace oz::accounting::test {

// Each flag archives one of the two cash accounts. The sales account is there in every variant as
// one that the cash figures must leave out.
inline QByteArray bankingChart(bool cashActive = true, bool bankActive = true)
{
    return R"([{"id":"a-cash","code":"1000","name":"Petty cash","type":"asset","subtype":"cash","isActive":)" +
           QByteArray(cashActive ? "true" : "false") + R"(,"createdAt":20240101},)"
           R"({"id":"a-bank","code":"1020","name":"Main bank","type":"asset","subtype":"bank","systemRole":"defaultBank","isActive":)" +
           QByteArray(bankActive ? "true" : "false") +
           R"(,"createdAt":20240101},)"
           R"({"id":"a-sales","code":"4000","name":"Sales","type":"income","subtype":"revenue","isActive":true,"createdAt":20240101}])";
}

// Closing balances start at -100000 and rise by 500 a week, so the fourth week, index 3, closes at
// -98500. The start dates are one day apart, from 20250110, and a count above 22 would run past 31
// January. A count of zero gives an empty array.
inline QByteArray forecastWeeks(int count)
{
    QByteArray weeks = "[";
    for (int week = 0; week < count; ++week)
        weeks += QByteArray(week ? "," : "") + R"({"weekStart":202501)" + QByteArray::number(10 + week) +
                 R"(,"inflow":1000,"outflow":500,"closing":)" + QByteArray::number(-100000 + week * 500) + "}";
    return weeks + "]";
}

// An unreconciled line of the bank account with its entry, as "banking.unreconciledLines" lists it.
inline QByteArray reconcileLine(const char *id, int debit, int credit)
{
    // The id is used three times: l1 belongs to entry e-l1 and has the memo "Line l1". It goes in
    // unescaped, so it must not hold a quote or backslash.
    return R"({"line":{"id":")" + QByteArray(id) + R"(","entryId":"e-)" + id + R"(","accountId":"a-bank","debitMinor":)" +
           QByteArray::number(debit) + R"(,"creditMinor":)" + QByteArray::number(credit) + R"(,"taxMinor":0,"lineOrder":0},)" +
           R"("entry":{"id":"e-)" + id + R"(","number":"JE-1","date":20250307,"memo":"Line )" + id +
           R"(","source":"manual","status":"posted","createdAt":20250307}})";
}

inline QByteArray reconcileLines(std::initializer_list<QByteArray> lines)
{
    QByteArray all = "[";
    // Before the first line the text is just the bracket, so a size above 1 means a comma is due.
    // An empty list gives [].
    for (const QByteArray &line : lines)
        all += (all.size() > 1 ? "," : "") + line;
    return all + "]";
}

class BankingPageTest : public AccountsPageTest
{
protected:
    void SetUp() override
    {
        AccountsPageTest::SetUp();
        books.answer(QStringLiteral("chart.accounts"), bankingChart());
        // Debits less credits: 50000 for petty cash and -12500 for the bank, 37500 together.
        books.answer(QStringLiteral("reports.movements"), R"({"a-cash":{"debit":50000,"credit":0},"a-bank":{"debit":0,"credit":12500}})");
        // The sections net to 30000 - 50000 = -20000.
        books.answer(QStringLiteral("reports.cashFlow"),
                     R"({"span":{"start":20250101,"end":20250130},"openingCash":0,"closingCash":0,)"
                     R"("operating":[{"label":"Receipts","amount":30000}],"investing":[{"label":"Printer","amount":-50000}],)"
                     R"("financing":[]})");
        books.answer(QStringLiteral("reports.cashForecast"), forecastWeeks(4));
        // The same reply serves whichever account and span are asked for, so another selection
        // still shows these three rows.
        books.answer(QStringLiteral("reports.accountLedger"), R"({"account":{"id":"a-bank","code":"1020","name":"Main bank","type":"asset",)"
                                                              R"("subtype":"bank","isActive":true,"createdAt":20240101},)"
                                                              R"("span":{"start":20250101,"end":20251231},"opening":10000,"rows":)" +
                                                                  kBankingRows + "}");
    }

    // Static, so a test can wrap the same rows in a reply with another opening.
    static inline const QByteArray kBankingRows =
        R"([{"entryId":"e1","lineId":"l1","date":20250105,"number":"JE-0001","memo":"Takings","source":"manual",)"
        R"("debit":5000,"credit":0,"balance":15000,"reconciled":true,"voided":false},)"
        R"({"entryId":"e2","lineId":"l2","date":20250106,"number":"INV-0002","memo":"Window vinyl","source":"invoice",)"
        R"("sourceId":"d2","contactName":"Blue Cafe","debit":3000,"credit":0,"balance":18000,"reconciled":false,"voided":true},)"
        R"({"entryId":"e3","lineId":"l3","date":20250107,"number":"BILL-0003","memo":"Ink","source":"bill","sourceId":"d3",)"
        R"("debit":0,"credit":2000,"balance":16000,"reconciled":false,"voided":false}])";
};

} // namespace oz::accounting::test
