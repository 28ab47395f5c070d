/*
 * Fills an AccountsOverview with sample figures, renders it into an AccountsOverviewView and reads
 * the result back from the widget tree: tiles, section headers, captions, line lists and status
 * bars. The money format and the static line builders are checked directly, with no widget in
 * between. In a rendered case the order is render, then layOutView, then the lookups, because
 * positions and heights are read as well as text. The quotations test looks its card up again
 * after each render instead of keeping the earlier pointer.
 */
#include "screens/shell/overview/accounts/accounts_overview_view.h"

#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_format.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/accounts/accounts_line_list.h"
#include "screens/shell/overview/accounts/accounts_status_bars.h"
#include "tests/app/screens/shell/overview/role_view_probes.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Every invoice is 3 days overdue, which is where the "3d overdue" note expected further down
// comes from. Only the number and the amount vary between cases.
OverdueInvoice overdueInvoice(int i, double amountDue = 120)
{
    return {.id = QString::number(i), .invoiceNumber = QStringLiteral("INV-%1").arg(i), .clientName = QStringLiteral("Harbour cafe"),
            .amountDue = amountDue, .daysOverdue = 3};
}

// Searches in two steps, the card by object name and then a list inside it, so a list in another
// card is not picked up by mistake. Null means either no such card or a card without a list, so a
// caller that must tell them apart checks the card itself first.
const AccountsLineList *accountsLines(const QWidget &view, const char *card)
{
    const auto *holder = view.findChild<QWidget *>(QLatin1String(card));
    return holder ? holder->findChild<AccountsLineList *>() : nullptr;
}

TEST(AccountsOverviewView, MoneyHasADollarAndTwoDecimals)
{
    EXPECT_EQ(dashMoney(-12.5), "$-12.50");
    EXPECT_EQ(dashMoney(0), "$0.00");
    EXPECT_EQ(dashMoney(1234567.891), "$1234567.89") << "no thousands separators";
    EXPECT_EQ(dashMoney(0.004), "$0.00");
    EXPECT_EQ(dashMoney(-0.004), "$0.00") << "no cents is never negative";
}

TEST(AccountsOverviewView, OverdueFiguresPillAndRows)
{
    struct Case {
        const char *name;
        std::vector<OverdueInvoice> overdue;
        const char *outstanding;
        bool alerts;
        int rows;
    };
    // Nine invoices of 10.50 add up to 94.50, so the Outstanding tile has to sum all nine although
    // only six get a row.
    std::vector<OverdueInvoice> nine;
    for (int i = 0; i < 9; ++i)
        nine.push_back(overdueInvoice(i, 10.5));
    // The 0.004 case shows that the alert can't be decided from the displayed sum: the tile reads
    // "$0.00" and still alerts, because one invoice is overdue.
    const Case cases[] = {
        {"nothing overdue", {}, "$0.00", false, 0},
        {"a sum that rounds to nothing still alerts", {overdueInvoice(1, 0.004)}, "$0.00", true, 1},
        {"nine overdue list the first six", nine, "$94.50", true, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AccountsOverview overview;
        overview.invoices.overdue = c.overdue;
        AccountsOverviewView view;
        view.render(overview);
        layOutView(view);
        // Taken from the whole input, not from the rows: with nine overdue the tile and the pill
        // say 9 while the list stops at 6.
        const QString count = QString::number(c.overdue.size());
        ASSERT_TRUE(roleTile(view, "Outstanding"));
        EXPECT_EQ(roleTile(view, "Outstanding")->value(), c.outstanding);
        EXPECT_EQ(roleTile(view, "Outstanding")->alert(), c.alerts);
        EXPECT_EQ(roleTile(view, "Overdue invoices")->value(), count);
        EXPECT_EQ(roleTile(view, "Overdue invoices")->alert(), c.alerts);
        const DashSectionHeader *header = roleHeader(view, "Overdue Invoices");
        ASSERT_TRUE(header);
        EXPECT_EQ(header->count(), qint64(c.overdue.size())) << "the pill, 0 included";
        EXPECT_EQ(header->colour(), QColor(colours::kDanger));
        const auto *card = view.findChild<QWidget *>(QStringLiteral("accountsOverdue"));
        ASSERT_TRUE(card);
        const AccountsLineList *lines = accountsLines(view, "accountsOverdue");
        // With nothing overdue the card holds no line list at all, not an empty one; an EmptyState
        // takes its place inside the same card.
        if (c.rows == 0) {
            EXPECT_FALSE(lines);
            ASSERT_TRUE(card->findChild<EmptyState *>());
            EXPECT_EQ(card->findChild<EmptyState *>()->title(), "Nothing overdue");
        } else {
            ASSERT_TRUE(lines);
            EXPECT_EQ(lines->lines().size(), std::size_t(c.rows));
        }
    }
}

TEST(AccountsOverviewView, InvoiceAndPaymentLinesReadAsTheServerSends)
{
    const AccountsLine overdue = AccountsOverviewView::overdueLine(overdueInvoice(4, 250));
    EXPECT_EQ(overdue.text, "INV-4");
    EXPECT_EQ(overdue.detail, "Harbour cafe");
    EXPECT_EQ(overdue.value, "$250.00");
    EXPECT_EQ(overdue.note, "3d overdue");
    EXPECT_EQ(overdue.noteColour, colours::kDanger);
    EXPECT_EQ(AccountsOverviewView::recentLine({.invoiceNumber = "INV-9", .clientName = "Dune", .totalAmount = 80}).value, "$80.00");
    // A known method gets a readable name, while an unknown one passes through unchanged, without
    // even a capital letter.
    EXPECT_EQ(AccountsOverviewView::paymentLine({.method = "bank_transfer", .total = 1200}).text, "Bank Transfer");
    EXPECT_EQ(AccountsOverviewView::paymentLine({.method = "crypto", .total = 3}).text, "crypto") << "an unknown method as it comes";
}

TEST(AccountsStatusBars, BarsAgainstTheLargestCount)
{
    struct Case {
        const char *name;
        std::vector<InvoiceStatusCount> counts;
        std::vector<qreal> fractions;
        std::vector<QRgb> colours;
        QStringList names;
    };
    // Each bar is its count divided by the largest count in the list, so 8, 4 and 2 give 1, 0.5
    // and 0.25. When the largest is 0 the fractions must be 0 and not the result of 0 / 0. An
    // unknown status keeps its raw name and shares its colour with paid and draft.
    const Case cases[] = {
        {"paid, sent and draft",
         {{.status = "paid", .count = 8}, {.status = "sent", .count = 4}, {.status = "draft", .count = 2}},
         {1.0, 0.5, 0.25},
         {colours::kSuccess, colours::kPrimary, colours::kSuccess},
         {"Paid", "Sent", "Draft"}},
        {"an unknown status",
         {{.status = "written_off", .count = 3}, {.status = "overdue", .count = 1}},
         {1.0, 1.0 / 3},
         {colours::kSuccess, colours::kDanger},
         {"written_off", "Overdue"}},
        {"all counts 0",
         {{.status = "partially_paid", .count = 0}, {.status = "cancelled", .count = 0}},
         {0.0, 0.0},
         {colours::kWarning, colours::kInkFaint},
         {"Partially Paid", "Cancelled"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AccountsOverview overview;
        overview.invoices.statusCounts = c.counts;
        AccountsOverviewView view;
        view.render(overview);
        layOutView(view);
        const auto *bars = view.findChild<AccountsStatusBars *>();
        ASSERT_TRUE(bars);
        // The widget is exactly one kLineHeight per status, zero counts included, so three
        // statuses take three line heights.
        EXPECT_EQ(bars->height(), int(c.counts.size()) * AccountsStatusBars::kLineHeight);
        for (std::size_t i = 0; i < c.counts.size(); ++i) {
            EXPECT_DOUBLE_EQ(bars->fraction(i), c.fractions[i]) << i;
            EXPECT_EQ(accountsInvoiceStatusColour(c.counts[i].status), c.colours[i]) << i;
            EXPECT_EQ(bars->counts()[i].displayStatus(), c.names[qsizetype(i)]);
        }
    }

    // A view that was laid out but never rendered must already show its empty states.
    AccountsOverviewView view;
    layOutView(view);
    EXPECT_FALSE(view.findChild<AccountsStatusBars *>());
    bool noInvoices = false;
    // More than one card can be empty here, so the titles are searched rather than trusting the
    // first EmptyState found.
    for (const EmptyState *empty : view.findChildren<EmptyState *>())
        noInvoices |= empty->title() == "No invoices yet";
    EXPECT_TRUE(noInvoices);
}

TEST(AccountsOverviewView, QuotationsPendingAndAccepted)
{
    // Seven days is the last grey value and eight the first amber one; the two calls sit on either
    // side of that limit.
    const AccountsLine week = AccountsOverviewView::pendingLine({.number = "Q-7", .clientName = "Dune", .daysSinceSent = 7});
    EXPECT_EQ(week.text, "Q-7 \u2013 Dune");
    EXPECT_EQ(week.value, "7d");
    EXPECT_EQ(week.valueColour, colours::kInkFaint) << "a week is still grey";
    EXPECT_EQ(AccountsOverviewView::pendingLine({.daysSinceSent = 8}).valueColour, colours::kWarning);
    const AccountsLine accepted = AccountsOverviewView::acceptedLine({.number = "Q-2", .clientName = "Dune", .total = 99.9});
    EXPECT_EQ(accepted.value, "$99.90");
    EXPECT_EQ(accepted.valueColour, colours::kSuccess);

    AccountsOverview overview;
    AccountsOverviewView view;
    layOutView(view);
    auto *card = view.findChild<QWidget *>(QStringLiteral("accountsQuotations"));
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->findChild<EmptyState *>());
    EXPECT_EQ(card->findChild<EmptyState *>()->title(), "Nothing pending");

    // Six accepted quotations go in, but the card lists only kQuotationRows of them. Nothing is
    // pending yet, so the first line list found in the card is the accepted one.
    for (int i = 0; i < 6; ++i)
        overview.quotations.recentlyAccepted.push_back({.id = QString::number(i), .number = "Q", .clientName = "Dune", .total = 10});
    view.render(overview);
    layOutView(view);
    card = view.findChild<QWidget *>(QStringLiteral("accountsQuotations"));
    EXPECT_FALSE(roleCaption(*card, "PENDING RESPONSE"));
    const DashLabelChip *acceptedCaption = roleCaption(*card, "RECENTLY ACCEPTED");
    ASSERT_TRUE(acceptedCaption);
    EXPECT_EQ(acceptedCaption->y(), 10 + 10) << "only accepted: the card's margin, then the caption's own 10 points";
    EXPECT_EQ(acceptedCaption->colour(), QColor(colours::kSuccess));
    ASSERT_TRUE(card->findChild<AccountsLineList *>());
    EXPECT_EQ(card->findChild<AccountsLineList *>()->lines().size(), AccountsOverviewView::kQuotationRows);

    // Pending goes above accepted. Its caption sits right at the card's margin of 10, without the
    // additional 10 points that the accepted caption keeps even when it comes first.
    overview.quotations.pendingResponse = {{.id = "p", .number = "Q-5", .clientName = "Dune", .daysSinceSent = 2}};
    view.render(overview);
    layOutView(view);
    card = view.findChild<QWidget *>(QStringLiteral("accountsQuotations"));
    const DashLabelChip *pendingCaption = roleCaption(*card, "PENDING RESPONSE");
    ASSERT_TRUE(pendingCaption);
    EXPECT_EQ(pendingCaption->y(), 10);
    EXPECT_EQ(pendingCaption->colour(), QColor(colours::kWarning));
    EXPECT_GT(roleCaption(*card, "RECENTLY ACCEPTED")->y(), pendingCaption->y());
    // Counts the single pending quotation; the six accepted ones are not part of this tile.
    EXPECT_EQ(roleTile(view, "Quotes pending")->value(), "1");
}

} // namespace
} // namespace oz::test
