/*
 * Turns one accounts overview into a column of dashboard cards and shows it as the view's body.
 * Each render builds the figures, cards and lines anew instead of updating the old ones, so the
 * view keeps no figures of its own between calls. The static line functions map a record to an
 * AccountsLine, adminFirstLooks applies them to a list of records, and the card functions choose
 * between the filled content and an empty state. The constructor renders an empty overview, so
 * there is a body before any response has come.
 */
#include "screens/shell/overview/accounts/accounts_overview_view.h"

#include "components/dashboard/dash_card.h"
#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_format.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_theme.h"
#include "screens/shell/overview/accounts/accounts_line_list.h"
#include "screens/shell/overview/accounts/accounts_status_bars.h"
#include "screens/shell/overview/admin/admin_look_rows.h"

#include <QVBoxLayout>

namespace oz {

namespace {
constexpr int kInvoiceLineHeight = 50;
constexpr int kPaymentLineHeight = 7 + 20 + 7;
// Lower than the 34 that two rows take in AccountsLineList, so quotation lines carry no detail or
// note; number and client share the one text.
constexpr int kQuotationLineHeight = 30;
constexpr int kAccountsListInset = 14;

QString quotationTitle(const QString &number, const QString &clientName) { return number + QStringLiteral(" \u2013 ") + clientName; }

// A list card around one widget: its lines or its empty state.
QWidget *accountsListCard(QWidget *inner, const ScreenTheme &theme)
{
    // The layout installs itself on `content`, and addWidget makes `content` the parent of
    // `inner`, so both are freed with it.
    auto *content = new QWidget;
    (new QVBoxLayout(content))->addWidget(inner);
    return overviewListCard(content, theme);
}
} // namespace

AccountsOverviewView::AccountsOverviewView(ScreenTheme theme, QWidget *parent) : OverviewColumnView(std::move(theme), parent)
{
    setObjectName(QStringLiteral("accountsOverviewView"));
    render(AccountsOverview{});
}

AccountsLine AccountsOverviewView::overdueLine(const OverdueInvoice &invoice)
{
    // Designated initialisers must follow the order of AccountsLine's fields. Those left out keep
    // their defaults, here a bold value in kInk and a note in kDanger. Five days late gives the
    // note "5d overdue".
    return {.text = invoice.invoiceNumber, .detail = invoice.clientName, .value = dashMoney(invoice.amountDue),
            .note = QString::number(invoice.daysOverdue) + QStringLiteral("d overdue")};
}

AccountsLine AccountsOverviewView::recentLine(const RecentInvoice &invoice)
{
    return {.text = invoice.invoiceNumber, .detail = invoice.clientName, .value = dashMoney(invoice.totalAmount)};
}

AccountsLine AccountsOverviewView::paymentLine(const PaymentByMethod &payment)
{
    return {.text = payment.displayMethod(), .value = dashMoney(payment.total)};
}

AccountsLine AccountsOverviewView::pendingLine(const PendingQuotation &quotation)
{
    // The limit itself counts as late: 7 days shows "7d" in the faint ink, 8 days shows "8d" in
    // the warning colour.
    return {.text = quotationTitle(quotation.number, quotation.clientName), .value = QString::number(quotation.daysSinceSent) + QLatin1Char('d'),
            .valueColour = quotation.daysSinceSent >= kLateQuotationDays ? colours::kWarning : colours::kInkFaint, .valueBold = false};
}

AccountsLine AccountsOverviewView::acceptedLine(const AcceptedQuotation &quotation)
{
    return {.text = quotationTitle(quotation.number, quotation.clientName), .value = dashMoney(quotation.total), .valueColour = colours::kSuccess,
            .valueBold = false};
}

void AccountsOverviewView::render(const OverviewResponse &response)
{
    // A response without an accounts part leaves the present body as it is.
    if (response.accounts)
        render(*response.accounts);
}

void AccountsOverviewView::render(const AccountsOverview &overview)
{
    const ScreenTheme &look = theme();
    const QColor green = look(DashTheme::kAccountsAccent);
    const AccountsInvoices &invoices = overview.invoices;
    const double due = invoices.totalAmountDue();
    // Outstanding alerts on any amount above zero, overdue on a single invoice; the other two
    // figures leave `alert` at its default.
    QWidget *figures = overviewKpiRow(
        {{.label = QStringLiteral("Outstanding"), .value = dashMoney(due), .icon = dashIcons::kReceiptLong, .colour = green, .alert = due > 0},
         {.label = QStringLiteral("Overdue invoices"), .value = QString::number(invoices.overdue.size()), .icon = dashIcons::kError, .colour = green,
          .alert = !invoices.overdue.empty()},
         {.label = QStringLiteral("Collected this month"), .value = dashMoney(overview.payments.thisMonthTotal), .icon = dashIcons::kPayments,
          .colour = green},
         {.label = QStringLiteral("Quotes pending"), .value = QString::number(overview.quotations.pendingResponse.size()),
          .icon = dashIcons::kDocument, .colour = green}},
        look);

    // The card is limited to kInvoiceRows lines, but the figure above and the section's count take
    // the size of the full list: with 9 overdue invoices both say 9 over 6 lines.
    QWidget *overdue = invoiceCard(adminFirstLooks(invoices.overdue, kInvoiceRows, overdueLine), QStringLiteral("Nothing overdue"),
                                   QStringLiteral("All invoices are within terms"), dashIcons::kThumbUp);
    overdue->setObjectName(QStringLiteral("accountsOverdue"));
    QWidget *recent = invoiceCard(adminFirstLooks(invoices.recentlyIssued, kInvoiceRows, recentLine), QStringLiteral("Nothing issued recently"),
                                  QStringLiteral("New invoices will show up here"), dashIcons::kDocument);
    recent->setObjectName(QStringLiteral("accountsRecent"));
    QWidget *payments = paymentsCard(overview.payments);
    payments->setObjectName(QStringLiteral("accountsPayments"));
    showBody(overviewColumn(
        {figures, overviewSection(QStringLiteral("Invoices by Status"), std::nullopt, std::nullopt, statusCard(invoices), look),
         overviewHalves(overviewSection(QStringLiteral("Overdue Invoices"), qint64(invoices.overdue.size()), look(colours::kDanger), overdue, look),
                        overviewSection(QStringLiteral("Recently Issued"), std::nullopt, std::nullopt, recent, look)),
         overviewHalves(overviewSection(QStringLiteral("Payments This Month"), std::nullopt, std::nullopt, payments, look),
                        overviewSection(QStringLiteral("Quotations"), std::nullopt, std::nullopt, quotationsCard(overview.quotations), look))}));
}

QWidget *AccountsOverviewView::statusCard(const AccountsInvoices &invoices) const
{
    // Decided by the list of statuses, not by their counts: a status with a count of 0 still goes
    // to the bars.
    if (invoices.statusCounts.empty())
        return overviewEmptyCard(QStringLiteral("No invoices yet"), QStringLiteral("Invoices you create will appear here"), dashIcons::kReceipt,
                                 theme());
    return new DashCard(new AccountsStatusBars(invoices.statusCounts, theme()), 18, theme());
}

QWidget *AccountsOverviewView::invoiceCard(std::vector<AccountsLine> lines, const QString &emptyTitle, const QString &emptyMessage,
                                           const char *emptyIcon) const
{
    // Tested before `lines` is moved into the list widget. Both outcomes get the same list card
    // around them.
    if (lines.empty())
        return accountsListCard(dashEmptyState(emptyTitle, emptyMessage, emptyIcon, std::nullopt, theme()), theme());
    return accountsListCard(new AccountsLineList(std::move(lines), kAccountsListInset, kInvoiceLineHeight, theme()), theme());
}

QWidget *AccountsOverviewView::paymentsCard(const AccountsPayments &payments) const
{
    if (payments.byMethod.empty())
        return overviewEmptyCard(QStringLiteral("No payments yet"), QStringLiteral("Payments recorded this month will appear here"),
                                 dashIcons::kPayments, theme());
    // The limit is the list's own size, so no method is cut off and the widget grows with them: 4
    // methods make it 136 high.
    return new DashCard(new AccountsLineList(adminFirstLooks(payments.byMethod, payments.byMethod.size(), paymentLine), 0, kPaymentLineHeight, theme()),
                        18, theme());
}

QWidget *AccountsOverviewView::quotationsCard(const AccountsQuotations &quotations) const
{
    // Gives one list widget for a group, or an empty vector instead of a list of height 0, so a
    // group with no quotations hands over no widget at all.
    const auto lines = [this](std::vector<AccountsLine> shown) -> std::vector<QWidget *> {
        if (shown.empty())
            return {};
        return {new AccountsLineList(std::move(shown), kAccountsListInset, kQuotationLineHeight, theme())};
    };
    QWidget *card = overviewCaptionedCard(
        {{.caption = QStringLiteral("PENDING RESPONSE"), .colour = colours::kWarning, .captionGap = 6,
          .lines = lines(adminFirstLooks(quotations.pendingResponse, kQuotationRows, pendingLine))},
         {.gapBefore = 10, .caption = QStringLiteral("RECENTLY ACCEPTED"), .colour = colours::kSuccess, .captionGap = 6,
          .lines = lines(adminFirstLooks(quotations.recentlyAccepted, kQuotationRows, acceptedLine))}},
        // As high as the payments' empty card beside it.
        overviewEmptyCard(QStringLiteral("Nothing pending"), QStringLiteral("No quotations awaiting action"), dashIcons::kDocument, theme()),
        theme());
    card->setObjectName(QStringLiteral("accountsQuotations"));
    return card;
}

} // namespace oz
