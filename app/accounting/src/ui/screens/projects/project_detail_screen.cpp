/*
 * Shows one project with its header, key figures, side panels and ledger postings. There are two
 * ways of drawing: render() handles the project, its figures and the panels, while
 * renderPostings() handles the ledger table, so new postings do not rebuild the rest. The project
 * and its customers come from m_lookups, which calls render() back, and the amounts come from
 * watched providers. The header is remade only when its content changes, the panels on each
 * render() that finds the project, and the table is made once and refilled. The header buttons
 * lead to the edit dialog or to a new bill or invoice tied to this project.
 */
#include "accounting/src/ui/screens/projects/project_detail_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_pane_row.h"
#include "accounting/src/ui/kit/ac_pane_scroll.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/amount.h"
#include "accounting/src/ui/screens/projects/project_budget_row.h"
#include "accounting/src/ui/screens/projects/project_dialog.h"
#include "accounting/src/ui/screens/projects/project_figures.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kProjectPaneWidth = 320;
constexpr int kProjectPhoneBodyHeight = 820;

// Stacks the widgets top to bottom in a new widget without margins. Adding them to the layout
// makes them its children, so they are deleted with it and must not be used in a second column.
QWidget *projectPanelColumn(const std::vector<QWidget *> &rows, int spacing)
{
    auto *inside = new QWidget;
    auto *column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (QWidget *row : rows)
        column->addWidget(row);
    return inside;
}

// A line of "By account": the account, and its amount with the sign of a gain for income.
QWidget *projectAccountLine(const Account &account, qint64 amount, const Money &money)
{
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("projectAccountLine"));
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(16, 7, 16, 7);
    row->addWidget(acLabel(QStringLiteral("projectAccountName"), account.code + QStringLiteral(" · ") + account.name, &AcText::amount), 1);
    // Amounts on accounts other than income are turned round, so that a cost of 500 shows as -500
    // in red while income of 800 stays 800.
    const qint64 shown = account.type == AccountType::income ? amount : -amount;
    row->addWidget(new Amount(shown, money, {.redNegative = true}));
    return line;
}

// The cell and the sort key can differ: a date shows as text but sorts by its day number, and an
// account shows its name but sorts by its code. The money is captured by value because the caller
// passes a local variable. Narration has no sort key.
std::vector<AcColumn<ProjectLedgerRow>> projectPostingColumns(const Money &money)
{
    return {
        {.label = QStringLiteral("Date"),
         .flex = 2,
         .cell = [](const ProjectLedgerRow &row) { return AcCell::text(formatDay(row.date)); },
         .sortKey = [](const ProjectLedgerRow &row) -> AcSortKey { return qint64(dayKey(row.date)); }},
        {.label = QStringLiteral("Entry"),
         .flex = 2,
         .cell = [](const ProjectLedgerRow &row) { return AcCell::muted(row.number); },
         .sortKey = [](const ProjectLedgerRow &row) -> AcSortKey { return row.number; }},
        {.label = QStringLiteral("Narration"), .flex = 5, .cell = [](const ProjectLedgerRow &row) { return AcCell::text(row.memo); }},
        {.label = QStringLiteral("Account"),
         .flex = 3,
         .cell = [](const ProjectLedgerRow &row) { return AcCell::muted(row.account.name); },
         .sortKey = [](const ProjectLedgerRow &row) -> AcSortKey { return row.account.code; }},
        {.label = QStringLiteral("Amount"),
         .flex = 2,
         .numeric = true,
         .cell = [money](const ProjectLedgerRow &row) { return AcCell::amount(money, row.amount); },
         .sortKey = [](const ProjectLedgerRow &row) -> AcSortKey { return row.amount; }},
    };
}

} // namespace

// Lays out the fixed frame once: an empty slot for the header, the figures, an empty slot for the
// panels and the postings frame. render() fills the slots, so the layouts stay while their
// contents are replaced.
ProjectDetailScreen::ProjectDetailScreen(tk::Ref ref, QString projectId, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_projectId(std::move(projectId)), m_lookups(m_ref, this, [this] { render(); })
{
    setObjectName(QStringLiteral("projectDetailScreen"));
    m_figures = new AcKpiStrip;
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(0);
    // The margins are asked for again on each call; the flag itself is not needed, as
    // acPagePaddingOf() works them out from this widget.
    new AcPhoneWatch(this, [this, column](bool) { column->setContentsMargins(acPagePaddingOf(this)); });
    m_headerSlot = new QVBoxLayout;
    m_headerSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_headerSlot);
    column->addWidget(m_figures);
    column->addSpacing(space::k16);
    auto *paneInside = new QWidget;
    m_panelSlot = new QVBoxLayout(paneInside);
    m_panelSlot->setContentsMargins(0, 0, 0, 0);
    m_postings = new AcAsync;
    m_postings->setObjectName(QStringLiteral("projectPostings"));
    column->addWidget(acFill(new AcPaneRow(new AcPaneScroll(paneInside), kProjectPaneWidth, m_postings), kProjectPhoneBodyHeight), 1);
    column->addStretch(0);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The whole page sits in one widget, so render() can hide everything with a single call when
    // the project is not there.
    m_body = acScrollOnPhone(page);
    outer->addWidget(m_body);

    const auto rerender = [this](const auto &) { render(); };
    m_ref.watch(moneyProvider, this, rerender);
    m_ref.watch(projectFinancialsProvider, this, rerender);
    m_ref.watch(projectBreakdownProvider(m_projectId), this, rerender);
    // The ledger has its own handler so that a new list of postings redraws the table alone and
    // leaves header and panels as they are.
    m_ref.watch(projectLedgerProvider(m_projectId), this, [this](const auto &) { renderPostings(); });
    // Runs after all the frame's widgets exist, since render() writes to the slots, the figures
    // and the postings frame.
    render();
}

ProjectDetailScreen::~ProjectDetailScreen() = default;

// Works in a fixed order: find the project, read the figures, then renew the header if needed, the
// figures and the panels.
void ProjectDetailScreen::render()
{
    const QHash<QString, Project> projects = m_lookups.projectMap();
    // The project is missing while the lookups have not brought it, or once it is gone from them.
    // Clearing m_shown also stops edit() from opening a dialog on old data, and makes the header
    // be rebuilt if the project comes back.
    if (!projects.contains(m_projectId)) {
        m_body->hide();
        m_shown.reset();
        return;
    }
    const Project project = projects.value(m_projectId);
    m_body->show();
    const Money money = m_ref.read(moneyProvider);
    const tk::AsyncValue<KeyedValues<ProjectFinancials>> &financials = m_ref.read(projectFinancialsProvider);
    // Without financials the page still appears, with default figures in place of the real ones.
    const ProjectFigures figures = financials.value() ? projectFiguresOf(*financials.value(), m_projectId) : ProjectFigures{};

    // The header changes only with the project and its customers, so a reload of the figures
    // does not remake a button under the pointer.
    const std::optional<QString> customers = m_lookups.customerNamesOf(m_projectId);
    // An empty m_shown is unequal to any project, and the last test covers the very first pass,
    // when there is no header yet.
    if (project != m_shown || customers != m_shownCustomers || !m_header) {
        m_shown = project;
        m_shownCustomers = customers;
        // Only the known parts are collected and joined later, so a project with just an end date
        // gets "ends …" with no stray separator.
        QStringList subtitle;
        if (customers)
            subtitle << *customers;
        if (project.startDate)
            subtitle << QStringLiteral("Started ") + formatDay(project.startDate->date());
        if (project.endDate)
            subtitle << QStringLiteral("ends ") + formatDay(project.endDate->date());
        QPointer<ProjectDetailScreen> alive(this);
        // Turns a member function into a button handler that does nothing once the screen is gone.
        // act(&ProjectDetailScreen::edit), for example, gives a function that tests the pointer
        // and then calls edit().
        const auto act = [alive](void (ProjectDetailScreen::*action)()) {
            return [alive, action] {
                if (alive)
                    (alive->*action)();
            };
        };
        auto *editButton = acButton(QStringLiteral("Edit"), ButtonRole::secondary, act(&ProjectDetailScreen::edit));
        editButton->setKitIcon(acKitIcon(AcIcon::edit));
        editButton->setObjectName(QStringLiteral("projectEdit"));
        auto *costButton = acButton(QStringLiteral("Add cost"), ButtonRole::secondary, act(&ProjectDetailScreen::addCost));
        costButton->setKitIcon(acKitIcon(AcIcon::plus));
        costButton->setObjectName(QStringLiteral("projectAddCost"));
        auto *invoiceButton = acButton(QStringLiteral("Invoice project"), ButtonRole::primary, act(&ProjectDetailScreen::invoice));
        invoiceButton->setKitIcon(acKitIcon(AcIcon::document));
        invoiceButton->setObjectName(QStringLiteral("projectInvoice"));
        // Deleting the old header also takes it out of the slot's layout, so the new one does not
        // end up below it. On the first pass the pointer is null and delete does nothing.
        delete m_header;
        m_header = new AcPageHeader({.title = project.code + QStringLiteral(" · ") + project.name,
                                     .subtitle = subtitle.join(QStringLiteral(" · ")),
                                     .actions = {editButton, costButton, invoiceButton},
                                     .badge = projectStatusBadge(project.status),
                                     .crumbs = {QStringLiteral("Projects")}});
        m_headerSlot->addWidget(m_header);
    }
    m_figures->setItems(projectPageKpis(project, figures, money));
    // The panels are thrown away and built anew, as the budget rows cannot be updated in place.
    // They hold nothing the user has entered, so nothing is lost.
    delete m_panels;
    m_panels = makePanels(project, figures, money);
    m_panelSlot->addWidget(m_panels);
    // Until the table exists the postings frame is drawn from here too, which gives it its first
    // content. After that the ledger watch refills the table, and a reload of the figures leaves
    // it alone.
    if (!m_table)
        renderPostings();
}

// Hands the ledger's state to the frame, whose callback supplies the table once there are rows to
// show, even if the list is empty.
void ProjectDetailScreen::renderPostings()
{
    const Money money = m_ref.read(moneyProvider);
    m_postings->render(m_ref.read(projectLedgerProvider(m_projectId)), [this, &money](const std::vector<ProjectLedgerRow> &rows) -> QWidget * {
        // Made once and then kept; later lists only replace its rows.
        if (!m_table) {
            m_table = new AcTable<ProjectLedgerRow>(
                projectPostingColumns(money),
                {.empty = acEmptyState(AcIcon::receipt, QStringLiteral("No transactions tagged to this project yet")),
                 .noun = QStringLiteral("posting")});
            m_table->setObjectName(QStringLiteral("projectPostingsTable"));
        }
        m_table->setRows(rows);
        return m_table;
    });
}

// Builds the three side panels as one widget without a parent, which render() then puts in the
// slot. Project and figures are passed in, but the account breakdown and the customers are read
// here, so they are as current as the call.
QWidget *ProjectDetailScreen::makePanels(const Project &project, const ProjectFigures &figures, const Money &money)
{
    auto *budget = projectPanelColumn(
        {new ProjectBudgetRow({.label = QStringLiteral("Revenue"), .actual = figures.revenue, .budget = project.budgetRevenueMinor,
                               .kind = ProjectBudgetKind::revenue},
                              money),
         new ProjectBudgetRow({.label = QStringLiteral("Costs"), .actual = figures.cost, .budget = project.budgetCostMinor,
                               .kind = ProjectBudgetKind::cost},
                              money)},
        0);

    std::vector<QWidget *> accountLines;
    const tk::AsyncValue<std::vector<AccountAmount>> &breakdown = m_ref.read(projectBreakdownProvider(m_projectId));
    // A breakdown that is loading or has failed adds no lines and so ends in the same "No postings
    // yet" text as an empty one.
    if (breakdown.value())
        for (const auto &[account, amount] : *breakdown.value())
            accountLines.push_back(projectAccountLine(account, amount, money));
    if (accountLines.empty()) {
        QLabel *none = acLabel(QStringLiteral("projectNoPostings"), QStringLiteral("No postings yet"), &AcText::muted);
        none->setContentsMargins(16, 14, 16, 14);
        accountLines.push_back(none);
    }

    // The list is needed only for its size, which picks the caption: none or one gives "Customer",
    // two or more "Customers". The names come from the lookups as one text, with a dash when there
    // is none.
    const std::vector<Contact> customers = m_lookups.customersOf(m_projectId);
    std::vector<QWidget *> details{
        AcKeyValue::text(QStringLiteral("Code"), project.code),
        AcKeyValue::text(customers.size() <= 1 ? QStringLiteral("Customer") : QStringLiteral("Customers"),
                         m_lookups.customerNamesOf(m_projectId).value_or(QStringLiteral("–"))),
        AcKeyValue::text(QStringLiteral("Status"), QString(label(project.status)))};
    // Reference and description are optional, and their rows are left out altogether when not set.
    // The rule belongs to the description, so it goes with it.
    if (project.reference)
        details.push_back(AcKeyValue::text(QStringLiteral("External ref."), *project.reference));
    if (project.description) {
        details.push_back(new AcRule);
        QLabel *description = acParagraph(QStringLiteral("projectDescription"), *project.description, &AcText::amount);
        description->setContentsMargins(0, 6, 0, 0);
        details.push_back(description);
    }

    auto *panels = new QWidget;
    auto *column = new QVBoxLayout(panels);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    column->addWidget(new AcPanel({.title = QStringLiteral("Budget vs actual"), .child = budget}));
    // This panel has no insets because each account line, and the text for no postings, brings its
    // own 16-pixel side margins.
    column->addWidget(new AcPanel({.title = QStringLiteral("By account"), .child = projectPanelColumn(accountLines, 0), .insets = {}}));
    column->addWidget(new AcPanel({.title = QStringLiteral("Project details"), .child = projectPanelColumn(details, 0)}));
    // The stretch takes up spare height, so the panels stay together at the top.
    column->addStretch(1);
    return panels;
}

// m_shown is set only while the project is found, so there is nothing to edit otherwise. The
// dialog gets the project as the header last showed it.
void ProjectDetailScreen::edit()
{
    if (m_shown)
        showProjectDialog(this, m_shown);
}

// A cost is entered as a bill that carries the project's id. No contact is set, as the project's
// customers are not the ones billing.
AcNewDocument ProjectDetailScreen::costDocument() const
{
    return {.kind = DocumentKind::bill, .projectId = m_projectId};
}

// The contact is filled in only when there is exactly one customer. With none, or with two or
// more, it stays empty, because no single one could be picked.
AcNewDocument ProjectDetailScreen::invoiceDocument() const
{
    const std::vector<Contact> customers = m_lookups.customersOf(m_projectId);
    return {.kind = DocumentKind::invoice,
            .contactId = customers.size() == 1 ? std::optional(customers.front().id) : std::nullopt,
            .projectId = m_projectId};
}

void ProjectDetailScreen::addCost()
{
    openNewDocumentLink(this, costDocument());
}

void ProjectDetailScreen::invoice()
{
    openNewDocumentLink(this, invoiceDocument());
}

} // namespace oz::accounting
