/*
 * Decodes the accounts section from the top down: AccountsOverview hands each nested object to its
 * own fromJson, which hands its rows to theirs. Ids, names and status strings have to be present,
 * while missing counts and amounts become 0. Some fields are checked without being kept, so a
 * malformed value there still fails the section. Status and method strings are stored as received
 * and turned into labels only when a display function is called.
 */
#include "core/models/dashboard/accounts_overview.h"

#include "core/wire/date_time.h"
#include "core/wire/record_rules.h"

#include <numeric>

namespace oz {

namespace {

// Scans the table in order and returns the label of the first exact, case-sensitive match. "paid"
// gives "Paid", while "PAID" or "refunded" matches no row and comes back unchanged, so a value new
// to the table still shows as text. Labels go through fromLatin1 and have to stay within Latin-1.
QString displayOf(const QString &value, std::initializer_list<std::pair<const char16_t *, const char *>> table)
{
    for (const auto &[wire, display] : table) {
        if (value == QStringView(wire))
            return QString::fromLatin1(display);
    }
    return value;
}

} // namespace

InvoiceStatusCount InvoiceStatusCount::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "InvoiceStatusCount");
    return {.status = r.required<QString>("status"),
            .count = r.defaulted<qint64>("count", 0),
            .totalAmount = r.defaulted<double>("totalAmount", 0)};
}

QString InvoiceStatusCount::displayStatus() const
{
    return displayOf(status, {{u"draft", "Draft"},
                              {u"sent", "Sent"},
                              {u"paid", "Paid"},
                              {u"partially_paid", "Partially Paid"},
                              {u"overdue", "Overdue"},
                              {u"cancelled", "Cancelled"}});
}

OverdueInvoice OverdueInvoice::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "OverdueInvoice");
    return {.id = r.required<QString>("id"),
            .invoiceNumber = r.required<QString>("invoiceNumber"),
            .clientName = r.required<QString>("clientName"),
            .amountDue = r.defaulted<double>("amountDue", 0),
            .daysOverdue = r.defaulted<qint64>("daysOverdue", 0)};
}

RecentInvoice RecentInvoice::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "RecentInvoice");
    RecentInvoice invoice{.id = r.required<QString>("id"),
                          .invoiceNumber = r.required<QString>("invoiceNumber"),
                          .clientName = r.required<QString>("clientName"),
                          .totalAmount = r.defaulted<double>("totalAmount", 0)};
    // The issue date has no field to go in, yet a recent invoice without a valid one fails to
    // decode.
    r.check<DateTime>("issueDate");
    return invoice;
}

AccountsInvoices AccountsInvoices::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "AccountsInvoices");
    return {.statusCounts = recordList<InvoiceStatusCount>(r, "statusCounts"),
            .overdue = recordList<OverdueInvoice>(r, "overdue"),
            .recentlyIssued = recordList<RecentInvoice>(r, "recentlyIssued")};
}

double AccountsInvoices::totalAmountDue() const
{
    // The 0.0 start makes the running sum a double; with a plain 0 it would be an int and lose the
    // fraction at each step. Amounts of 10.5 and 20.25 add up to 30.75, where an int sum would
    // give 30. No overdue rows give 0.
    return std::accumulate(overdue.begin(), overdue.end(), 0.0,
                           [](double sum, const OverdueInvoice &invoice) { return sum + invoice.amountDue; });
}

PaymentByMethod PaymentByMethod::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "PaymentByMethod");
    return {.method = r.required<QString>("method"), .total = r.defaulted<double>("total", 0)};
}

QString PaymentByMethod::displayMethod() const
{
    return displayOf(method, {{u"bank_transfer", "Bank Transfer"},
                              {u"card", "Card"},
                              {u"cash", "Cash"},
                              {u"cheque", "Cheque"},
                              {u"other", "Other"}});
}

AccountsPayments AccountsPayments::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "AccountsPayments");
    // The month's total is taken as sent and not compared with the sum of byMethod, so the two can
    // differ.
    return {.thisMonthTotal = r.defaulted<double>("thisMonthTotal", 0),
            .byMethod = recordList<PaymentByMethod>(r, "byMethod")};
}

PendingQuotation PendingQuotation::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "PendingQuotation");
    return {.id = r.required<QString>("id"),
            .number = r.required<QString>("number"),
            .clientName = r.required<QString>("clientName"),
            .daysSinceSent = r.defaulted<qint64>("daysSinceSent", 0)};
}

AcceptedQuotation AcceptedQuotation::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "AcceptedQuotation");
    return {.id = r.required<QString>("id"),
            .number = r.required<QString>("number"),
            .clientName = r.required<QString>("clientName"),
            .total = r.defaulted<double>("total", 0)};
}

AccountsQuotations AccountsQuotations::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "AccountsQuotations");
    return {.pendingResponse = recordList<PendingQuotation>(r, "pendingResponse"),
            .recentlyAccepted = recordList<AcceptedQuotation>(r, "recentlyAccepted")};
}

ProjectFinancial ProjectFinancial::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ProjectFinancial");
    // The id and name have to be there; the three totals may be missing but have to be numbers
    // when given.
    r.check<QString>("projectId");
    r.check<QString>("projectName");
    r.checkOptional<double>("quotedTotal");
    r.checkOptional<double>("invoicedTotal");
    r.checkOptional<double>("paidTotal");
    return {};
}

AccountsOverview AccountsOverview::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "AccountsOverview");
    // The nested records are read first, then the projectFinancials rows, whose result is thrown
    // away. Decoding them before the return lets one bad row fail the whole section.
    AccountsOverview overview{.invoices = requiredRecord<AccountsInvoices>(r, "invoices"),
                              .payments = requiredRecord<AccountsPayments>(r, "payments"),
                              .quotations = requiredRecord<AccountsQuotations>(r, "quotations")};
    (void)recordList<ProjectFinancial>(r, "projectFinancials");
    return overview;
}

} // namespace oz
