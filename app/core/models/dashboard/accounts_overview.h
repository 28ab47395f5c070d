#pragma once
// The accounts dashboard section: invoices by status, overdue and recently issued invoices,
// this month's payments by method, and quotations awaiting or given an answer. Amounts are JSON
// numbers in currency units.
#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <vector>

namespace oz {

struct InvoiceStatusCount {
    QString status;
    qint64 count = 0;
    double totalAmount = 0;

    [[nodiscard]] static InvoiceStatusCount fromJson(const tk::JsonNode &json);
    // "Partially Paid" for "partially_paid" and so on; an unknown status as it is.
    [[nodiscard]] QString displayStatus() const;
};

struct OverdueInvoice {
    QString id;
    QString invoiceNumber;
    QString clientName;
    double amountDue = 0;
    qint64 daysOverdue = 0;

    [[nodiscard]] static OverdueInvoice fromJson(const tk::JsonNode &json);
};

struct RecentInvoice {
    QString id;
    QString invoiceNumber;
    QString clientName;
    double totalAmount = 0;

    [[nodiscard]] static RecentInvoice fromJson(const tk::JsonNode &json);
};

struct AccountsInvoices {
    std::vector<InvoiceStatusCount> statusCounts;
    std::vector<OverdueInvoice> overdue;
    std::vector<RecentInvoice> recentlyIssued;

    [[nodiscard]] static AccountsInvoices fromJson(const tk::JsonNode &json);
    // Due over the overdue invoices only.
    [[nodiscard]] double totalAmountDue() const;
};

struct PaymentByMethod {
    QString method;
    double total = 0;

    [[nodiscard]] static PaymentByMethod fromJson(const tk::JsonNode &json);
    // "Bank Transfer" for "bank_transfer" and so on; an unknown method as it is.
    [[nodiscard]] QString displayMethod() const;
};

struct AccountsPayments {
    double thisMonthTotal = 0;
    std::vector<PaymentByMethod> byMethod;

    [[nodiscard]] static AccountsPayments fromJson(const tk::JsonNode &json);
};

struct PendingQuotation {
    QString id;
    QString number;
    QString clientName;
    qint64 daysSinceSent = 0;

    [[nodiscard]] static PendingQuotation fromJson(const tk::JsonNode &json);
};

struct AcceptedQuotation {
    QString id;
    QString number;
    QString clientName;
    double total = 0;

    [[nodiscard]] static AcceptedQuotation fromJson(const tk::JsonNode &json);
};

struct AccountsQuotations {
    std::vector<PendingQuotation> pendingResponse;
    std::vector<AcceptedQuotation> recentlyAccepted;

    [[nodiscard]] static AccountsQuotations fromJson(const tk::JsonNode &json);
};

// A row of "projectFinancials": decoded to check it, then dropped with its list.
struct ProjectFinancial {
    [[nodiscard]] static ProjectFinancial fromJson(const tk::JsonNode &json);
};

struct AccountsOverview {
    AccountsInvoices invoices;
    AccountsPayments payments;
    AccountsQuotations quotations;

    [[nodiscard]] static AccountsOverview fromJson(const tk::JsonNode &json);
};

} // namespace oz
