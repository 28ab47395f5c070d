#pragma once
// The accounts role's dashboard: four money figures, the invoices by status, the overdue and the
// recently issued invoices, this month's payments by method and the quotations that wait for a
// client or were just accepted. Every amount is the server's, written as dashMoney does.
#include "core/models/dashboard/accounts_overview.h"
#include "screens/shell/overview/overview_blocks.h"

namespace oz {

struct AccountsLine;

class AccountsOverviewView final : public OverviewColumnView
{
    Q_OBJECT
public:
    static constexpr std::size_t kInvoiceRows = 6;
    static constexpr std::size_t kQuotationRows = 4;
    // A quotation waits too long from this many days on.
    static constexpr qint64 kLateQuotationDays = 8;

    explicit AccountsOverviewView(ScreenTheme theme = {}, QWidget *parent = nullptr);

    void render(const OverviewResponse &response) override;
    void render(const AccountsOverview &overview);

    [[nodiscard]] static AccountsLine overdueLine(const OverdueInvoice &invoice);
    [[nodiscard]] static AccountsLine recentLine(const RecentInvoice &invoice);
    [[nodiscard]] static AccountsLine paymentLine(const PaymentByMethod &payment);
    [[nodiscard]] static AccountsLine pendingLine(const PendingQuotation &quotation);
    [[nodiscard]] static AccountsLine acceptedLine(const AcceptedQuotation &quotation);

private:
    [[nodiscard]] QWidget *statusCard(const AccountsInvoices &invoices) const;
    [[nodiscard]] QWidget *invoiceCard(std::vector<AccountsLine> lines, const QString &emptyTitle, const QString &emptyMessage,
                                       const char *emptyIcon) const;
    [[nodiscard]] QWidget *paymentsCard(const AccountsPayments &payments) const;
    [[nodiscard]] QWidget *quotationsCard(const AccountsQuotations &quotations) const;
};

} // namespace oz
