#pragma once
// An account's ledger as the server answers "reports.accountLedger": the cash account, an
// opening of 100.00 and three postings, the second voided, with the server's running balances
// 150.00, 180.00 and 160.00.
#include <QByteArray>

namespace oz::accounting::test {

inline QByteArray ledgerResult(const QByteArray &account, const QByteArray &rows, int opening = 10000)
{
    return R"({"account":)" + account + R"(,"span":{"start":20250101,"end":20251231},"opening":)" + QByteArray::number(opening) +
           R"(,"rows":)" + rows + "}";
}

inline const QByteArray kLedgerCash =
    R"({"id":"a-cash","code":"1000","name":"Cash","type":"asset","subtype":"cash","isActive":true,"createdAt":20240101})";

inline const QByteArray kLedgerRows =
    R"([{"entryId":"e1","lineId":"l1","date":20250105,"number":"JE-0001","memo":"Takings","description":"Takings","source":"manual",)"
    R"("debit":5000,"credit":0,"balance":15000,"reconciled":false,"voided":false},)"
    R"j({"entryId":"e2","lineId":"l2","date":20250106,"number":"INV-0002","memo":"=SUM(A1)","description":"Window vinyl","source":"invoice",)j"
    R"("sourceId":"d2","contactName":"Blue Cafe","debit":3000,"credit":0,"balance":18000,"reconciled":false,"voided":true},)"
    R"({"entryId":"e3","lineId":"l3","date":20250107,"number":"BILL-0003","memo":"Ink","source":"bill","sourceId":"d3",)"
    R"("debit":0,"credit":2000,"balance":16000,"reconciled":true,"voided":false}])";

} // namespace oz::accounting::test
