/*
 * Shows one journal report as a page: a header with its actions, a badge for each filter, and a
 * body that holds a loading state, an error, an empty state or the table. Lines are fetched first,
 * the report is built from them on another thread, and render then makes the widgets anew from the
 * fields. A new period starts again at the fetch, any other change of spec or of money at the
 * build, and a change in the lookups at render. Running numbers let outdated fetches and builds be
 * dropped when they finish. A free function asks for a spec and opens the page on it.
 */
#include "accounting/src/ui/screens/journals_screen/journal_report_screen.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/journal_report_text.h"
#include "accounting/src/intents/journal_intents.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/export_csv.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_builder.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_pdf.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_table.h"
#include "components/wrap_row.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace oz::accounting {
JournalReportScreen::JournalReportScreen(tk::Ref ref, JournalReportSpec spec, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_spec(std::move(spec)), m_money(m_ref.read(moneyProvider))
{
    setObjectName(QStringLiteral("journalReportScreen"));
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(space::k10);
    new AcPhoneWatch(this, [this, column](bool) { column->setContentsMargins(acPagePaddingOf(this)); });
    m_headerSlot = new QVBoxLayout;
    m_headerSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_headerSlot);
    m_badgeSlot = new QVBoxLayout;
    m_badgeSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_badgeSlot);
    m_body = new AcAsync;
    column->addWidget(acFill(m_body), 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page);

    // Made after the slots and the body, since its callback renders into them.
    m_lookups = std::make_unique<Lookups>(m_ref, this, [this] { render(); });
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        rebuild();
    });
    refresh();
}

// Defined here, where Lookups is a complete type, as deleting it through the unique_ptr requires.
JournalReportScreen::~JournalReportScreen() = default;

void JournalReportScreen::refresh()
{
    // Dropping the data first makes rebuild clear the report, show the loading state and raise the
    // build number, so a build still running on the old lines cannot land.
    m_data = tk::AsyncValue<SharedReportData>::loading();
    rebuild();
    tk::launch(this, fetch());
}

QCoro::Task<> JournalReportScreen::fetch()
{
    // Only the latest fetch may land: an older answer arriving late would show another period.
    const int fetchId = ++m_fetchId;
    const QPointer<JournalReportScreen> alive(this);
    tk::AsyncValue<SharedReportData> result = tk::AsyncValue<SharedReportData>::loading();
    // A failure becomes the result instead of leaving the task, so the page can show it where the
    // table would stand.
    try {
        result = tk::AsyncValue<SharedReportData>::data(std::make_shared<const JournalReportData>(co_await journalLinesOf(m_ref, m_spec.span)));
    } catch (...) {
        result = tk::AsyncValue<SharedReportData>::error(std::current_exception());
    }
    // The pointer is tested first because m_fetchId belongs to the page, which may have been
    // closed during the wait.
    if (!alive || fetchId != m_fetchId)
        co_return;
    m_data = std::move(result);
    rebuild();
}

void JournalReportScreen::setSpec(const JournalReportSpec &spec)
{
    // The fetch takes nothing from the spec but its period, so other changes reuse the lines at
    // hand. If a filter changes while a fetch is running, rebuild finds no data and just renders;
    // once the lines arrive, the build reads the new spec.
    const bool spanChanged = spec.span.start() != m_spec.span.start() || spec.span.end() != m_spec.span.end();
    m_spec = spec;
    if (spanChanged)
        refresh();
    else
        rebuild();
}

QCoro::Task<> JournalReportScreen::edit()
{
    const std::optional<JournalReportSpec> spec = co_await tk::guarded(this, showJournalReportBuilder(this, m_spec));
    // No spec from the builder leaves the report as it is.
    if (spec)
        setSpec(*spec);
}

void JournalReportScreen::rebuild()
{
    // Raised even when there is nothing to build, so that a build already running is dropped in
    // that case too.
    const int buildId = ++m_buildId;
    if (!m_data.value()) {
        m_building = false;
        // While loading or after an error the old report must not stay, or it could still be
        // exported or printed under the new spec.
        m_report.reset();
        render();
        return;
    }
    m_building = true;
    // The task gets its own share of the lines and its own copy of the spec, so a refresh or an
    // edit during the build changes nothing under the worker.
    tk::launch(this, build(buildId, *m_data.value(), m_spec));
}

QCoro::Task<> JournalReportScreen::build(int buildId, SharedReportData data, JournalReportSpec spec)
{
    // A period of 100,000s of lines takes long enough to be felt: the report is built off the GUI
    // thread, the page keeps what it shows meanwhile, and only the latest build lands.
    const QPointer<JournalReportScreen> alive(this);
    // The worker touches only what the lambda owns. The page's fields are written after the wait,
    // once both checks have passed.
    QFuture<JournalReport> building =
        QtConcurrent::run([data = std::move(data), spec = std::move(spec)] { return buildJournalReport(*data, spec); });
    JournalReport report = co_await building;
    if (!alive || buildId != m_buildId)
        co_return;
    m_building = false;
    m_report = std::make_shared<const JournalReport>(std::move(report));
    render();
}

QStringList JournalReportScreen::filters() const
{
    // m_lookups is null until the constructor has stored it; a render before that finds no names.
    // The two functions below borrow these local maps, so the maps must stay in scope until the
    // texts are made.
    const QHash<QString, Contact> contacts = m_lookups ? m_lookups->contactMap() : QHash<QString, Contact>{};
    const QHash<QString, Project> projects = m_lookups ? m_lookups->projectMap() : QHash<QString, Project>{};
    return journalReportFilters(m_spec, {.contactName = [&contacts](const QString &id) -> std::optional<QString> {
                                              const auto found = contacts.constFind(id);
                                              // An id without a match gives no name, and the
                                              // wording for that case is left to
                                              // journalReportFilters.
                                              return found == contacts.constEnd() ? std::nullopt : std::optional(found->name);
                                          },
                                          .projectCode = [&projects](const QString &id) -> std::optional<QString> {
                                              const auto found = projects.constFind(id);
                                              return found == projects.constEnd() ? std::nullopt : std::optional(found->code);
                                          }});
}

QString JournalReportScreen::suggestedFileName() const
{
    return journalReportName(m_spec);
}

void JournalReportScreen::render()
{
    m_subtitle = formatSpan(m_spec.span);
    // The counts come from the built report, so they are left out until there is one.
    if (m_report)
        m_subtitle += QStringLiteral(" · ") + journalReportCounts(*m_report);
    auto *editButton = acButton(QStringLiteral("Edit report"), ButtonRole::secondary, [this] { tk::launch(this, edit()); });
    editButton->setObjectName(QStringLiteral("journalReportEdit"));
    auto *refreshButton = acButton(QStringLiteral("Refresh"), ButtonRole::secondary, [this] { refresh(); });
    refreshButton->setObjectName(QStringLiteral("journalReportRefresh"));
    // Without a report, Export and Print get an empty callback and have nothing to run.
    m_export = acButton(QStringLiteral("Export"), ButtonRole::secondary,
                            m_report ? std::function<void()>([this] { exportReport(); }) : std::function<void()>());
    m_export->setObjectName(QStringLiteral("journalReportExport"));
    m_print = acButton(QStringLiteral("Print"), ButtonRole::primary,
                           m_report ? std::function<void()>([this] { tk::launch(this, printReport()); }) : std::function<void()>());
    m_print->setObjectName(QStringLiteral("journalReportPrint"));
    m_print->setKitIcon(acKitIcon(AcIcon::printer));
    delete m_header;
    m_header = new AcPageHeader({.title = title(m_spec.kind),
                                 .subtitle = m_subtitle,
                                 .actions = {editButton, refreshButton, m_export, m_print},
                                 .crumbs = {QStringLiteral("Journal entries")}});
    m_headerSlot->addWidget(m_header);

    delete m_badges;
    // Cleared because a spec without filters makes no new row, and the next render would otherwise
    // delete the old one twice.
    m_badges = nullptr;
    std::vector<QWidget *> badges;
    for (const QString &text : filters())
        badges.push_back(new AcBadge(text, AcTone::info));
    if (!badges.empty()) {
        m_badges = new WrapRow(std::move(badges), 6, Qt::AlignLeft);
        m_badges->setObjectName(QStringLiteral("journalReportFilters"));
        m_badgeSlot->addWidget(m_badges);
    }

    // Lines that have arrived but are not yet built into a first report also count as loading. An
    // error passes this test and is shown by reportView. A later rebuild keeps the old report, so
    // the table stays up meanwhile.
    if (m_data.isLoading() || (m_data.hasValue() && !m_report)) {
        m_body->render(tk::AsyncValue<bool>::loading(), [](bool) { return nullptr; });
        return;
    }
    // The frame deletes the view it showed when it takes the new one.
    m_table = nullptr;
    QWidget *view = reportView();
    m_body->render(tk::AsyncValue<bool>::data(true), [view](bool) { return view; });
}

QWidget *JournalReportScreen::reportView()
{
    if (m_data.hasError())
        return acEmptyState(AcIcon::errorCircle, QStringLiteral("The report couldn’t be run"), acErrorMessage(m_data.error()));
    // m_report is set here: render calls this with either an error, handled above, or a built
    // report. An account activity report is shown as a table even when it has no lines.
    if (m_report->lineCount == 0 && m_spec.kind != JournalReportKind::accountActivity)
        return acEmptyState(AcIcon::search, QStringLiteral("Nothing matches"),
                                QStringLiteral("No journal lines in this period match the report’s filters. Edit the report to widen it."));
    // The table keeps this callback, so it holds a guarded pointer and does nothing once the page
    // is gone.
    QPointer<JournalReportScreen> alive(this);
    m_table = new JournalReportTable([alive](const QString &entryId) {
        if (alive)
            openAcLink(alive, AcLink::journalEntry, entryId);
    });
    // The table shares the built report. A change of money comes back through rebuild, which ends
    // in a new table with the new format.
    m_table->setReport(m_report, m_money);
    return m_table;
}

void JournalReportScreen::exportReport()
{
    if (!m_report)
        return;
    // The rows are collected in full and moved into the task, so the export no longer depends on
    // m_report, which a refresh may release meanwhile.
    std::vector<AcCsvRow> rows;
    for (const QStringList &cells : journalReportCsv(*m_report, m_money))
        rows.emplace_back(cells.begin(), cells.end());
    tk::launch(this, exportCsv(this, suggestedFileName(), std::move(rows)));
}

QCoro::Task<> JournalReportScreen::printReport()
{
    if (!m_report)
        co_return;
    const tk::AsyncValue<BookSettings> &settings = m_ref.read(settingsProvider);
    JournalReportHeading heading{.filters = filters()};
    // Settings that have not loaded do not stop the print: the name and the currency stay empty,
    // and the heading leaves both out.
    if (const BookSettings *loaded = settings.value()) {
        heading.companyName = loaded->companyName;
        heading.currencyCode = loaded->currencyCode;
    }
    // Making, writing or opening the PDF can fail; the toast says why.
    QCoro::Task<bool> printing = runGuarded(this, printJournalReport(*m_report, std::move(heading), m_money));
    (void)co_await tk::guarded(this, std::move(printing));
}

QCoro::Task<> runJournalReport(QWidget *context)
{
    const QPointer<QWidget> alive(context);
    const std::optional<JournalReportSpec> spec = co_await tk::guarded(context, showJournalReportBuilder(context));
    // The widget may be gone by the time the builder closes. Then there is no scope to read, and
    // the function ends without opening a page, just as it does when no spec was chosen.
    const std::optional<tk::Ref> ref = alive ? acScopeOf(alive) : std::nullopt;
    if (!spec || !ref)
        co_return;
    co_await tk::guarded(context, pushAcPage(context, new JournalReportScreen(*ref, *spec)));
}

} // namespace oz::accounting
