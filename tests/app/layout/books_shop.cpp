/*
 * Fills a loopback accounting server with fixed replies, so that pages open over known data, and
 * tells which requests had no reply prepared. The helpers at the top build the larger payloads;
 * the constructor hands them to answer(), which scripts the reply on the peer and notes the
 * operation in m_answered. The document list is routed by hand, because its reply depends on the
 * request. Once the pages have run, unanswered() compares the recorded paths with those names.
 * Payloads refer to one another by id (c1, a-bank, l0, inv-1), so an id changed in one must change
 * in the others.
 */
#include "tests/app/layout/books_shop.h"

#include "tests/app/accounting/ui/screens/dashboard/dashboard_fixture.h"
#include "tests/app/accounting/ui/screens/reports/reports_data.h"

#include <set>

namespace oz::test {
namespace {

using namespace accounting;

// The path before an operation's name. The hand-made route adds it and unanswered() strips it, so
// both must use the same one.
const QString kRpc = QStringLiteral("/accounting/rpc/");

// Customers and suppliers as a busy year leaves them: trading names written out in full.
const std::array kContactNames = {"Al Noor Signage & Exhibition Contracting LLC", "Sahara Substrates Trading FZE",
                                  "Northern Logistics Fleet Services (Dubai Branch)", "Gulf Print Co",
                                  "Riverside Development Marketing Suite"};

// Ids count from one in the order of the names, c1 to c5; documents(), the quote and the journal
// lines point at contacts by these ids.
std::vector<Contact> contacts()
{
    std::vector<Contact> all;
    for (std::size_t index = 0; index < kContactNames.size(); ++index)
        all.push_back(documents_test::contact(QStringLiteral("c%1").arg(index + 1), QString::fromLatin1(kContactNames[index])));
    return all;
}

// Seven open invoices of every size, two overdue, and a part-paid one; bills on the other side.
std::vector<TradeDocument> documents(bool sales)
{
    std::vector<TradeDocument> all;
    // Amounts are whole minor units, from 15'000 to 1'245'000'000, so that narrow and very wide
    // figures stand in one column.
    const qint64 totals[] = {1'245'000'000, 48'000'000, 220'000'050, 6'500'000, 987'654'321, 15'000, 310'000'000};
    // The loop bound is the number of totals above; a total added there needs it raised too.
    for (int index = 0; index < 7; ++index) {
        const QString id = QStringLiteral("%1-%2").arg(sales ? QStringLiteral("inv") : QStringLiteral("bill")).arg(index + 1);
        // The last argument steps by nine from -20: -20, -11, -2, 7, 16, 25, 34.
        TradeDocument made = dashboard_test::dueDocument(id, sales ? DocumentKind::invoice : DocumentKind::bill, totals[index], index * 9 - 20);
        // Wraps round the five contacts: index 4 gives c5, index 5 comes back to c1 and index 6
        // gives c2.
        made.contactId = QStringLiteral("c%1").arg(index % int(kContactNames.size()) + 1);
        made.reference = QStringLiteral("PO-2026-%1-FLEET-WRAPS").arg(4410 + index);
        // The fourth document has 2'000'000 paid of its 6'500'000, which leaves 4'500'000 open.
        if (index == 3) {
            made.status = DocumentStatus::partiallyPaid;
            made.paidMinor = 2'000'000;
        }
        all.push_back(made);
    }
    return all;
}

// One line of "reports.journalLines": a posting of `entry` on the bank or on sales.
std::string journalLineJson(int entry, bool bank, qint64 debit, qint64 credit)
{
    // Entry 1 becomes number JE-012471 on date 20261206, with line l1b on the bank or l1s on
    // sales. The date is a plain integer sum, so it stays a real December day only while entry is
    // at most 26.
    return tk::Json{{"entryId", "e" + std::to_string(entry)}, {"number", "JE-0" + std::to_string(12470 + entry)},
                    {"date", 20261205 + entry}, {"memo", "Fleet wraps for Northern Logistics (24 vans), second instalment"},
                    {"source", "manual"}, {"status", "posted"}, {"reversalOfId", nullptr}, {"createdBy", "Bartholomew Fitzgerald-Montgomery"},
                    {"lineId", "l" + std::to_string(entry) + (bank ? "b" : "s")}, {"accountId", bank ? "a-bank" : "a-sales"},
                    {"accountCode", bank ? "1020" : "4000"},
                    {"accountName", bank ? "Emirates Commercial Bank current account (AED)" : "Sales of signage, vehicle wraps and installation"},
                    {"accountType", bank ? "asset" : "income"}, {"description", nullptr}, {"debitMinor", debit}, {"creditMinor", credit},
                    {"taxMinor", 0}, {"contactId", "c1"}, {"contactName", "Al Noor Signage & Exhibition Contracting LLC"},
                    {"projectId", nullptr}, {"projectCode", nullptr}, {"projectName", nullptr}, {"taxCode", nullptr}}
        .dump();
}

// Builds twelve lines, two for each of six entries: the bank is debited and sales credited with
// the same amount, so every entry balances.
QByteArray journalLinesResult()
{
    std::string lines;
    for (int entry = 1; entry <= 6; ++entry) {
        // The division leaves no remainder for 1 to 6: entry 2 posts 622'500'000 and entry 6 posts
        // 207'500'000.
        const qint64 amount = 1'245'000'000 / entry;
        // The comma goes in front of every pair but the first, since JSON allows none after the
        // last element.
        lines += (lines.empty() ? "" : ",") + journalLineJson(entry, true, amount, 0) + "," + journalLineJson(entry, false, 0, amount);
    }
    return QByteArray::fromStdString(R"({"span":{"start":20260101,"end":20261231},"lines":[)" + lines +
                                     R"(],"openings":{"a-bank":{"debit":1245000000,"credit":0}}})");
}

// A line of quote q1 as "quotes.load" sends it; a generated line carries its price's source.
tk::Json quoteLineJson(int order, const char *description, qint64 unitPrice, double discount, const char *source, bool review)
{
    // Quantity is fixed at 24, here and in the reply below. For 12'345'600 at 12.5 percent off:
    // 296'294'400 before the discount, 259'257'600 net, and a tax of one twentieth, 12'962'880.
    // The cast and the integer division both drop fractions.
    const qint64 net = qint64(double(unitPrice) * 24 * (1 - discount / 100));
    return {{"id", "l" + std::to_string(order)}, {"lineOrder", order}, {"productId", nullptr}, {"description", description},
            {"quantity", 24}, {"unit", "pcs"}, {"unitPriceMinor", unitPrice}, {"discountPercent", discount}, {"taxCodeId", "vat5"},
            {"accountId", nullptr}, {"netMinor", net}, {"taxMinor", net / 20}, {"saleProductId", "sp-" + std::to_string(order)},
            {"priceSource", source}, {"needsReview", review}, {"generated", true}};
}

QByteArray quoteBundleJson()
{
    // The header's sums are written out, not added up from the lines, so editing a line leaves
    // them as they are. Tax is a twentieth of the subtotal, 62'250'000 of 1'245'000'000, and the
    // total is the two together.
    const tk::Json quote{{"id", "q1"}, {"number", "Q-2026-00418"}, {"contactId", "c3"}, {"date", "2026-12-14"},
                         {"expiryDate", "2027-01-13"}, {"status", "open"}, {"projectId", nullptr},
                         {"reference", "PO-2026-4410-FLEET-WRAPS"}, {"notes", "Fitted on site over two weekends."},
                         {"terms", nullptr}, {"subtotalMinor", 1'245'000'000}, {"taxMinor", 62'250'000},
                         {"totalMinor", 1'307'250'000}, {"invoiceDocumentId", nullptr}, {"createdBy", nullptr},
                         {"createdAt", "2026-12-14T09:00:00Z"}};
    // The order numbers start at zero and give the ids l0, l1 and l2; the answer to
    // autoQuotes.lineTasks names l0 and l1. The second line alone asks for review.
    const tk::Json lines = tk::Json::array({quoteLineJson(0, "Lobby Poster", 12'345'600, 12.5, "option", false),
                                            quoteLineJson(1, "Full wrap, cast vinyl with laminate, 7.5 t box van", 4'875'000, 0, "base", true),
                                            quoteLineJson(2, "Window vinyl, frosted band with cut lettering (ground floor)", 98'500, 5, "manual", false)});
    return QByteArray::fromStdString(tk::Json{{"quote", quote}, {"lines", lines}, {"contact", nullptr}, {"invoice", nullptr}}.dump());
}

} // namespace

BooksShop::BooksShop()
{
    answer(QStringLiteral("settings.load"), accounting::test::settingsResult(true, QStringLiteral("Northern Signs and Print Trading LLC")));
    // These lists are empty on purpose of the reply's shape: a JSON array with no rows. Going
    // through answer() still counts them as answered, so unanswered() does not name them.
    for (const char *list : {"quotes.list", "purchasing.list", "directory.projects", "inventory.products", "saleProducts.list",
                             "payments.onAccount", "pricing.priceLists", "audit.list", "catalog.products",
                             "materials.groups", "materials.productGroups", "chart.taxCodes", "budgets.list"})
        answer(QString::fromLatin1(list), "[]");
    // This reply is an object, not an array, so it cannot join the loop above.
    answer(QStringLiteral("inventory.onHandByProduct"), "{}");
    answer(QStringLiteral("directory.members"),
           R"([{"id":"m1","name":"Bartholomew Fitzgerald-Montgomery","role":"admin","email":"bartholomew@northern-signs.test","color":"#0e8a8a"}])");
    answer(QStringLiteral("reports.projectFinancials"), "{}");
    answer(QStringLiteral("reports.journalLines"), journalLinesResult());
    answer(QStringLiteral("quotes.load"), quoteBundleJson());
    // The quarter before, to file: its return in millions, with the postings behind it.
    answer(QStringLiteral("tax.periods"), R"([{"span":{"start":20260901,"end":20261130},"dueDate":20261228,"filed":null}])");
    // The figures agree with one another: a twentieth of 2224500050 rounds to 111225003, a
    // twentieth of 987654321 rounds to 49382716, and box 14 is their difference, 61842287.
    answer(QStringLiteral("tax.prepare"),
           R"({"lines":[{"box":"1a","label":"Standard rated supplies in the Emirate of Dubai","net":2224500050,"tax":111225003,"section":"Sales"},)"
           R"({"box":"9","label":"Recoverable tax on standard rated expenses","net":987654321,"tax":49382716,"section":"Purchases"},)"
           R"({"box":"14","label":"Payable tax for the period","tax":61842287,"isTotal":true,"wholeUnits":true}],)"
           R"("outputTax":111225003,"inputTax":49382716})");
    // One sale and one purchase carry exactly the net and tax of boxes 1a and 9 above. The raw
    // strings need the json delimiter because text such as "(24 vans)" puts a bracket right before
    // a quote, which would end a plain raw string early.
    answer(QStringLiteral("tax.transactions"),
           R"json([{"date":20261105,"number":"INV-004410","memo":"Fleet wraps for Northern Logistics (24 vans)",)json"
           R"json("contactName":"Northern Logistics Fleet Services (Dubai Branch)","taxCode":"SR","direction":"sales","net":2224500050,"tax":111225003},)json"
           R"json({"date":20261110,"number":"BILL-000318","memo":"Cast vinyl and laminate, 50 rolls","contactName":"Sahara Substrates Trading FZE",)json"
           R"json("taxCode":"SR","direction":"purchases","net":987654321,"tax":49382716}])json");
    answer(QStringLiteral("autoQuotes.lineTasks"), R"([{"lineId":"l0","taskIds":[5],"changed":true},{"lineId":"l1","taskIds":[6],"changed":false}])");
    answer(QStringLiteral("settings.logo"), "null");
    answer(QStringLiteral("ledger.entryCounts"), R"({"total":12480,"thisMonth":1264,"manual":318,"reversed":27})");
    answer(QStringLiteral("ledger.recentEntries"),
           R"([{"id":"e1","number":"JE-012480","date":20261215,"memo":"Accrual of fleet wrap installation subcontractor costs for December",)"
           R"("source":"manual","status":"posted","createdBy":"Bartholomew Fitzgerald-Montgomery","createdAt":20261215,"totalMinor":1245000000}])");
    answer(QStringLiteral("reports.cashFlow"),
           R"({"span":{"start":20260101,"end":20261231},"openingCash":1245000000,"closingCash":987654321,)"
           R"("operating":[{"label":"Receipts from customers","amount":2200000050}],"investing":[{"label":"Wide-format printer","amount":-310000000}],)"
           R"("financing":[]})");
    // The one row's balance is the opening plus its debit: 1245000000 + 987654321 = 2232654321. A
    // new row has to carry the balance on from there.
    answer(QStringLiteral("reports.accountLedger"),
           R"json({"account":{"id":"a-bank","code":"1020","name":"Emirates Commercial Bank current account (AED)","type":"asset",)json"
           R"json("subtype":"bank","isActive":true,"createdAt":20240101},"span":{"start":20260101,"end":20261231},"opening":1245000000,"rows":)json"
           R"json([{"entryId":"e1","lineId":"l1","date":20261205,"number":"INV-004410","memo":"Fleet wraps for Northern Logistics (24 vans)","source":"invoice",)json"
           R"json("sourceId":"inv-1","contactName":"Al Noor Signage & Exhibition Contracting LLC","debit":987654321,"credit":0,"balance":2232654321,)json"
           R"json("reconciled":false,"voided":false}]})json");
    answer(QStringLiteral("directory.contacts"), documents_test::rowsJson(contacts()));
    // The ids, codes and names match those journalLineJson() writes, and a-bank is also the key of
    // the movements below.
    answer(QStringLiteral("chart.accounts"),
           R"json([{"id":"a-bank","code":"1020","name":"Emirates Commercial Bank current account (AED)","type":"asset","subtype":"bank","isActive":true,"createdAt":20240101},)json"
           R"json({"id":"a-sales","code":"4000","name":"Sales of signage, vehicle wraps and installation","type":"income","subtype":"revenue","isActive":true,"createdAt":20240101}])json");
    answer(QStringLiteral("reports.movements"), R"({"a-bank":{"debit":1250000000,"credit":0}})");
    answer(QStringLiteral("reports.profitAndLoss"), reports_test::profitAndLossReply());
    answer(QStringLiteral("reports.monthlyIncomeExpense"), dashboard_test::dashboardTrendMonths());
    answer(QStringLiteral("reports.cashForecast"), dashboard_test::dashboardForecastWeeks());
    // Both sides ask one operation; the side is in the body.
    peer.server.route("POST", kRpc + QStringLiteral("documents.list"), [](const RecordedRequest &request) {
        // A body without the flag falls back to false and so gets the bills. The flag picks the id
        // prefix and the document kind in documents().
        const bool sales = tk::Json::parse(request.body.toStdString()).value("sales", false);
        return ScriptedReply::json(200, "{\"result\":" + documents_test::rowsJson(documents(sales)) + "}");
    });
    // The route above bypasses answer(), so the name is noted by hand; otherwise unanswered()
    // would list it as soon as a page asked for it.
    m_answered.insert(QStringLiteral("documents.list"));
}

// Scripting the reply and noting the name in one place keeps m_answered in step with what the peer
// was given.
void BooksShop::answer(const QString &operation, const QByteArray &result)
{
    peer.answer(operation, result);
    m_answered.insert(operation);
}

// Works from the requests recorded so far, so it has to be called after the pages have asked;
// before that the list is empty.
QStringList BooksShop::unanswered() const
{
    // A set, so an operation asked many times is named once and the result comes out sorted,
    // whatever order the pages asked in.
    std::set<QString> asked;
    // Paths outside the prefix are passed over. For the rest the prefix is cut off:
    // "/accounting/rpc/quotes.load" becomes "quotes.load", the form m_answered holds.
    for (const RecordedRequest &request : peer.server.requests())
        if (request.path.startsWith(kRpc))
            asked.insert(request.path.mid(kRpc.size()));
    QStringList missing;
    for (const QString &operation : asked)
        if (!m_answered.contains(operation))
            missing << operation;
    return missing;
}

} // namespace oz::test
