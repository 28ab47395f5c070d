// One row of every books table that travels: decoded, encoded and decoded again, and the
// failures that each table's rules name.
#include "accounting/src/data/schema/books_tables.h"

#include "accounting/src/data/row_decoding.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace oz::accounting {
namespace {

// Rows of different C++ types share one vector because the type is hidden inside the two
// functions; nothing that holds a TableRow needs to know which row type it stands for.
struct TableRow {
    // Kept as a bare pointer, so it must outlive the row; the string literals given to tableRow
    // do.
    const char *name;
    tk::Json json;
    // Hands back a result instead of asserting by itself, so the caller decides how a failure is
    // reported and the message travels with it.
    std::function<testing::AssertionResult(const tk::Json &)> roundTrip;
    // Drops the decoded row: it is called for the exception it may throw, on JSON that a test has
    // altered.
    std::function<void(const tk::Json &)> decode;
};

// Decodes the sample, writes it in wire form and decodes that again. Rows are compared, not JSON
// texts, because decoding normalises its input: a debitMinor of 500.7 is read as 500 and written
// as 500, so the texts differ while both rows agree. What must hold is that a row, once decoded,
// survives being written and read.
template <class Row>
testing::AssertionResult roundTrip(const tk::Json &json)
{
    const Row first = rowOf<Row>(json);
    const Row second = rowOf<Row>(first.toJson(wireSerializer()));
    // Written with == and a negation, so it is the rows' own equality operator that gets
    // exercised.
    if (!(first == second))
        return testing::AssertionFailure() << first.toString().toStdString() << " became "
                                           << second.toString().toStdString();
    // Qt's hash containers need equal keys to have equal hashes. Since equality was settled just
    // above, a mismatch here can only lie in qHash.
    if (qHash(first) != qHash(second))
        return testing::AssertionFailure() << "equal rows with different hashes";
    // The same row must also survive the default serializer, which writes times as milliseconds
    // instead of ISO text. Comparing with the row that came from the wire shows that the two
    // formats carry the same values.
    const Row plain = Row::fromJson(first.toJson());
    if (!(plain == first))
        return testing::AssertionFailure() << "the default serializer changed " << first.toString().toStdString();
    return testing::AssertionSuccess();
}

// The one place where a table name, its sample and its row type are tied together. Both functions
// are instantiated for Row here, so a new table needs just one more entry in tableRows.
template <class Row>
TableRow tableRow(const char *name, const char *json)
{
    // The lambda captures nothing and works on whatever JSON it is handed, not on the sample
    // stored beside it; the failure test relies on that to decode altered copies.
    return {name, tk::Json::parse(json), &roundTrip<Row>, [](const tk::Json &row) { (void)rowOf<Row>(row); }};
}

// The samples are built on the first call and live until the program ends. The vector is const and
// never grows, so references into it, such as those from tableRowNamed, stay valid.
const std::vector<TableRow> &tableRows()
{
    // The samples mix the accepted forms: null optionals, day numbers such as 20240301, and ISO
    // times with Z, with an offset or with no zone. The createdAt of journal_entries, 23:59:59 at
    // +04:00, is the moment 19:59:59 UTC, and the round trip has to keep that moment. Tests below
    // expect particular values from here, among them the 500.7 debit, the 2199.9 price and the
    // malformed boxesJson, so a change to a sample can break them.
    static const std::vector<TableRow> rows{
        tableRow<AuditEvent>("audit_events", R"({"id": 7, "at": "2024-03-01T10:00:00Z", "userName": null,
            "action": "post", "entityType": "document", "entityId": "d1", "summary": "Posted INV-1"})"),
        tableRow<Account>("accounts", R"({"id": "a1", "code": "1200", "name": "Bank", "type": "asset",
            "subtype": "bank", "systemRole": "defaultBank", "description": null, "defaultTaxCodeId": "sr",
            "isActive": true, "createdAt": "2024-03-01T10:00:00.000Z"})"),
        tableRow<TaxCode>("tax_codes", R"({"id": "t1", "code": "SR", "name": "Standard", "rate": 15,
            "category": "export", "isActive": false, "createdAt": 20240301})"),
        tableRow<JournalEntry>("journal_entries", R"({"id": "e1", "number": "JE-1", "date": 20240131,
            "memo": "Opening", "source": "openingStock", "sourceId": null, "status": "posted", "reversalOfId": null,
            "createdBy": "ana", "createdAt": "2024-01-31T23:59:59+04:00", "totalMinor": 500})"),
        tableRow<JournalLine>("journal_lines", R"({"id": "l1", "entryId": "e1", "accountId": "a1",
            "debitMinor": 500.7, "creditMinor": 0, "description": null, "contactId": "c1", "projectId": null,
            "taxCodeId": null, "taxMinor": 0, "taxDirection": null, "lineOrder": 1, "reconciliationId": null})"),
        tableRow<Reconciliation>("reconciliations", R"({"id": "r1", "accountId": "a1", "statementDate": 20240229,
            "statementBalanceMinor": -1200, "completedAt": "2024-03-02T08:00:00Z"})"),
        tableRow<Contact>("contacts", R"({"id": "c1", "kind": "both", "name": "Acme", "email": "a@acme.test",
            "phone": null, "address": "1 Main St", "taxNumber": null, "paymentTermsDays": 30, "priceListId": null,
            "notes": null, "isActive": true, "createdAt": 20240101})"),
        tableRow<Project>("projects", R"({"id": "p1", "code": "PRJ-1", "name": "Shop front", "contactId": null,
            "status": "onHold", "startDate": 20240101, "endDate": null, "budgetRevenueMinor": 100000,
            "budgetCostMinor": 40000, "description": null, "reference": "PO-9", "createdAt": 20240101})"),
        tableRow<TradeDocument>("trade_documents", R"({"id": "d1", "kind": "supplierCredit", "number": null,
            "reference": null, "contactId": "c1", "issueDate": 20240131, "dueDate": null,
            "status": "awaitingPayment", "taxInclusive": true, "notes": null, "terms": "30 days", "projectId": null,
            "paymentAccountId": null, "subtotalMinor": 1000, "taxMinor": 50, "totalMinor": 1050, "paidMinor": 0,
            "journalEntryId": "e1", "createdBy": null, "createdAt": "2024-01-31T09:00:00Z",
            "updatedAt": "2024-01-31T09:30:00Z"})"),
        tableRow<DocumentLine>("document_lines", R"({"id": "dl1", "documentId": "d1", "productId": null,
            "description": "Vinyl banner", "quantity": 2, "unitPriceMinor": 500, "discountPercent": 0,
            "accountId": "a4000", "taxCodeId": "sr", "projectId": null, "warehouseId": null, "netMinor": 1000,
            "taxMinor": 50, "lineOrder": 0})"),
        tableRow<Payment>("payments", R"({"id": "pay1", "number": "PAY-1", "direction": "made", "contactId": null,
            "date": "2024-02-01", "bankAccountId": "a1", "controlAccountId": "a2100", "amountMinor": 1050,
            "reference": null, "notes": null, "status": "voided", "journalEntryId": "e2",
            "createdAt": "2024-02-01T12:00:00Z"})"),
        tableRow<Product>("products", R"({"id": "pr1", "sku": "BAN-1", "name": "Banner", "description": null,
            "kind": "nonStock", "unit": "m2", "salePriceMinor": 2500, "purchasePriceMinor": 900,
            "salesAccountId": null, "purchaseAccountId": null, "salesTaxCodeId": "sr", "purchaseTaxCodeId": null,
            "reorderLevel": 5, "reorderQuantity": 10.5, "averageCost": 912.375, "barcode": null, "isActive": true,
            "createdAt": 20240101})"),
        tableRow<Warehouse>("warehouses", R"({"id": "w1", "code": "MAIN", "name": "Main", "address": null,
            "isDefault": true, "isActive": true, "createdAt": 20240101})"),
        tableRow<StockMovement>("stock_movements", R"({"id": "m1", "productId": "pr1", "warehouseId": "w1",
            "date": 20240115, "quantity": -3, "unitCost": 912.375, "source": "projectIssue", "sourceId": "p1",
            "notes": null, "journalEntryId": null, "createdAt": 20240115})"),
        tableRow<PriceList>("price_lists", R"({"id": "pl1", "name": "Trade", "description": null,
            "adjustmentPercent": -10, "isActive": true, "createdAt": 20240101})"),
        tableRow<PriceListItem>("price_list_items", R"({"id": "pi1", "priceListId": "pl1", "productId": "pr1",
            "minQuantity": 5, "priceMinor": 2199.9})"),
        tableRow<ContactPrice>("contact_prices", R"({"id": "cp1", "contactId": "c1", "productId": "pr1",
            "priceMinor": 2000})"),
        tableRow<Budget>("budgets", R"({"id": "b1", "name": "Plan", "fiscalYear": 2024, "notes": null,
            "createdAt": "2024-01-01T00:00:00"})"),
        tableRow<TaxReturn>("tax_returns", R"({"id": "tr1", "periodStart": 20240101, "periodEnd": 20240331,
            "regimeId": "ae", "outputTaxMinor": 500, "inputTaxMinor": 200, "netMinor": 300,
            "boxesJson": "{not json", "reference": null, "filedAt": "2024-04-10T10:00:00Z", "journalEntryId": "e9",
            "paymentEntryId": null, "filedBy": null})"),
    };
    return rows;
}

// Searches in order and compares text, not pointers, because one side is a std::string. The
// reference points into the shared samples, so a test that wants other values must copy the JSON
// first.
const TableRow &tableRowNamed(const std::string &name)
{
    for (const TableRow &row : tableRows()) {
        if (row.name == name)
            return row;
    }
    // A misspelt table name ends the test with an exception that is no DecodeError, so it can't
    // pass for a refusal that a test was waiting for.
    throw std::invalid_argument("no sample row of " + name);
}

TEST(TableRows, RoundTripThroughTheWire)
{
    for (const TableRow &row : tableRows()) {
        // Each table fails on the same source line, so the trace is what tells which one it was.
        SCOPED_TRACE(row.name);
        // A mismatch is noted and the loop goes on to the next table, but a sample that fails to
        // decode throws out of the loop and hides the tables after it.
        EXPECT_TRUE(row.roundTrip(row.json));
    }
}

// The round trip would also pass if a field were misread the same way both times, so this test
// compares single fields with the values in the samples.
TEST(TableRows, KeepNullOptionalFieldsAndConvertNumbers)
{
    const JournalLine line = rowOf<JournalLine>(tableRowNamed("journal_lines").json);
    // The sample has 500.7: amounts in minor units lose their fraction instead of failing.
    EXPECT_EQ(line.debitMinor, 500);
    EXPECT_EQ(line.taxDirection, std::nullopt);
    EXPECT_EQ(line.reconciliationId, std::nullopt);
    const PriceListItem item = rowOf<PriceListItem>(tableRowNamed("price_list_items").json);
    // The sample has the integer 5, which a field of real numbers accepts.
    EXPECT_EQ(item.minQuantity, 5.0);
    // From 2199.9: cut off, where rounding would have given 2200.
    EXPECT_EQ(item.priceMinor, 2199);
    const TaxReturn filed = rowOf<TaxReturn>(tableRowNamed("tax_returns").json);
    // The text is not valid JSON, which shows that decoding carries it as plain text and never
    // parses it. The next line shows the same for writing, where it comes out unchanged.
    EXPECT_EQ(filed.boxesJson, "{not json");
    EXPECT_EQ(filed.toJson(wireSerializer())["boxesJson"], "{not json");
    EXPECT_EQ(rowOf<Project>(tableRowNamed("projects").json).status, ProjectStatus::onHold);
    EXPECT_EQ(rowOf<AuditEvent>(tableRowNamed("audit_events").json).id, 7);
    EXPECT_EQ(rowOf<Account>(tableRowNamed("accounts").json).systemRole, SystemAccountRole::defaultBank);
}

// A valid sample with a single key altered, so the refusal can only come from that key.
struct Failure {
    const char *name;
    const char *table;
    const char *key;
    // A nullptr here is not the same as none: it makes an optional that holds a JSON null, and the
    // two lead to different problems, "must not be null" and "is missing".
    std::optional<tk::Json> value; // none: the key is left out
    // Compared as a whole with the error's text, so a reworded decoding message has to be changed
    // here too.
    const char *problem;
};

// For unit_missing, the products sample is copied, "unit" is erased, and decoding has to throw a
// DecodeError with the key "unit" and the problem "is missing".
TEST(TableRows, FailOnWhatTheirRulesRefuse)
{
    // Enum names must match in spelling and case, so "Posted" is refused where "posted" is read.
    // An empty text is not taken as none, even for systemRole and taxDirection, which may be null.
    // Kinds are not converted either: 1 is no boolean and "5" is no number.
    const Failure failures[] = {
        {"kind_in_snake_case", "trade_documents", "kind", "supplier_credit", "No enum value with that name"},
        {"status_capitalised", "trade_documents", "status", "AwaitingPayment", "No enum value with that name"},
        {"tax_inclusive_missing", "trade_documents", "taxInclusive", std::nullopt, "is missing"},
        {"issue_date_missing", "trade_documents", "issueDate", std::nullopt, "is missing"},
        {"system_role_empty", "accounts", "systemRole", "", "No enum value with that name"},
        {"system_role_other_case", "accounts", "systemRole", "DefaultBank", "No enum value with that name"},
        {"account_type_missing", "accounts", "type", std::nullopt, "is missing"},
        {"account_is_active_missing", "accounts", "isActive", std::nullopt, "is missing"},
        {"product_is_active_one", "products", "isActive", 1, "must be a boolean, got an integer"},
        {"warehouse_is_default_zero", "warehouses", "isDefault", 0, "must be a boolean, got an integer"},
        {"unit_missing", "products", "unit", std::nullopt, "is missing"},
        {"product_kind_snake_case", "products", "kind", "non_stock", "No enum value with that name"},
        {"entry_status_posted_capitalised", "journal_entries", "status", "Posted", "No enum value with that name"},
        {"entry_status_reversed", "journal_entries", "status", "reversed", "No enum value with that name"},
        {"tax_direction_empty", "journal_lines", "taxDirection", "", "No enum value with that name"},
        {"tax_direction_singular", "journal_lines", "taxDirection", "sale", "No enum value with that name"},
        {"debit_missing", "journal_lines", "debitMinor", std::nullopt, "is missing"},
        {"summary_null", "audit_events", "summary", nullptr, "must not be null"},
        {"payment_direction_capitalised", "payments", "direction", "Received", "No enum value with that name"},
        {"payment_number_null", "payments", "number", nullptr, "must not be null"},
        {"contact_kind_capitalised", "contacts", "kind", "Customer", "No enum value with that name"},
        {"payment_terms_missing", "contacts", "paymentTermsDays", std::nullopt, "is missing"},
        {"movement_source_capitalised", "stock_movements", "source", "Sale", "No enum value with that name"},
        {"budget_fiscal_year_null", "budgets", "fiscalYear", nullptr, "must not be null"},
        {"boxes_json_missing", "tax_returns", "boxesJson", std::nullopt, "is missing"},
        {"rate_as_text", "tax_codes", "rate", "5", "must be a number, got a text"},
        {"name_as_number", "price_lists", "name", 5, "must be a text, got an integer"},
    };
    for (const Failure &failure : failures) {
        SCOPED_TRACE(failure.name);
        const TableRow &row = tableRowNamed(failure.table);
        // A copy, so the change made for one case doesn't reach the next.
        tk::Json json = row.json;
        if (failure.value)
            json[failure.key] = *failure.value;
        else
            json.erase(failure.key);
        try {
            row.decode(json);
            // Reached when the altered value was accepted. Without it such a case would pass
            // unnoticed, as the checks below run only on an exception.
            ADD_FAILURE() << "decoded";
        } catch (const DecodeError &error) {
            // Checking the key as well as the problem keeps a refusal of some other field from
            // counting as the expected one.
            EXPECT_EQ(error.key(), failure.key);
            EXPECT_EQ(error.problem(), failure.problem);
        }
    }
}

// An optional key may be absent or null with the same outcome, unlike a required one, where the
// failure test tells the two apart.
TEST(TableRows, TakeNullOrMissingOptionalsAsNone)
{
    for (const char *key : {"systemRole", "description", "defaultTaxCodeId"}) {
        SCOPED_TRACE(key);
        tk::Json json = tableRowNamed("accounts").json;
        json.erase(key);
        // Whole rows are compared, so the absent key may not disturb another field either.
        const Account missing = rowOf<Account>(json);
        json[key] = nullptr;
        EXPECT_EQ(rowOf<Account>(json), missing);
    }
    // The loop proves only that absent and null agree with each other. This pins down what they
    // agree on, for a key whose sample value is not null.
    tk::Json account = tableRowNamed("accounts").json;
    account.erase("systemRole");
    EXPECT_EQ(rowOf<Account>(account).systemRole, std::nullopt);
}

} // namespace
} // namespace oz::accounting
