/*
 * Turns a loaded quote into its page. bodyFor assembles the header, an optional banner, the lines
 * with their notes and totals, and the facts column, and is built afresh from the bundle on each
 * call. Menu actions on a line run as coroutines started with the page as context. The tasks
 * behind generated lines come from a second provider, which is watched from the first time such a
 * line turns up and schedules another render when it changes.
 */
#include "accounting/src/ui/screens/quotes/quote_view_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/intents/quote_intents.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/quotes/quote_actions.h"
#include "accounting/src/ui/screens/quotes/quote_breakdown.h"
#include "accounting/src/ui/screens/quotes/quote_facts.h"
#include "accounting/src/ui/screens/quotes/quote_lines_panel.h"
#include "accounting/src/ui/screens/quotes/quotes_rules.h"
#include "accounting/src/ui/screens/trade/trade_step.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QPointer>

namespace oz::accounting {
namespace {

// The line tasks reload whatever the outcome: a failed refresh may still have moved them.
QCoro::Task<> refreshThenReload(QWidget *context, tk::Ref ref, QString quoteId, QString lineId)
{
    // The ref and the quote's id are copied into the call because both are needed again after the
    // wait; the line's id is not, so it can be moved.
    QCoro::Task<bool> run = runGuarded(context, refreshQuoteLine(ref, quoteId, std::move(lineId)), QStringLiteral("Line refreshed from its tasks"));
    (void)co_await tk::guarded(context, std::move(run));
    ref.invalidate(quoteLineTasksProvider(quoteId));
}

// Nothing is invalidated afterwards, unlike after a refresh: the line's tasks are left as they
// were loaded. That is why every argument can be moved into the intent.
QCoro::Task<> markReviewed(QWidget *context, tk::Ref ref, QString quoteId, QString lineId)
{
    QCoro::Task<bool> run = runGuarded(context, markQuoteLineReviewed(std::move(ref), std::move(quoteId), std::move(lineId)),
                                       QStringLiteral("Marked reviewed"));
    (void)co_await tk::guarded(context, std::move(run));
}

} // namespace

QuoteViewScreen::QuoteViewScreen(tk::Ref ref, QString quoteId, QWidget *parent)
    : TradeViewOf(std::move(ref), std::move(quoteId), quoteProvider, parent)
{
    setObjectName(QStringLiteral("quoteViewScreen"));
    // Rendering starts here and not in the base constructor, where a virtual call would not yet
    // reach this class's bodyFor.
    render();
}

QHash<QString, LineTasks> QuoteViewScreen::lineTasks(const QuoteBundle &bundle)
{
    // Asked for only once a line was generated from tasks.
    if (!hasGeneratedLine(bundle))
        return {};
    // This runs each time the lines are built, so without the flag every redraw would add one more
    // subscription. The flag stays set for the life of the page.
    if (!m_watchingTasks) {
        m_watchingTasks = true;
        ref().watch(quoteLineTasksProvider(documentId()), this, [this](const auto &) { scheduleRender(); });
    }
    // There is no value until the tasks have loaded, and then the lines are drawn with an empty
    // map; the watch above brings a new render once the provider reports a change.
    const auto &tasks = ref().read(quoteLineTasksProvider(documentId()));
    return tasks.value() ? *tasks.value() : QHash<QString, LineTasks>();
}

QWidget *QuoteViewScreen::bodyFor(const QuoteBundle &bundle)
{
    // Parts of the subtitle that do not apply are passed as empty strings: a quote with revision 0
    // gets no revision text, one with revision 2 gets "Revision 2".
    const Quote &quote = bundle.quote;
    auto *header = new AcPageHeader(
        {.title = QStringLiteral("Quote ") + quote.number,
         .subtitle = subtitleOf({bundle.contact ? bundle.contact->name : QString(),
                                 quote.kind == QuoteKind::addOn ? QStringLiteral("Add-on") : QString(),
                                 quote.revision > 0 ? QStringLiteral("Revision ") + QString::number(quote.revision) : QString(),
                                 QStringLiteral("Dated ") + formatDay(quote.date.date()),
                                 quote.expiryDate ? QStringLiteral("valid until ") + formatDay(quote.expiryDate->date()) : QString()}),
         .actions = quoteViewActions(this, ref(), bundle, [this] { closePage(); }),
         .badge = quoteBadge(bundle.state()),
         .crumbs = {QStringLiteral("Quotes")}});
    setHeader(header);
    auto *facts = new QuoteFacts(bundle, {.money = money(), .taxNumberLabel = taxNumberLabel(), .projects = lookups().projectMap()},
                                 {.openInvoice = linkTo(AcLink::document, quote.invoiceDocumentId),
                                  .openContact = linkTo(AcLink::contact, quote.contactId)});
    // The banner's place in the list is null when the quote needs none.
    return pageBody({header, bannerFor(bundle)}, linesColumn(bundle), facts, QuoteFacts::kWidth);
}

QWidget *QuoteViewScreen::bannerFor(const QuoteBundle &bundle)
{
    // Checked before the expiry, so a quote that is both superseded and expired shows just the way
    // to its newer revision, not the advice to duplicate it.
    if (const std::optional<QString> &latest = bundle.quote.supersededById) {
        QPointer<QuoteViewScreen> alive(this);
        // The click comes long after this method has returned, so the button keeps its own copy of
        // the id, and a QPointer that turns null if the page is deleted first.
        auto *open = acButton(QStringLiteral("Open latest revision"), ButtonRole::secondary, [alive, id = *latest] {
            if (alive)
                alive->replaceWith(new QuoteViewScreen(alive->ref(), id));
        });
        open->setObjectName(QStringLiteral("openLatestRevision"));
        open->setButtonSize(ButtonSize::small);
        auto *banner = new AcBanner(QStringLiteral("A newer revision replaces this quote. Its tasks are quoted there."),
                                    AcTone::warning, open);
        banner->setObjectName(QStringLiteral("supersededBanner"));
        return banner;
    }
    if (bundle.state() == QuoteState::expired) {
        auto *banner = new AcBanner(
            QStringLiteral("This quote has passed its valid-until date. Duplicate it to send the customer an updated quote."),
            AcTone::warning);
        banner->setObjectName(QStringLiteral("expiredBanner"));
        return banner;
    }
    // Any other state needs no banner.
    return nullptr;
}

QWidget *QuoteViewScreen::linesColumn(const QuoteBundle &bundle)
{
    const QString taxLabel = taxName();
    // The call is qualified because the local variable hides the method of the same name from its
    // own initializer on.
    const Money money = TradeView::money();
    // These callbacks outlive this call, so they capture copies of the ref, the id and the money
    // format and nothing from the bundle. The page is handed to them when they run.
    QuoteLineMenuActions actions{
        .refresh = onTradePage(this, [ref = ref(), id = documentId()](QWidget *page, const QuoteLine &line) {
            tk::launch(page, refreshThenReload(page, ref, id, line.id));
        }),
        .markReviewed = onTradePage(this, [ref = ref(), id = documentId()](QWidget *page, const QuoteLine &line) {
            tk::launch(page, markReviewed(page, ref, id, line.id));
        }),
        .showBreakdown = onTradePage(this, [money](QWidget *page, const QuoteLine &line) { (void)showQuoteBreakdown(page, line, money); })};
    QWidget *lines = quoteLinesPanel(bundle,
                                     {.money = money,
                                      .taxLabel = taxLabel,
                                      .products = lookups().productMap(),
                                      .taxCodes = lookups().taxCodeMap(),
                                      .lineTasks = lineTasks(bundle)},
                                     actions);
    const Quote &quote = bundle.quote;
    // One of the two texts is enough for the panel; both entries are passed even when the other is
    // unset.
    QWidget *notes = quote.notes || quote.terms ? notesPanel(QStringLiteral("Notes & terms"),
                                                             {{QStringLiteral("quoteNotes"), quote.notes, &AcText::amount},
                                                              {QStringLiteral("quoteTerms"), quote.terms, &AcText::muted}})
                                                : nullptr;
    // Net and tax are the amounts held by the quote; they are not added up again from the lines.
    return linesAndTotals(lines, notes, quote.subtotalMinor, quote.taxMinor);
}

} // namespace oz::accounting
