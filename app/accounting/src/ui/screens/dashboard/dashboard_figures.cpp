/*
 * Works out the dashboard's figures and its list of action items from books that are already
 * loaded, without touching a widget. dashboardFigures goes through sales and purchases, adding up
 * what is open and collecting the late and soon-due documents on the way; the figure builders then
 * turn those sums, the balances and the profit and loss into five figures. Where the book behind a
 * figure is absent, the figure is marked as loading instead of showing zero. The items are joined
 * in a fixed order, which matters because the panel shows just the first of them.
 */
#include "accounting/src/ui/screens/dashboard/dashboard_figures.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/document_facts.h"
#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/open_items.h"
#include "accounting/src/domain/tax_period_status.h"

#include <array>

namespace oz::accounting {
namespace {

// Bills due up to this many calendar days ahead are due soon.
constexpr int kDueSoonDays = 7;

// The flagged amount is a part of the open one, not an addition to it: a late invoice with 500
// outstanding raises both by 500.
struct DashboardDocumentSums {
    qint64 open = 0;
    qint64 flagged = 0; // overdue (sales) or due within the week (purchases)
    int flaggedCount = 0;
};

// Counted in calendar days, so that a clock change in the week cannot move the last day out.
bool isDueWithinWeek(const TradeDocument &document, QDate today)
{
    // There is no lower bound, so bills already overdue count too. With today 10 March, a bill due
    // 17 March is in, one due 18 March is out and one due 2 March is in. A document without a due
    // date is out.
    return document.dueDate && dayKey(*document.dueDate) <= dayKey(today.addDays(kDueSoonDays));
}

// Gives an empty name when the contacts are absent, the document has no contact or the id is not
// among them, so a document is still listed without its party.
QString contactNameOf(const TradeDocument &document, const QHash<QString, Contact> *contacts)
{
    if (!contacts || !document.contactId)
        return {};
    const auto found = contacts->constFind(*document.contactId);
    return found == contacts->constEnd() ? QString() : found->name;
}

// What is late is counted from the due day to today in calendar days.
QString daysLateText(QDate due, QDate today)
{
    // Due 1 March with today 4 March gives "3 days late". The count is positive only for a due day
    // before today, so callers pass late documents.
    const qint64 days = due.daysTo(today);
    return days == 1 ? QStringLiteral("1 day late") : QString::number(days) + QStringLiteral(" days late");
}

// Leaves the status unset: the callers fill it in, as invoices and bills word it differently. Any
// kind other than invoice is labelled a bill, so it suits those two kinds alone.
DashboardActionItem documentItem(DashboardItemKind kind, const TradeDocument &document, const QHash<QString, Contact> *contacts)
{
    return {.kind = kind,
            .type = kind == DashboardItemKind::invoice ? QStringLiteral("Invoice") : QStringLiteral("Bill"),
            .reference = documentTitle(document),
            .party = contactNameOf(document, contacts),
            .due = document.dueDate ? std::optional(document.dueDate->date()) : std::nullopt,
            .amount = outstandingOf(document),
            .documentId = document.id};
}

// The text inside the first round brackets ("FTA" of "Federal Tax Authority (FTA)"), else all of it.
QString authorityShortName(const QString &authority)
{
    // The closing bracket is searched for after the opening one, and if either is missing the
    // whole text is returned. In "Federal Tax Authority (FTA)" they stand at 22 and 26, so mid(23,
    // 3) gives "FTA".
    const qsizetype open = authority.indexOf(QLatin1Char('('));
    const qsizetype close = open < 0 ? -1 : authority.indexOf(QLatin1Char(')'), open + 1);
    return close < 0 ? authority : authority.mid(open + 1, close - open - 1);
}

// Adds one item for each period that is overdue or ready to file. Without settings the type falls
// back to "Tax return" and the party stays empty, so the deadlines are listed all the same.
void addTaxItems(const DashboardInputs &inputs, std::vector<DashboardActionItem> &items)
{
    if (!inputs.taxPeriods)
        return;
    const TaxRegime *regime = inputs.settings ? &inputs.settings->regime() : nullptr;
    const QString taxName = regime && !regime->taxName.isEmpty() ? regime->taxName : QStringLiteral("Tax");
    const QString party = regime ? authorityShortName(regime->authority) : QString();
    const int today = dayKey(inputs.today);
    for (const TaxPeriod &period : *inputs.taxPeriods) {
        // Both comparisons are strict: a period ending 31 March has ended from 1 April, and a
        // return due 28 April is overdue from 29 April, not on the day itself.
        const TaxPeriodStatus status =
            periodStatus({.filed = period.filed.has_value(), .ended = period.span.endKey() < today, .overdue = dayKey(period.dueDate) < today});
        if (status != TaxPeriodStatus::overdue && status != TaxPeriodStatus::toFile)
            continue;
        items.push_back({.kind = DashboardItemKind::taxReturn,
                         .type = taxName + QStringLiteral(" return"),
                         .reference = formatPeriod(period.span),
                         .party = party,
                         .due = period.dueDate,
                         .status = {label(status), status == TaxPeriodStatus::overdue ? AcTone::negative : AcTone::warning},
                         .opens = AcSection::tax});
    }
}

void addReorderItems(const DashboardInputs &inputs, std::vector<DashboardActionItem> &items)
{
    if (!inputs.products)
        return;
    // Put into a hash so that each product below finds its quantity by id without a search through
    // the list.
    QHash<QString, double> onHand;
    if (inputs.onHand) {
        onHand.reserve(qsizetype(inputs.onHand->size()));
        for (const auto &[productId, quantity] : *inputs.onHand)
            onHand.insert(productId, quantity);
    }
    for (const Product &product : *inputs.products) {
        // A reorder level of zero or less means the product is not watched, so one that has run
        // out is not listed on that ground alone.
        if (!product.isActive || product.kind != ProductKind::stock || product.reorderLevel <= 0)
            continue;
        // A product with no entry of its own counts as having none left.
        const double quantity = onHand.value(product.id, 0.0);
        // Reaching the level is enough: with a level of 10, a quantity of 10 is listed and 10.5 is
        // not.
        if (quantity > product.reorderLevel)
            continue;
        items.push_back({.kind = DashboardItemKind::reorder,
                         .type = QStringLiteral("Reorder"),
                         .reference = product.sku,
                         .party = product.name,
                         .status = {formatQuantity(quantity) + QLatin1Char(' ') + product.unit + QStringLiteral(" left"), AcTone::warning},
                         .opens = AcSection::inventory});
    }
}

// Gathers the drafts of both books into a single item: three in sales and two in purchases read "5
// unposted". A book that is absent is passed over, and with no drafts at all no item is added.
void addDraftsItem(const DashboardInputs &inputs, std::vector<DashboardActionItem> &items)
{
    int count = 0;
    qint64 total = 0;
    for (const std::vector<TradeDocument> *documents : {inputs.sales, inputs.purchases}) {
        if (!documents)
            continue;
        for (const TradeDocument &document : *documents)
            if (document.status == DocumentStatus::draft) {
                ++count;
                total += document.totalMinor;
            }
    }
    if (count == 0)
        return;
    items.push_back({.kind = DashboardItemKind::drafts,
                     .type = QStringLiteral("Drafts"),
                     .reference = QString::number(count) + QStringLiteral(" unposted"),
                     .party = QStringLiteral("Not yet in the ledger"),
                     .amount = total,
                     .status = {QStringLiteral("Review"), AcTone::neutral},
                     .opens = AcSection::sales});
}

// Value and note stay empty, so a figure still waiting for its book cannot be taken for a real
// zero.
DashboardFigure loadingFigure(const QString &label, AcSection opens)
{
    return {.label = label, .opens = opens, .loading = true};
}

DashboardFigure cashFigure(const DashboardInputs &inputs)
{
    const QString label = QStringLiteral("Cash & bank");
    if (!inputs.balances || !inputs.cashAccounts)
        return loadingFigure(label, AcSection::banking);
    qint64 total = 0;
    // An account without a balance entry adds zero but still counts in the note below.
    for (const Account &account : *inputs.cashAccounts)
        total += inputs.balances->value(account.id, 0);
    const qsizetype count = qsizetype(inputs.cashAccounts->size());
    return {.label = label,
            .value = inputs.money.compact(total),
            .note = QString::number(count) + QStringLiteral(" account") + (count == 1 ? QString() : QStringLiteral("s")),
            .opens = AcSection::banking};
}

DashboardFigure receivablesFigure(const DashboardInputs &inputs, const DashboardDocumentSums &sums)
{
    const QString label = QStringLiteral("Receivables");
    // Checked before the sums are used: without sales they are all zero and would read as "None
    // overdue" in the positive tone.
    if (!inputs.sales)
        return loadingFigure(label, AcSection::sales);
    const bool late = sums.flaggedCount > 0;
    return {.label = label,
            .value = inputs.money.compact(sums.open),
            .note = late ? inputs.money.compact(sums.flagged) + QStringLiteral(" overdue") : QStringLiteral("None overdue"),
            .tone = late ? AcTone::negative : AcTone::positive,
            .opens = AcSection::sales};
}

DashboardFigure payablesFigure(const DashboardInputs &inputs, const DashboardDocumentSums &sums)
{
    const QString label = QStringLiteral("Payables");
    if (!inputs.purchases)
        return loadingFigure(label, AcSection::purchases);
    // The tone turns to warning on the count, not the amount. A week with nothing due stays
    // neutral, where receivables would turn positive.
    const bool due = sums.flaggedCount > 0;
    return {.label = label,
            .value = inputs.money.compact(sums.open),
            .note = due ? inputs.money.compact(sums.flagged) + QStringLiteral(" due within 7 days") : QStringLiteral("Nothing due within 7 days"),
            .tone = due ? AcTone::warning : AcTone::neutral,
            .opens = AcSection::purchases};
}

// Both figures come from the same profit and loss, so they are returned together and load
// together.
std::array<DashboardFigure, 2> resultFigures(const DashboardInputs &inputs)
{
    const QString revenueLabel = QStringLiteral("Revenue, year to date");
    const QString profitLabel = QStringLiteral("Net profit, year to date");
    if (!inputs.profitAndLoss)
        return {loadingFigure(revenueLabel, AcSection::reports), loadingFigure(profitLabel, AcSection::reports)};
    const ProfitAndLoss &pl = *inputs.profitAndLoss;
    // Revenue is the base of both margins. With revenue of 200,000 and cost of sales of 120,000
    // the gross margin is 80,000 / 200,000, shown as "40.0%".
    const qint64 revenue = pl.revenue.total;
    const qint64 netProfit = pl.netProfit();
    return {DashboardFigure{.label = revenueLabel,
                            .value = inputs.money.compact(revenue),
                            .note = QStringLiteral("Gross margin ") + marginText(revenue - pl.costOfSales.total, revenue),
                            .opens = AcSection::reports},
            DashboardFigure{.label = profitLabel,
                            .value = inputs.money.compact(netProfit),
                            .note = QStringLiteral("Net margin ") +
                                    marginText(pl.operatingProfit() + pl.otherIncome.total - pl.otherExpenses.total, revenue),
                            .tone = netProfit < 0 ? AcTone::negative : AcTone::positive,
                            .opens = AcSection::reports}};
}

QString dashboardSubtitle(const DashboardInputs &inputs, const DateSpan &fiscalYear)
{
    const QString company = inputs.settings ? inputs.settings->companyName : QString();
    return company + QStringLiteral(" · Financial year ") + formatSpan(fiscalYear) + QStringLiteral(" · as at ") + formatDay(inputs.today);
}

} // namespace

// The settings' own financial year comes first; without settings one is derived from today, so
// that the subtitle has a span to show.
DateSpan dashboardFiscalYear(const std::optional<BookSettings> &settings, QDate today)
{
    return settings ? settings->currentFiscalYear() : fiscalYearOf(today, 1);
}

// The sums must be complete before the figures are built, so both document loops run first. Late
// invoices and bills wait in lists of their own until the tax items, which go ahead of them, have
// been added.
DashboardFigures dashboardFigures(const DashboardInputs &inputs)
{
    DashboardFigures figures;
    figures.fiscalYear = dashboardFiscalYear(inputs.settings, inputs.today);
    figures.subtitle = dashboardSubtitle(inputs, figures.fiscalYear);

    std::vector<DashboardActionItem> late;
    DashboardDocumentSums receivables;
    if (inputs.sales)
        for (const TradeDocument &document : *inputs.sales) {
            // Documents that are not open items stay out of the sums and the list alike.
            if (!isOpenItem(document))
                continue;
            receivables.open += outstandingOf(document);
            if (!isOverdue(document, inputs.today))
                continue;
            receivables.flagged += outstandingOf(document);
            ++receivables.flaggedCount;
            DashboardActionItem item = documentItem(DashboardItemKind::invoice, document, inputs.contacts);
            // Reads the due date without a check, relying on isOverdue to hold only for documents
            // that have one.
            item.status = {daysLateText(document.dueDate->date(), inputs.today), AcTone::negative};
            late.push_back(std::move(item));
        }
    std::vector<DashboardActionItem> dueSoon;
    DashboardDocumentSums payables;
    if (inputs.purchases)
        for (const TradeDocument &document : *inputs.purchases) {
            if (!isOpenItem(document))
                continue;
            payables.open += outstandingOf(document);
            if (!isDueWithinWeek(document, inputs.today))
                continue;
            payables.flagged += outstandingOf(document);
            ++payables.flaggedCount;
            DashboardActionItem item = documentItem(DashboardItemKind::bill, document, inputs.contacts);
            // The week's window takes in bills already past their day, so the badge has to tell
            // those from the ones still to come.
            item.status = isOverdue(document, inputs.today) ? AcBadgeLook{QStringLiteral("Overdue"), AcTone::negative}
                                                            : AcBadgeLook{QStringLiteral("Due soon"), AcTone::warning};
            dueSoon.push_back(std::move(item));
        }

    const std::array<DashboardFigure, 2> results = resultFigures(inputs);
    figures.kpis = {cashFigure(inputs), receivablesFigure(inputs, receivables), payablesFigure(inputs, payables), results[0], results[1]};

    // From here on the order of the calls is the order on screen: tax returns, late invoices,
    // bills, reorders, drafts. With six tax and late items and five bills, the tenth row is the
    // fourth bill and the rest are merely counted.
    addTaxItems(inputs, figures.items);
    figures.items.insert(figures.items.end(), std::make_move_iterator(late.begin()), std::make_move_iterator(late.end()));
    figures.items.insert(figures.items.end(), std::make_move_iterator(dueSoon.begin()), std::make_move_iterator(dueSoon.end()));
    addReorderItems(inputs, figures.items);
    addDraftsItem(inputs, figures.items);
    return figures;
}

// Zero revenue gives a dash, as there is nothing to divide by. A negative part keeps its sign: -50
// of 200 gives "-25.0%".
QString marginText(qint64 part, qint64 revenue)
{
    if (revenue == 0)
        return QStringLiteral("–");
    return QString::number(double(part) / double(revenue) * 100.0, 'f', 1) + QLatin1Char('%');
}

// The day is judged in local time: at four hours ahead of UTC, an event at 22:30 UTC on 4 March
// belongs to 5 March and reads "02:30" on that day, "05 Mar" on later ones.
QString activityTime(const QDateTime &at, QDate today)
{
    static const std::array<const char *, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDateTime local = at.toLocalTime();
    if (local.date() == today)
        return QStringLiteral("%1:%2").arg(local.time().hour(), 2, 10, QLatin1Char('0')).arg(local.time().minute(), 2, 10, QLatin1Char('0'));
    const QDate day = local.date();
    // month() counts from 1 and the array from 0, so March, month 3, takes months[2].
    return QStringLiteral("%1 %2").arg(day.day(), 2, 10, QLatin1Char('0')).arg(QLatin1String(months[std::size_t(day.month() - 1)]));
}

} // namespace oz::accounting
