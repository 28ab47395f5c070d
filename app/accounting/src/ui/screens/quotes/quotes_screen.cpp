/*
 * Fills the shared list page with what is particular to quotes: its wording, table, row actions,
 * state tabs, figures and export. The constructor builds the table and the buttons, lays them out,
 * and then starts following the list. The overrides read the base's records and looked-up values
 * and leave the calculations to the quotes rules. The tabs and the figures both set the state
 * field of the same filter.
 */
#include "accounting/src/ui/screens/quotes/quotes_screen.h"

#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/screens/trade/trade_button.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/quotes/generate_quote_dialog.h"
#include "accounting/src/ui/screens/quotes/quote_actions.h"
#include "accounting/src/ui/screens/quotes/quote_columns.h"
#include "accounting/src/ui/screens/quotes/quote_editor_screen.h"
#include "accounting/src/ui/screens/trade/trade_step.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QPointer>

namespace oz::accounting {
namespace {

// The tabs carry the same optional type as the filter's state, so "All" is simply the unset value.
// The labels come from the states themselves, as in the export.
std::vector<AcTabItem<std::optional<QuoteState>>> quoteStateTabs()
{
    std::vector<AcTabItem<std::optional<QuoteState>>> tabs{{std::nullopt, QStringLiteral("All")}};
    for (const QuoteState state :
         {QuoteState::open, QuoteState::expired, QuoteState::accepted, QuoteState::invoiced, QuoteState::declined})
        tabs.push_back({state, QString(label(state))});
    return tabs;
}

// Adds a plain "s" for every count but one: "1 quote", "0 quotes", "3 quotes". It suits nouns with
// a regular plural.
QString quoteCountNote(int count, const QString &noun)
{
    return QString::number(count) + QLatin1Char(' ') + noun + (count == 1 ? QString() : QStringLiteral("s"));
}

std::vector<AcKpi> quoteKpis(const QuoteFigures &figures, const Money &money, bool loading,
                             const std::function<void(QuoteState)> &show)
{
    // Tapping a figure selects a state tab. Expiring quotes have no state of their own, so that
    // figure leads to the open ones, which include them. The win rate spans three states while the
    // filter holds one, so it has no tap.
    std::vector<AcKpi> kpis{
        {.label = QStringLiteral("Open quotes"),
         .value = money.compact(figures.openTotal),
         .note = quoteCountNote(figures.open, QStringLiteral("quote")),
         .tone = AcTone::info,
         .onTap = [show] { show(QuoteState::open); }},
        {.label = QStringLiteral("Expiring within 7 days"),
         .value = QString::number(figures.expiring),
         .note = figures.expiring == 0 ? QStringLiteral("Nothing about to lapse")
                                       : money.compact(figures.expiringTotal) + QStringLiteral(" to follow up"),
         .tone = figures.expiring == 0 ? AcTone::neutral : AcTone::warning,
         .onTap = [show] { show(QuoteState::open); }},
        {.label = QStringLiteral("Accepted, not invoiced"),
         .value = QString::number(figures.accepted),
         .note = money.compact(figures.acceptedTotal) + QStringLiteral(" to invoice"),
         .tone = figures.accepted == 0 ? AcTone::neutral : AcTone::positive,
         .onTap = [show] { show(QuoteState::accepted); }},
        {.label = QStringLiteral("Win rate this year"),
         .value = winRateText(figures),
         .note = QString::number(figures.won) + QStringLiteral(" of ") +
                 quoteCountNote(figures.decided, QStringLiteral("decided quote"))}};
    // Applied to the finished list, so the labels and taps are set up the same way while loading.
    if (loading)
        tradeFiguresLoading(kpis);
    return kpis;
}

} // namespace

QuotesScreen::QuotesScreen(tk::Ref ref, QWidget *parent)
    : TradeListOf(std::move(ref),
                  {.name = QStringLiteral("quotesScreen"),
                   .title = QStringLiteral("Quotes"),
                   .subtitle = QStringLiteral("Prices offered to customers, and the invoices they turn into"),
                   .searchHint = QStringLiteral("Number, customer or reference"),
                   .noneTitle = QStringLiteral("No quotes yet"),
                   .noneBody = QStringLiteral("Send a customer a quote, then turn it into an invoice once they accept."),
                   .noneName = QStringLiteral("noQuotes"),
                   .noMatchTitle = QStringLiteral("No quotes match these filters"),
                   .noMatchName = QStringLiteral("noMatches"),
                   .exportName = QStringLiteral("exportQuotes"),
                   .exportFile = QStringLiteral("quotes")},
                  quotesProvider, parent, {.sales = true, .keep = &salesDocumentMap})
{
    // The table's callbacks hold this guarded pointer, which turns null once the page is gone, and
    // check it before use.
    QPointer<QuotesScreen> alive(this);
    makeTable(quoteColumns(values()),
              {.onTap = onTradePage(this, [](QWidget *page, const Quote &quote) { (void)openQuote(page, quote.id); }),
               .actions = [alive](const Quote &quote) {
                   // The invoice pointer leads into the page's current document map, so it is
                   // looked up afresh on each call and not stored. Without a page the row has no
                   // actions.
                   return alive ? quoteActions(alive, alive->ref(), quote, invoiceOf(quote, alive->values()->documents))
                                : std::vector<AcRowAction>{};
               },
               .dimmed = [alive](const Quote &quote) {
                   // Declined quotes are dimmed. The state is asked for again on each call, so it
                   // follows the documents the page holds at that moment.
                   return alive && stateOf(quote, alive->values()->documents) == QuoteState::declined;
               },
               .noun = QStringLiteral("quote")},
              QStringLiteral("quotesTable"));

    // The dialog is awaited, so the click launches a coroutine with the page as its context.
    auto *generate = tradeButton(QStringLiteral("generateQuote"), QStringLiteral("Generate from tasks"), ButtonRole::secondary, AcIcon::sparkle,
                                 [this] { tk::launch(this, generateFromTasks()); });
    auto *create = tradeButton(QStringLiteral("newQuote"), QStringLiteral("New quote"), ButtonRole::primary, AcIcon::plus,
                               [this] { (void)openNewQuote(this); });
    // The member pointer tells the tabs which field of the filter they choose, the same one
    // setState writes.
    layOut({generate, create}, nullptr, {filterTabs<AcTabs<std::optional<QuoteState>>>(quoteStateTabs(), &QuotesFilter::state)});
    // Comes last, so that the table, buttons and tabs are in place before the page begins to
    // follow its data.
    followList();
}

// Takes the table's rows, not all records, so the export matches what is listed.
std::vector<AcCsvRow> QuotesScreen::exportRows() const
{
    return quotesCsvRows(table()->rows(), values()->documents, values()->contacts, values()->money);
}

void QuotesScreen::showFigures(bool loading)
{
    // Computed from all records, so choosing a tab or typing a search leaves the figures
    // unchanged.
    figures()->setItems(quoteKpis(quoteFigures(records(), values()->documents, values()->today), values()->money, loading,
                                  [this](QuoteState state) { setState(state); }));
}

// Starts from the full records each time, so loosening the filter brings quotes back.
std::vector<Quote> QuotesScreen::passing(const QuotesFilter &filter) const
{
    return filteredQuotes(records(), filter, values()->documents, values()->contacts);
}

QCoro::Task<> QuotesScreen::generateFromTasks()
{
    // The page is used again after the wait, so the dialog is awaited through tk::guarded with the
    // page as context. No id comes back when there is no quote to open, and the page then stays as
    // it is.
    const std::optional<QString> id = co_await tk::guarded(this, showGenerateQuoteDialog(this));
    if (id)
        (void)openQuote(this, *id);
}

} // namespace oz::accounting
