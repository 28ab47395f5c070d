#include "accounting/src/ui/screens/quotes/quotes_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_filter_bar.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/export_csv.h"
#include "accounting/src/ui/screens/quotes/generate_quote_dialog.h"
#include "accounting/src/ui/screens/quotes/quote_actions.h"
#include "accounting/src/ui/screens/quotes/quote_columns.h"
#include "accounting/src/ui/screens/quotes/quote_editor_screen.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

const std::vector<Quote> &noQuotes()
{
    static const std::vector<Quote> none;
    return none;
}

std::vector<AcTabItem<std::optional<QuoteState>>> quoteStateTabs()
{
    std::vector<AcTabItem<std::optional<QuoteState>>> tabs{{std::nullopt, QStringLiteral("All")}};
    for (const QuoteState state :
         {QuoteState::open, QuoteState::expired, QuoteState::accepted, QuoteState::invoiced, QuoteState::declined})
        tabs.push_back({state, QString(label(state))});
    return tabs;
}

QString quoteCountNote(int count, const QString &noun)
{
    return QString::number(count) + QLatin1Char(' ') + noun + (count == 1 ? QString() : QStringLiteral("s"));
}

std::vector<AcKpi> quoteKpis(const QuoteFigures &figures, const Money &money, bool loading,
                             const std::function<void(QuoteState)> &show)
{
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
    if (loading)
        for (AcKpi &kpi : kpis) {
            kpi.loading = true;
            kpi.tone = AcTone::neutral;
        }
    return kpis;
}

} // namespace

QuotesScreen::QuotesScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_lookups(std::make_unique<Lookups>(m_ref, this, [this] { render(); })),
      m_values(std::make_shared<QuoteCellValues>())
{
    setObjectName(QStringLiteral("quotesScreen"));
    m_header = new AcPageHeader({.title = QStringLiteral("Quotes"),
                                 .subtitle = QStringLiteral("Prices offered to customers, and the invoices they turn into"),
                                 .actions = headerActions()});
    m_figures = new AcKpiStrip;
    m_stateTabs = new AcTabs<std::optional<QuoteState>>(quoteStateTabs(),
                                                        [this](const std::optional<QuoteState> &state) { setState(state); });
    m_search = new AcSearchField(QStringLiteral("Number, customer or reference"), 260, [this](const QString &text) { setQuery(text); });
    QPointer<QuotesScreen> alive(this);
    m_table = new AcTable<Quote>(quoteColumns(m_values),
                                 {.onTap = [alive](const Quote &quote) {
                                      if (alive)
                                          (void)openQuote(alive, quote.id);
                                  },
                                  .actions = [alive](const Quote &quote) {
                                      return alive ? quoteActions(alive, alive->m_ref, quote,
                                                                  invoiceOf(quote, alive->m_values->documents))
                                                   : std::vector<AcRowAction>{};
                                  },
                                  .empty = emptyStates(),
                                  .dimmed = [alive](const Quote &quote) {
                                      return alive && stateOf(quote, alive->m_values->documents) == QuoteState::declined;
                                  },
                                  .noun = QStringLiteral("quote"),
                                  .key = [](const Quote &quote) { return quote.id; }});
    m_table->setObjectName(QStringLiteral("quotesTable"));
    m_async = new AcAsync;

    acListPage(this, {m_header, m_figures, new AcFilterBar({m_stateTabs}, m_search)}, m_async);

    m_stateTabs->setSelected(m_filter.state);
    m_ref.watch(quotesProvider, this, [this](const auto &) { render(); });
    m_ref.watch(documentsProvider(true), this, [this](const auto &) { render(); });
    m_ref.watch(moneyProvider, this, [this](const auto &) { render(); });
}

QuotesScreen::~QuotesScreen() = default;

std::optional<QString> QuotesScreen::emptyTitle() const
{
    if (!m_table->rows().empty())
        return std::nullopt;
    return quotes().empty() ? QStringLiteral("No quotes yet") : QStringLiteral("No quotes match these filters");
}

std::vector<AcCsvRow> QuotesScreen::exportRows() const
{
    return quotesCsvRows(m_table->rows(), m_values->documents, m_values->contacts, m_values->money);
}

void QuotesScreen::setState(std::optional<QuoteState> state)
{
    m_filter.state = state;
    m_stateTabs->setSelected(state);
    render();
}

void QuotesScreen::setQuery(const QString &text)
{
    m_filter.query = text.toLower();
    if (m_search->input()->text() != text)
        m_search->input()->setText(text);
    render();
}

const std::vector<Quote> &QuotesScreen::quotes() const
{
    const auto &loaded = m_ref.read(quotesProvider);
    return loaded.value() ? *loaded.value() : noQuotes();
}

void QuotesScreen::render()
{
    const auto &sales = m_ref.read(documentsProvider(true));
    const std::vector<Quote> &all = quotes();
    m_values->money = m_ref.read(moneyProvider);
    m_values->contacts = m_lookups->contactMap();
    m_values->documents = sales.value() ? salesDocumentMap(*sales.value()) : SalesDocumentMap();
    const bool loading = !m_ref.read(quotesProvider).value() || !sales.value();
    m_figures->setItems(quoteKpis(quoteFigures(all, m_values->documents, today()), m_values->money, loading,
                                  [this](QuoteState state) { setState(state); }));
    m_table->setRows(filteredQuotes(all, m_filter, m_values->documents, m_values->contacts));
    const bool none = all.empty();
    m_noQuotes->setVisible(none);
    m_noMatches->setVisible(!none);
    m_table->body()->viewport()->update(); // the contacts, the money or the invoices may have changed the cells
    m_async->render(m_ref.read(quotesProvider), [this](const auto &) { return m_table; });
}

std::vector<QWidget *> QuotesScreen::headerActions()
{
    auto *exportButton = acButton(QStringLiteral("Export"), ButtonRole::secondary, [this] {
        tk::launch(this, exportCsv(this, QStringLiteral("quotes"), exportRows()));
    });
    exportButton->setObjectName(QStringLiteral("exportQuotes"));
    exportButton->setKitIcon(acKitIcon(AcIcon::document));
    auto *generate = acButton(QStringLiteral("Generate from tasks"), ButtonRole::secondary,
                                  [this] { tk::launch(this, generateFromTasks()); });
    generate->setObjectName(QStringLiteral("generateQuote"));
    generate->setKitIcon(acKitIcon(AcIcon::sparkle));
    auto *create = acButton(QStringLiteral("New quote"), ButtonRole::primary, [this] { (void)openNewQuote(this); });
    create->setObjectName(QStringLiteral("newQuote"));
    create->setKitIcon(acKitIcon(AcIcon::plus));
    return {exportButton, generate, create};
}

QWidget *QuotesScreen::emptyStates()
{
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    m_noQuotes = new AcEmptyState(AcIcon::document, QStringLiteral("No quotes yet"),
                                  QStringLiteral("Send a customer a quote, then turn it into an invoice once they accept."));
    m_noQuotes->setObjectName(QStringLiteral("noQuotes"));
    m_noMatches = new AcEmptyState(AcIcon::document, QStringLiteral("No quotes match these filters"));
    m_noMatches->setObjectName(QStringLiteral("noMatches"));
    column->addStretch(1);
    column->addWidget(m_noQuotes);
    column->addWidget(m_noMatches);
    column->addStretch(1);
    return holder;
}

QCoro::Task<> QuotesScreen::generateFromTasks()
{
    const std::optional<QString> id = co_await tk::guarded(this, showGenerateQuoteDialog(this));
    if (id)
        (void)openQuote(this, *id);
}

} // namespace oz::accounting
