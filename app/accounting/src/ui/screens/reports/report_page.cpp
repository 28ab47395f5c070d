/*
 * Hosts one report: a header with its controls above a frame with its body. The page is rebuilt as
 * a whole. Controls and provider changes end in renderLater, which queues a single render, and the
 * controls write their choice to m_state first. render then reads the providers, runs the report's
 * builder, stores the export rows and replaces the header and the frame's body. While the page is
 * shown it also suggests collapsing the sidebar, and it withdraws that when hidden.
 */
#include "accounting/src/ui/screens/reports/report_page.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_as_of_picker.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_period_picker.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/kit/collapse_suggestion.h"
#include "accounting/src/ui/kit/export_csv.h"
#include "accounting/src/ui/screens/reports/report_frame.h"

#include <toolkit/async/launch.h>

#include <QTimer>
#include <QVBoxLayout>

#include <ranges>

namespace oz::accounting {
namespace {

// On a phone the frame gets a fixed height inside the scrolling page.
constexpr int kReportPhoneHeightProjectSales = 1500;
constexpr int kReportPhoneHeight = 480;
constexpr int kReportYearDropdownWidth = 150;
constexpr int kReportPerDropdownWidth = 170;

void discardReportViewLater(QWidget *widget)
{
    // The pressed control may be inside: the old view goes on the next turn.
    widget->hide();
    // Without a parent the widget also leaves its layout at once, so the replacement does not sit
    // beside it until the deletion.
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace

ReportPage::ReportPage(tk::Ref ref, FinancialReport report, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_report(report)
{
    setObjectName(QStringLiteral("reportPage"));
    m_state.asOf = today();
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(0);
    new AcPhoneWatch(this, [this, column](bool) { column->setContentsMargins(acPagePaddingOf(this)); });
    m_headerSlot = new QVBoxLayout;
    m_headerSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_headerSlot);
    m_frame = new ReportFrame;
    column->addWidget(acFill(m_frame, isProjectSales(report) ? kReportPhoneHeightProjectSales : kReportPhoneHeight), 1);
    column->addStretch(0); // takes the slack of a phone's page, where the frame's height is fixed
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(acScrollOnPhone(page));
    // Both listeners only queue a build, so settings and money changing together cause one render,
    // not two.
    m_ref.listen(settingsProvider, this, [this](const auto &, const auto &) { renderLater(); });
    m_ref.listen(moneyProvider, this, [this](const auto &, const auto &) { renderLater(); });
    // The first build runs directly, so the page already has its header and body when the
    // constructor returns.
    render();
}

ReportPage::~ReportPage() = default;

void ReportPage::renderLater()
{
    // Several providers may change in one turn; the page is built once for all of them.
    if (m_renderQueued)
        return;
    m_renderQueued = true;
    // The queued call lets the handler of a pressed control return before render replaces that
    // control. With `this` as context, Qt drops the call if the page is destroyed first.
    QMetaObject::invokeMethod(this, [this] { render(); }, Qt::QueuedConnection);
}

void ReportPage::render()
{
    // Cleared before the build, so that a change arriving during it can queue another one.
    m_renderQueued = false;
    const tk::AsyncValue<BookSettings> &settingsValue = m_ref.read(settingsProvider);
    // After a failed load the settings count as missing, even if an older value is still held.
    const BookSettings *settings = settingsValue.hasError() ? nullptr : settingsValue.value();
    const Money money = m_ref.read(moneyProvider);
    const QDate now = today();
    // The result is not needed here, but controls() dereferences m_state.span for the same
    // reports, so the span has to be settled before it runs.
    if (usesSpan(m_report))
        (void)m_state.spanFor(settings, now);

    // The previous reads stay open until the new ones replace them below, so a provider used by
    // both builds keeps a listener throughout.
    auto reads = std::make_unique<ReportReads>(m_ref, this, [this] { renderLater(); });
    // Points into the provider's value and is used only within this render. The controls copy what
    // they need from it, and their handlers do not hold it.
    const MonthlyComparison *comparison = nullptr;
    if (m_report == FinancialReport::monthlyComparison) {
        // Watched through reads, so the page header, with its year list, is rebuilt too when the
        // comparison changes.
        const auto &value = reads->watch(monthlyComparisonProvider(
            MonthlyComparisonKey{.fiscalYear = m_state.fiscalYear, .projectsOnly = m_state.projectFigures}));
        comparison = value.hasError() ? nullptr : value.value();
    }
    // The builder receives references to money and *reads, which belong to this render. Whatever
    // in the body outlives the call needs its own copy of money.
    ReportBody body = reportBuilderFor(m_report)({.state = m_state, .money = money, .reads = *reads, .rebuild = [this] { renderLater(); }});
    m_reads = std::move(reads); // the reads of the last build close here
    // Stored before the header is made, because controls() enables the Export button according to
    // m_rows.
    m_rows = std::move(body.rows);

    const FinancialReportInfo &info = reportInfo(m_report);
    // Reports without a span get today as a one-day placeholder, and the comparison's own year is
    // passed only when it has loaded.
    m_periodText = reportPeriodText({.report = m_report,
                                     .span = m_state.span.value_or(DateSpan(now, now)),
                                     .asOf = m_state.asOf,
                                     .projectFigures = m_state.projectFigures,
                                     .samePeriod = m_state.samePeriod,
                                     .per = m_state.per,
                                     .currencyCode = money.code(),
                                     .comparisonYear = comparison ? std::optional<DateSpan>(comparison->span) : std::nullopt,
                                     .today = now});
    if (m_header)
        discardReportViewLater(m_header);
    m_header = new AcPageHeader(
        {.title = info.title, .subtitle = m_periodText, .actions = controls(comparison), .crumbs = {info.group}});
    m_headerSlot->addWidget(m_header);
    // Until the settings are available the company name and currency code are empty, and the
    // settings listener renders again once they change.
    m_frame->setTexts({.companyName = settings ? settings->companyName : QString(),
                       .title = info.title,
                       .period = m_periodText,
                       .currencyCode = settings ? settings->currencyCode : QString()});
    // The frame takes the new body over and disposes of the previous one.
    m_frame->setBody(body.body);
}

// Makes a fresh set of controls for each render, with their selection taken from m_state or the
// loaded comparison. The handlers change only m_state and queue a render. The order of the blocks
// is the order in the header, with Export last.
std::vector<QWidget *> ReportPage::controls(const MonthlyComparison *comparison)
{
    std::vector<QWidget *> controls;
    const QString currency = m_ref.read(moneyProvider).code();
    if (isProjectSales(m_report)) {
        auto *basis = new AcTabs<bool>({{true, QStringLiteral("Projects")}, {false, QStringLiteral("Whole business")}}, [this](const bool &projects) {
            m_state.projectFigures = projects;
            renderLater();
        });
        basis->setObjectName(QStringLiteral("reportBasis"));
        basis->setSelected(m_state.projectFigures);
        controls.push_back(basis);
    }
    // The year list needs a loaded comparison and at least two years, as one year leaves nothing
    // to choose.
    if (m_report == FinancialReport::monthlyComparison && comparison && comparison->years.size() >= 2) {
        std::vector<std::pair<int, QString>> items;
        for (const QDate &first : std::views::reverse(comparison->years))
            items.emplace_back(first.year(), QStringLiteral("FY ") + comparison->yearLabel(first));
        // The selected year comes from the comparison on show, not from m_state.fiscalYear. Items
        // are keyed by the calendar year of their date in the list, so a date in April 2024 has
        // the key 2024, and the span's start must give the same key to match.
        auto *years = new AcDropdown<int>({.value = comparison->span.start().year(), .items = std::move(items), .onChanged = [this](const int &year) {
            m_state.fiscalYear = year;
            // The selected month belonged to the year shown before, so it is cleared with it.
            m_state.selectedMonth.reset();
            renderLater();
        }});
        years->setObjectName(QStringLiteral("reportFiscalYear"));
        years->setFixedWidth(kReportYearDropdownWidth);
        controls.push_back(years);
    }
    if (m_report == FinancialReport::yearlyComparison) {
        auto *same = new AcTabs<bool>({{false, QStringLiteral("Full years")}, {true, QStringLiteral("Same period")}}, [this](const bool &samePeriod) {
            m_state.samePeriod = samePeriod;
            renderLater();
        });
        same->setObjectName(QStringLiteral("reportSamePeriod"));
        same->setSelected(m_state.samePeriod);
        controls.push_back(same);
    }
    if (m_report == FinancialReport::profitAndLoss) {
        auto *comparative = new AcTabs<bool>({{true, QStringLiteral("With comparative")}, {false, QStringLiteral("Current only")}},
                                             [this](const bool &with) {
                                                 m_state.comparative = with;
                                                 renderLater();
                                             });
        comparative->setObjectName(QStringLiteral("reportComparative"));
        comparative->setSelected(m_state.comparative);
        controls.push_back(comparative);
    }
    if (m_report == FinancialReport::expensePerSales) {
        std::vector<std::pair<qint64, QString>> items;
        for (const qint64 amount : {100, 1000, 10000, 100000})
            items.emplace_back(amount, QStringLiteral("Per ") + reportPerLabel(amount, currency));
        // The amount is the key and also what m_state.per stores, so that value should be one of
        // the amounts listed above for the dropdown to have a matching item.
        auto *per = new AcDropdown<qint64>({.value = m_state.per, .items = std::move(items), .onChanged = [this](const qint64 &amount) {
            m_state.per = amount;
            renderLater();
        }});
        per->setObjectName(QStringLiteral("reportPer"));
        per->setFixedWidth(kReportPerDropdownWidth);
        controls.push_back(per);
    }
    if (usesSpan(m_report)) {
        // Dereferenced without a check: render settles the span for these reports before it calls
        // controls().
        auto *period = new AcPeriodPicker({.span = *m_state.span, .onChanged = [this](const DateSpan &span) {
            m_state.span = span;
            renderLater();
        }});
        period->setSettings(m_ref.read(settingsProvider));
        controls.push_back(period);
    }
    if (usesAsOf(m_report))
        controls.push_back(new AcAsOfPicker({.day = m_state.asOf, .onChanged = [this](QDate day) {
            m_state.asOf = day;
            renderLater();
        }}));
    auto *exportButton = acButton(QStringLiteral("Export"), ButtonRole::secondary, [this] {
        // m_rows is read at the time of the click, not when the button is made, so the check
        // guards the dereference whatever the button's state.
        if (m_rows)
            tk::launch(this, exportCsv(this, reportInfo(m_report).name, *m_rows));
    });
    exportButton->setObjectName(QStringLiteral("reportExport"));
    exportButton->setKitIcon(acKitIcon(AcIcon::download));
    // A report without rows, for instance one still loading, shows the button disabled.
    exportButton->setEnabled(m_rows.has_value());
    m_export = exportButton;
    controls.push_back(exportButton);
    return controls;
}

void ReportPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // One suggestion is enough for each time the page is shown, and hideEvent resets the flag.
    if (m_suggested)
        return;
    m_suggested = true;
    // Waiting one turn and checking visibility again means a page that is shown and hidden at once
    // suggests nothing.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            suggestCollapsingSidebar(m_ref);
    });
}

void ReportPage::hideEvent(QHideEvent *event)
{
    // Withdrawn on hiding so that the suggestion does not outlast the page's time on screen. The
    // reset flag lets the next show suggest again.
    withdrawCollapseSuggestion(m_ref);
    m_suggested = false;
    QWidget::hideEvent(event);
}

} // namespace oz::accounting
