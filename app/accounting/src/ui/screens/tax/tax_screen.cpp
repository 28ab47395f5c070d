/*
 * Ties the tax screen together: settings, tax periods and the current period's return flow in
 * through watches, and each change runs render(). That builds the page frame once, then sets the
 * figures and brings the header, tab bar and body up to date, replacing a part just when what it
 * depends on has changed. The tab and the chosen period are state of this screen; taps in the
 * child views change them through setTab(), choosePeriod() or showNextDue(), which render again.
 * Without loaded settings nothing is built at all.
 */
#include "accounting/src/ui/screens/tax/tax_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/tax_regime.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/screens/tax/tax_code_dialog.h"
#include "accounting/src/ui/screens/tax/tax_code_list.h"
#include "accounting/src/ui/screens/tax/tax_compliance_view.h"
#include "accounting/src/ui/screens/tax/tax_kpis.h"
#include "accounting/src/ui/screens/tax/tax_returns_pane.h"
#include "accounting/src/ui/screens/tax/tax_screen_rules.h"
#include "core/theme/theme_tokens.h"

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// On a phone the tab body is this high inside the scrolling page: room for the period list
// above the return.
constexpr int kTaxBodyPhoneHeight = 760;

void discardTaxViewLater(QWidget *widget)
{
    // The pressed control may be inside: the old view goes on the next turn.
    widget->hide();
    // Leaving the parent takes the widget out of its layout at once, not when it is deleted. The
    // fixed positions used by placeHeader() and placeTabs() rely on that.
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace

TaxScreen::TaxScreen(tk::Ref ref, QWidget *parent) : QWidget(parent), m_ref(std::move(ref))
{
    setObjectName(QStringLiteral("taxScreen"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_ref.watch(settingsProvider, this, [this](const auto &) { render(); });
    m_ref.watch(taxPeriodsProvider, this, [this](const auto &) { render(); });
    // Shows the page straight away if the settings are already loaded; otherwise the watch above
    // brings it up later.
    render();
}

TaxScreen::~TaxScreen() = default;

void TaxScreen::setTab(TaxTab tab)
{
    m_tab = tab;
    render();
}

void TaxScreen::choosePeriod(const DateSpan &span)
{
    // The choice is kept as a span, not as a position in the list, so periods added by a reload do
    // not shift it.
    m_chosen = span;
    render();
}

// A failed reload counts as no periods even if an older value is still held, so the figures show
// dashes and not outdated amounts.
std::vector<TaxPeriod> TaxScreen::listedPeriods() const
{
    const tk::AsyncValue<std::vector<TaxPeriod>> periods = m_ref.read(taxPeriodsProvider);
    if (!periods.value() || periods.hasError())
        return {};
    return *periods.value();
}

void TaxScreen::render()
{
    const tk::AsyncValue<BookSettings> loaded = m_ref.read(settingsProvider);
    // Unlike listedPeriods(), this does not ask for errors: a failed reload that still holds a
    // value keeps the page up with those settings.
    if (!loaded.value())
        return;
    const BookSettings &settings = *loaded.value();
    if (!m_column)
        buildPage();
    const std::vector<TaxPeriod> periods = listedPeriods();
    // Has to run before the return is read below, as it sets m_currentSpan to the newest period.
    followCurrentPeriod(periods);

    std::optional<VatReturnResult> current;
    // Without a current period, or with its return loading or failed, `current` stays empty and
    // the figures that need it read as a dash.
    if (m_currentSpan) {
        const tk::AsyncValue<TaxReturnView> value = m_ref.read(taxReturnProvider(*m_currentSpan));
        if (value.value() && !value.hasError())
            current = value.value()->result;
    }
    m_figures->setItems(taxKpis({.periods = periods, .currentReturn = current, .money = settings.money(), .today = today()}, [this] {
        // The strip makes its cells anew as the page renders: the tapped one must be left first.
        QMetaObject::invokeMethod(this, [this] { showNextDue(); }, Qt::QueuedConnection);
    }));
    // The header must go in before the tab bar. The column starts as figures and body; the header
    // at 0 pushes the figures to 1, and the tab bar at 2 then lands between figures and body.
    placeHeader(settings);
    placeTabs(settings);
    placeBody(settings);
}

void TaxScreen::showNextDue()
{
    // Looked up again when the queued call runs, since the periods may have changed after the
    // figures were made.
    const std::optional<TaxPeriod> next = nextDuePeriod(listedPeriods());
    if (!next)
        return;
    // Set directly and not through choosePeriod(), so the choice and the tab change share the one
    // render in setTab().
    m_chosen = next->span;
    setTab(TaxTab::returns);
}

void TaxScreen::buildPage()
{
    auto *page = new QWidget;
    m_column = new QVBoxLayout(page);
    m_column->setSpacing(space::k14);
    // The page padding differs between phone and desktop, so it is set again whenever the watch
    // reports a change.
    new AcPhoneWatch(this, [this](bool) { m_column->setContentsMargins(acPagePaddingOf(this)); });
    m_figures = new AcKpiStrip;
    m_figures->setObjectName(QStringLiteral("taxFigures"));
    m_bodyHolder = new QWidget;
    m_bodyColumn = new QVBoxLayout(m_bodyHolder);
    m_bodyColumn->setContentsMargins(0, 0, 0, 0);
    // The header and the tab bar are placed above these as the settings and the tab ask.
    m_column->addWidget(m_figures);
    m_column->addWidget(acFill(m_bodyHolder, kTaxBodyPhoneHeight), 1);
    layout()->addWidget(acScrollOnPhone(page));
}

void TaxScreen::followCurrentPeriod(const std::vector<TaxPeriod> &periods)
{
    // The list runs newest first, so its front is the current period.
    const std::optional<DateSpan> span = periods.empty() ? std::nullopt : std::optional(periods.front().span);
    // The return's own watch calls render() and so comes back here; leaving early keeps that
    // subscription instead of closing and reopening it on each update.
    if (span == m_currentSpan)
        return;
    m_currentSpan = span;
    // Closed even when no period follows, so a return no longer shown cannot trigger further
    // renders.
    m_currentReturn.close();
    if (span)
        m_currentReturn = m_ref.watch(taxReturnProvider(*span), this, [this](const auto &) { render(); });
}

void TaxScreen::placeHeader(const BookSettings &settings)
{
    const QString subtitle = taxScreenSubtitle(settings);
    // The tab counts as well as the subtitle, because the button for a new tax code exists on the
    // codes tab alone.
    if (m_header && subtitle == m_subtitle && m_headerTab == m_tab)
        return;
    std::vector<QWidget *> actions;
    if (m_tab == TaxTab::codes) {
        auto *add = acButton(QStringLiteral("New tax code"), ButtonRole::primary, [this] { showTaxCodeDialog(this, std::nullopt); });
        add->setObjectName(QStringLiteral("newTaxCode"));
        add->setKitIcon(acKitIcon(AcIcon::plus));
        actions.push_back(add);
    }
    auto *header = new AcPageHeader({.title = QStringLiteral("Tax & compliance"), .subtitle = subtitle, .actions = std::move(actions)});
    header->setObjectName(QStringLiteral("taxHeader"));
    // The old header leaves the column first, so inserting the new one at 0 does not move the
    // figures and tabs down a place.
    if (m_header)
        discardTaxViewLater(m_header);
    m_column->insertWidget(0, header);
    m_header = header;
    m_subtitle = subtitle;
    m_headerTab = m_tab;
}

void TaxScreen::placeTabs(const BookSettings &settings)
{
    const QString taxName = settings.regime().taxName;
    // The tax name is part of the first tab's label, so another regime calls for a new bar;
    // otherwise the bar is kept.
    if (!m_tabs || taxName != m_tabsTaxName) {
        auto *tabs = new AcPivotTabs<TaxTab>({{TaxTab::returns, taxName + QStringLiteral(" returns")},
                                              {TaxTab::codes, QStringLiteral("Tax codes")},
                                              {TaxTab::compliance, QStringLiteral("Compliance")}},
                                             [this](const TaxTab &tab) { setTab(tab); });
        tabs->setObjectName(QStringLiteral("taxTabs"));
        if (m_tabs)
            discardTaxViewLater(m_tabs);
        // Under the header and the figures.
        m_column->insertWidget(2, tabs);
        m_tabs = tabs;
        m_tabsTaxName = taxName;
    }
    // Also needed for a bar that was kept: showNextDue() switches the tab without a tap on the
    // bar.
    m_tabs->setSelected(m_tab);
}

// The body holds one view at a time, made when its tab opens and dropped when another opens, so
// what a view keeps for itself does not survive a change of tab.
void TaxScreen::placeBody(const BookSettings &settings)
{
    if (m_bodyTab != m_tab) {
        for (QWidget *shown : std::initializer_list<QWidget *>{m_returns, m_codes, m_compliance})
            if (shown)
                discardTaxViewLater(shown);
        // Deletion is deferred, so the pointers are cleared by hand; otherwise the updates below
        // could still reach a view already put aside.
        m_returns = nullptr;
        m_codes = nullptr;
        m_compliance = nullptr;
        switch (m_tab) {
        case TaxTab::returns:
            m_returns = new TaxReturnsPane(m_ref, [this](const DateSpan &span) { choosePeriod(span); });
            m_bodyColumn->addWidget(m_returns);
            break;
        case TaxTab::codes:
            // Gets no settings and has no update step below, unlike the other two views.
            m_codes = new TaxCodeList(m_ref);
            m_bodyColumn->addWidget(m_codes);
            break;
        case TaxTab::compliance:
            m_compliance = new TaxComplianceView(m_ref, settings);
            m_bodyColumn->addWidget(m_compliance);
            break;
        }
        m_bodyTab = m_tab;
    }
    // Passes the provider's value as it is, not listedPeriods(), so the pane can tell loading and
    // failure from an empty list.
    if (m_returns)
        m_returns->render(m_ref.read(taxPeriodsProvider), settings, m_chosen);
    // A view made just above already has these settings, and setSettings() then returns without a
    // second build.
    if (m_compliance)
        m_compliance->setSettings(settings);
}

} // namespace oz::accounting
