/*
 * Builds the column's widgets once in the constructor, then updates them in place from two stored
 * snapshots: the shell's inputs, through render, and the live counts and pin state, through
 * setLive. Both end in renderRows, for the fixed items, followed by renderPinnedArea, which picks
 * one of four modes for the middle area and replaces its content only when the mode changes.
 * Choices travel the other way, through the callbacks in m_actions. Nothing here alters the
 * inputs, so a choice shows in the rows only once the shell calls render again.
 */
#include "screens/shell/sidebar/admin_sidebar.h"

#include "components/logo.h"
#include "components/motion_curves.h"
#include "components/plain_label.h"
#include "components/skeletons/sidebar_projects_skeleton.h"
#include "components/slim_scroll_area.h"
#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/sidebar/dotted_pin_button.h"
#include "screens/shell/sidebar/manage_menu.h"
#include "screens/shell/sidebar/pin_menu.h"
#include "screens/shell/sidebar/sidebar_counts.h"
#include "screens/shell/sidebar/sidebar_row.h"
#include "screens/shell/sidebar/sidebar_row_skeleton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>

#include <algorithm>

namespace oz {
namespace {

// The heading of the pinned projects: the label, or collapsed a gap over a short rule.
class PinnedHeading final : public QWidget
{
public:
    // The caller makes the plus button and keeps its own pointer to show and hide it; adding it to
    // this layout makes the heading its parent and so its owner.
    PinnedHeading(QWidget *plus, QWidget *parent = nullptr) : QWidget(parent)
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 8, 0);
        m_label = new SidebarLabel(QStringLiteral("Pinned Projects"), false);
        row->addWidget(m_label, 1);
        row->addWidget(plus, 0, Qt::AlignBottom);
    }
    void setCollapsed(bool collapsed)
    {
        m_collapsed = collapsed;
        m_label->setVisible(!collapsed);
        // The collapsed height leaves 10 points above and 10 below the rule, which is one point
        // high and drawn at y 10.
        setFixedHeight(collapsed ? 21 : 28);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_collapsed)
            return;
        // Centred across the width: in a column 64 wide with margins of 8 the heading is 48 wide,
        // so the rule starts at x 18.
        QPainter(this).fillRect(QRect((width() - 12) / 2, 10, 12, 1), onSidebar(0.10));
    }

private:
    SidebarLabel *m_label;
    bool m_collapsed = false;
};

// The button is returned without a parent, so the caller must put it in a layout, which gives it
// an owner. The opacity is worked into the icon's colour here; a later change of icon has to name
// it again, as renderRows does for the toggle.
QToolButton *iconButton(AppIcon icon, qreal opacity, int side, const QString &tooltip)
{
    auto *button = new QToolButton;
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(appIcon(icon, onSidebar(opacity), side));
    button->setIconSize(QSize(side, side));
    button->setToolTip(tooltip);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 2px; }"
                                         "QToolButton:hover, QToolButton:focus { background: rgba(255,255,255,15); border-radius: 6px; }"));
    return button;
}

} // namespace

// The items start without a parent and get one when m_column, already installed on this widget,
// takes them in. The five callbacks are called without a test for empty, and an empty
// std::function throws when called, so the caller must set them all.
AdminSidebar::AdminSidebar(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_header(new QWidget)
    , m_overview(new SidebarNavItem({.icon = AppIcon::BarChart, .label = QStringLiteral("Overview")}))
    , m_projectsItem(new SidebarNavItem({.icon = AppIcon::FolderOpen, .label = QStringLiteral("Projects")}))
    , m_activeTasks(new SidebarNavItem({.icon = AppIcon::Assignment, .label = QStringLiteral("Active Tasks")}))
    , m_pinnedArea(new QWidget)
    , m_printers(new SidebarNavItem({.icon = AppIcon::Printer, .label = QStringLiteral("Printers")}))
    , m_materials(new SidebarNavItem({.icon = AppIcon::Inventory, .label = QStringLiteral("Materials")}))
    , m_accounts(new SidebarNavItem({.icon = AppIcon::Bank, .label = QStringLiteral("Accounts")}))
    , m_column(new QVBoxLayout(this))
    , m_resize(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("adminSidebar"));
    setFixedWidth(kWidth);
    m_column->setContentsMargins(12, 0, 12, 12);
    m_column->setSpacing(2);

    // Header: the brand, and the toggle that folds the column.
    auto *brand = new QHBoxLayout(m_header);
    brand->setContentsMargins(0, 0, 0, 0);
    auto *logo = new Logo(25);
    auto *word = plainLabel(QStringLiteral("brandText"), QStringLiteral("Quenmar"), AppFonts::ui(15, 800), ScreenTheme{}, colours::kOnSidebar);
    m_brandText = word;
    auto *toggle = iconButton(AppIcon::Menu, 0.5, 18, QStringLiteral("Collapse sidebar"));
    toggle->setObjectName(QStringLiteral("collapseToggle"));
    m_toggle = toggle;
    brand->addWidget(logo);
    brand->addSpacing(8);
    brand->addWidget(word, 1, Qt::AlignLeft);
    brand->addWidget(toggle);
    m_header->setFixedHeight(60);
    // The header is a plain QWidget, so its Enter and Leave events are caught from outside, in
    // eventFilter.
    m_header->installEventFilter(this);
    connect(toggle, &QToolButton::clicked, this, [this] { m_actions.toggleCollapsed(); });

    m_plusButton = iconButton(AppIcon::Plus, 0.4, 14, QStringLiteral("Pin another project"));
    m_plusButton->setObjectName(QStringLiteral("pinAnotherButton"));
    connect(static_cast<QToolButton *>(m_plusButton), &QToolButton::clicked, this, &AdminSidebar::openPinAnotherMenu);
    // The plus button must exist by now, as the heading puts it in its own layout.
    m_pinnedHeading = new PinnedHeading(m_plusButton);
    m_manage = new ManageMenu([this](AdminView view) { m_actions.chooseView(view); });

    auto *pinned = new QVBoxLayout(m_pinnedArea);
    pinned->setContentsMargins(0, 0, 0, 0);
    m_pinnedArea->setObjectName(QStringLiteral("pinnedArea"));

    m_column->addWidget(m_header);
    m_workspaceLabel = new SidebarLabel(QStringLiteral("Workspace"), false);
    m_column->addWidget(m_workspaceLabel);
    m_column->addWidget(m_overview);
    m_column->addWidget(m_projectsItem);
    m_column->addWidget(m_activeTasks);
    m_column->addWidget(m_pinnedHeading);
    // The one item with a stretch factor: it takes the height left over, which keeps the
    // operations items and the Manage row at the bottom of the column.
    m_column->addWidget(m_pinnedArea, 1);
    // No member holds this label; renderRows reaches it by searching the direct children.
    m_column->addWidget(new SidebarLabel(QStringLiteral("Operations"), false));
    m_column->addWidget(m_printers);
    m_column->addWidget(m_materials);
    m_column->addWidget(m_accounts);
    m_column->addSpacing(6);
    auto *rule = new QWidget;
    rule->setFixedHeight(1);
    rule->setObjectName(QStringLiteral("manageRule"));
    rule->setStyleSheet(QStringLiteral("background: rgba(255,255,255,15);"));
    m_column->addWidget(rule);
    m_column->addSpacing(6);
    m_column->addWidget(m_manage);

    // A row's choice runs on the next turn: the shell's new inputs may rebuild the row.
    const auto later = [this](std::function<void()> act) { QTimer::singleShot(0, this, std::move(act)); };
    // The timer has this widget as its context, so a choice still waiting when the sidebar is
    // destroyed is dropped instead of running on a dead object.
    connect(m_overview, &SidebarRow::activated, this, [this, later] { later([this] { m_actions.chooseView(AdminView::overview); }); });
    connect(m_projectsItem, &SidebarRow::activated, this, [this, later] {
        later([this] { m_actions.chooseProjectView(std::nullopt, AdminView::projects); });
    });
    // "Active Tasks" is the list view with no project. A pinned row asks for the same view with
    // its project, so the two differ only in the first argument.
    connect(m_activeTasks, &SidebarRow::activated, this, [this, later] {
        later([this] { m_actions.chooseProjectView(std::nullopt, AdminView::list); });
    });
    connect(m_printers, &SidebarRow::activated, this, [this, later] { later([this] { m_actions.chooseView(AdminView::printers); }); });
    connect(m_materials, &SidebarRow::activated, this, [this, later] { later([this] { m_actions.chooseView(AdminView::inventory); }); });
    // Accounts has its own action and no AdminView, which is why renderRows gives this row no
    // selected state.
    connect(m_accounts, &SidebarRow::activated, this, [this] { m_actions.openAccounts(); });

    m_resize->setDuration(kResizeMs);
    QEasingCurve curve;
    // setCustomType takes a plain function pointer, so this lambda must not capture anything.
    curve.setCustomType([](qreal t) { return qreal(motion::easeInOut(t)); });
    m_resize->setEasingCurve(curve);
    connect(m_resize, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { setFixedWidth(qRound(value.toDouble())); });
}

AdminSidebar::~AdminSidebar() = default;

// Walks the project list and not the list of pins, so a pinned id without a project is skipped and
// the order of pinning has no effect: projects A, B, C with pins C, X, A give A, C.
std::vector<ProjectRow> AdminSidebar::shownPinnedProjects() const
{
    std::vector<ProjectRow> shown;
    for (const ProjectRow &project : m_inputs.projects)
        if (m_inputs.pinnedProjectIds.contains(project->id()))
            shown.push_back(project);
    return shown;
}

// The complement of shownPinnedProjects over the same list: a project is in exactly one of the two
// results, and the order is again the project list's.
std::vector<ProjectRow> AdminSidebar::unpinnedProjects() const
{
    std::vector<ProjectRow> unpinned;
    for (const ProjectRow &project : m_inputs.projects)
        if (!m_inputs.pinnedProjectIds.contains(project->id()))
            unpinned.push_back(project);
    return unpinned;
}

// isVisibleTo asks whether a row would show if the sidebar itself did, so the search also works
// before the window is open. It passes over rows hidden while loading and a hidden "Accounts".
// Collapsed pinned rows carry an empty label and cannot be found by their project's name.
SidebarNavItem *AdminSidebar::item(const QString &label) const
{
    for (SidebarNavItem *row : findChildren<SidebarNavItem *>())
        if (row->look().label == label && row->isVisibleTo(this))
            return row;
    return nullptr;
}

void AdminSidebar::render(const Inputs &inputs)
{
    // The first call goes through even when its inputs equal the defaults already in m_inputs;
    // otherwise the column would keep the look the constructor gave it.
    if (m_renders > 0 && inputs == m_inputs)
        return;
    // Worked out before m_inputs is overwritten, as the old value is needed. The first render
    // never counts as a change, so a sidebar that starts collapsed takes its width at once.
    const bool collapsedChanged = m_renders > 0 && inputs.collapsed != m_inputs.collapsed;
    ++m_renders;
    m_inputs = inputs;
    // Only a change of form is animated. Another render during the animation must leave the width
    // alone: setting 64 at once would make the column jump there and back again at the next step.
    if (collapsedChanged)
        animateWidth(inputs.collapsed ? kCollapsedWidth : kWidth);
    else if (m_resize->state() != QAbstractAnimation::Running)
        setFixedWidth(inputs.collapsed ? kCollapsedWidth : kWidth);
    renderRows();
    renderPinnedArea();
}

// Takes the same two steps as render but leaves the width and m_renders alone. Before the first
// render the data is only stored, and that render then draws it.
void AdminSidebar::setLive(const Live &live)
{
    if (live == m_live)
        return;
    m_live = live;
    if (m_renders > 0) {
        renderRows();
        renderPinnedArea();
    }
}

void AdminSidebar::renderRows()
{
    const Inputs &in = m_inputs;
    const bool collapsed = in.collapsed;
    m_column->setContentsMargins(collapsed ? 8 : 12, 0, collapsed ? 8 : 12, 12);
    m_brandText->setVisible(!collapsed);
    // eventFilter hears only when the pointer enters or leaves. After a click on the toggle the
    // pointer is already over the header and no Enter follows, so the present state has to be
    // asked for here.
    const bool revealed = !collapsed || m_header->underMouse();
    m_toggle->setVisible(revealed);
    static_cast<QToolButton *>(m_toggle)->setIcon(appIcon(collapsed ? AppIcon::MenuOpen : AppIcon::Menu, onSidebar(0.5), 18));
    // Expanded, the logo and the toggle both show; collapsed, exactly one of them does.
    m_header->findChild<Logo *>()->setVisible(!collapsed || !revealed);
    // The search stops at direct children, so it finds "Workspace" and "Operations" but not the
    // label inside the pinned heading, which is shown and hidden by PinnedHeading itself.
    for (auto *label : findChildren<SidebarLabel *>(Qt::FindDirectChildrenOnly))
        label->setCollapsed(collapsed);
    static_cast<PinnedHeading *>(m_pinnedHeading)->setCollapsed(collapsed);

    // Each call passes a whole look in which a field left out has its default value, so the icon
    // and label are named again every time.
    m_overview->setLook({.icon = AppIcon::BarChart, .label = QStringLiteral("Overview"), .selected = in.currentView == AdminView::overview, .collapsed = collapsed});
    const int projects = int(in.projects.size());
    // A count of zero gives a null string as the badge, not "0"; the same holds for the active
    // tasks.
    m_projectsItem->setLook({.icon = AppIcon::FolderOpen,
                             .label = QStringLiteral("Projects"),
                             .selected = in.currentView == AdminView::projects,
                             .badge = projects > 0 ? QString::number(projects) : QString(),
                             .collapsed = collapsed});
    const int active = allActiveTaskCounts(m_live.counts);
    // With a project selected, the list view belongs to that project's pinned row, so this item is
    // selected only without one.
    m_activeTasks->setLook({.icon = AppIcon::Assignment,
                            .label = QStringLiteral("Active Tasks"),
                            .selected = in.currentView == AdminView::list && !in.selectedProjectId,
                            .badge = active > 0 ? QString::number(active) : QString(),
                            .collapsed = collapsed});
    m_printers->setLook({.icon = AppIcon::Printer, .label = QStringLiteral("Printers"), .selected = in.currentView == AdminView::printers, .collapsed = collapsed});
    m_materials->setLook({.icon = AppIcon::Inventory, .label = QStringLiteral("Materials"), .selected = in.currentView == AdminView::inventory, .collapsed = collapsed});
    m_accounts->setLook({.icon = AppIcon::Bank, .label = QStringLiteral("Accounts"), .collapsed = collapsed});
    m_accounts->setVisible(in.showsAccounts);

    // While the shell loads, "Projects" and "Active Tasks" pulse in their places.
    const auto swap = [this, collapsed](QWidget *&skeleton, SidebarNavItem *row) {
        const bool waiting = m_inputs.loading;
        // skeleton is a reference to the member pointer, so what is made or deleted here changes
        // the member. A skeleton gets its form when it is constructed; the "collapsed" property
        // remembers which, so that folding the column during loading replaces it.
        if (waiting && (!skeleton || skeleton->property("collapsed").toBool() != collapsed)) {
            delete skeleton;
            skeleton = new SidebarItemRowSkeleton(collapsed);
            skeleton->setProperty("collapsed", collapsed);
            // Inserting at the row's own index puts the skeleton just before it. The row stays in
            // the layout, hidden, and so keeps its place for later.
            m_column->insertWidget(m_column->indexOf(row), skeleton);
        } else if (!waiting && skeleton) {
            // Deleting the widget also takes it out of the layout. The pointer must be cleared
            // with it, or the next loading phase would read the property of a deleted widget.
            delete skeleton;
            skeleton = nullptr;
        }
        row->setVisible(!waiting);
    };
    swap(m_projectsSkeleton, m_projectsItem);
    swap(m_activeTasksSkeleton, m_activeTasks);
    m_manage->render(in.currentView, collapsed);
    update();
}

void AdminSidebar::renderPinnedArea()
{
    const Inputs &in = m_inputs;
    const std::vector<ProjectRow> shown = shownPinnedProjects();
    // Loading is tested first, because an empty list means nothing until the shell and the stored
    // pins are both ready, and offering to pin a project would be premature. Once they are, two
    // pins give rows in either form, while no pins give the dotted button expanded and nothing
    // collapsed.
    const PinnedMode mode = (in.loading || !m_live.pinsLoaded) ? (in.collapsed ? PinnedMode::nothing : PinnedMode::skeleton)
                            : !shown.empty()                  ? PinnedMode::rows
                            : in.collapsed                    ? PinnedMode::nothing
                                                              : PinnedMode::dotted;
    m_plusButton->setVisible(!in.collapsed && !shown.empty());
    // m_pinnedMode is empty until the first call, so that call sets up the area even when the mode
    // is nothing.
    if (mode != m_pinnedMode)
        showPinnedMode(mode);
    // The casts below rely on showPinnedMode: m_pinnedMode and the type of m_pinnedContent must
    // change together.
    if (mode == PinnedMode::dotted)
        static_cast<DottedPinButton *>(m_pinnedContent)->setProjects(unpinnedProjects());
    else if (mode == PinnedMode::rows)
        renderPinnedRows(shown);
}

// Empties the area and fills it for the new mode. The rows mode gets only an empty scrolling
// column here, which renderPinnedRows fills straight afterwards.
void AdminSidebar::showPinnedMode(PinnedMode mode)
{
    m_pinnedMode = mode;
    QLayout *area = m_pinnedArea->layout();
    // takeAt hands over the layout item but not the widget in it, so each is disposed of
    // separately. A stretch is an item without a widget.
    while (QLayoutItem *old = area->takeAt(0)) {
        if (old->widget()) {
            // Hidden at once because it is no longer laid out, but deleted later: the dotted
            // button's signals call the shell directly, and if the shell renders within that call,
            // this runs while the old button is still emitting.
            old->widget()->hide();
            old->widget()->deleteLater();
        }
        delete old;
    }
    m_pinnedContent = nullptr;
    m_pinnedColumn = nullptr;
    // The old rows are deleted with the scroll area that holds them, so only the pointers are
    // dropped. An old row that is activated before then is not found in m_pinnedRows, and
    // newPinnedRow's handler ignores it.
    m_pinnedRows.clear();
    m_pinnedRowIds.clear();
    m_pinnedRowsCollapsed = m_inputs.collapsed;
    switch (mode) {
    case PinnedMode::nothing:
        break;
    case PinnedMode::skeleton:
        m_pinnedContent = new SidebarProjectsSkeleton(m_theme);
        break;
    case PinnedMode::dotted: {
        auto *dotted = new DottedPinButton;
        connect(dotted, &DottedPinButton::pinRequested, this, [this](const QString &id) { m_actions.togglePin(id); });
        connect(dotted, &DottedPinButton::projectsPageRequested, this,
                [this] { m_actions.chooseProjectView(std::nullopt, AdminView::projects); });
        m_pinnedContent = dotted;
        break;
    }
    case PinnedMode::rows: {
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("pinnedList"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        seeThroughScrollArea(scroll);
        auto *list = new QWidget;
        m_pinnedColumn = new QVBoxLayout(list);
        m_pinnedColumn->setContentsMargins(0, 0, 0, 0);
        m_pinnedColumn->setSpacing(2);
        // This stretch stays last: rows are inserted by index in front of it, so a short list
        // gathers at the top.
        m_pinnedColumn->addStretch();
        scroll->setWidget(list);
        m_pinnedContent = scroll;
        break;
    }
    }
    if (m_pinnedContent)
        area->addWidget(m_pinnedContent);
    // Keeps the skeleton or the dotted button at the top; the scroll area takes the full height
    // instead. The cast holds because the constructor gave the area a QVBoxLayout.
    if (mode != PinnedMode::rows)
        static_cast<QVBoxLayout *>(area)->addStretch();
}

// Rows are reused by position, not by project. With rows for A, B, C and A unpinned, the third row
// is deleted, the first becomes B and the second C.
void AdminSidebar::renderPinnedRows(const std::vector<ProjectRow> &shown)
{
    const Inputs &in = m_inputs;
    // Rows beyond the pins go, and all of them when the other form (collapsed or not) is due.
    const std::size_t kept = m_pinnedRowsCollapsed == in.collapsed ? shown.size() : 0;
    // Deleting at once is possible because the rows' handlers put off their actions with a timer,
    // so a render they cause does not delete a row in the middle of its own signal. Three rows and
    // two pins lose one row; in the other form kept is 0, so all three go and two are made.
    while (m_pinnedRows.size() > kept) {
        delete m_pinnedRows.back();
        m_pinnedRows.pop_back();
        m_pinnedRowIds.pop_back();
    }
    m_pinnedRowsCollapsed = in.collapsed;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ProjectRow &project = shown[i];
        const QString id = project->id();
        // Rows are added in order, so i can equal the size but never pass it.
        if (i == m_pinnedRows.size()) {
            m_pinnedRows.push_back(newPinnedRow());
            m_pinnedRowIds.emplace_back();
            m_pinnedColumn->insertWidget(int(i), m_pinnedRows.back());
        }
        // Written on every render, as a reused row may now stand for another project; the
        // activation handler reads the id from here.
        m_pinnedRowIds[i] = id;
        const bool selected = in.currentView == AdminView::list && in.selectedProjectId == id;
        // The casts are sound because newPinnedRow chooses the type by the same flag and rows of
        // the other form were deleted above.
        if (in.collapsed) {
            auto *item = static_cast<SidebarNavItem *>(m_pinnedRows[i]);
            item->setLook({.label = QString(), .selected = selected, .collapsed = true, .dot = toQColor(project->color)});
            // A collapsed row shows a dot and no text, so the name goes into the side tooltip and
            // the accessible name.
            item->setSideTooltip(project->name);
            item->setAccessibleName(project->name);
        } else {
            static_cast<PinnedProjectRow *>(m_pinnedRows[i])
                ->setLook({.projectId = id,
                           .name = project->name,
                           .colour = toQColor(project->color),
                           .taskCount = projectTaskCounts(m_live.counts, id),
                           .selected = selected});
        }
    }
}

SidebarRow *AdminSidebar::newPinnedRow()
{
    SidebarRow *row = nullptr;
    if (m_inputs.collapsed) {
        row = new SidebarNavItem({.label = QString(), .collapsed = true});
    } else {
        auto *pinnedRow = new PinnedProjectRow({});
        connect(pinnedRow, &PinnedProjectRow::unpinRequested, this, [this](const QString &id) {
            // Put off like the other row choices, since unpinning may delete this very row. The id
            // is captured by value because the signal's reference need not last until the timer
            // fires.
            QTimer::singleShot(0, this, [this, id] { m_actions.togglePin(id); });
        });
        row = pinnedRow;
    }
    // The row stands for whichever pin sits in its place when it is chosen.
    connect(row, &SidebarRow::activated, this, [this, row] {
        const auto place = std::ranges::find(m_pinnedRows, row);
        if (place == m_pinnedRows.end())
            return;
        // Looked up at the click and copied for the timer: a render in between may give this row
        // another project, and the choice must stay with the one that was clicked.
        const QString id = m_pinnedRowIds[std::size_t(place - m_pinnedRows.begin())];
        QTimer::singleShot(0, this, [this, id] { m_actions.chooseProjectView(id, AdminView::list); });
    });
    return row;
}

// The menu gets the unpinned projects as they are at this call; a menu that is kept has to be
// given newer ones through setProjects, as openPinAnotherMenu does.
PinMenu *AdminSidebar::buildPinAnotherMenu(QWidget *parent)
{
    auto *menu = new PinMenu({.objectName = QStringLiteral("pinAnotherMenu"),
                              .emptyText = QStringLiteral("All projects pinned"),
                              .dotDiameter = 6,
                              .maximumSize = QSize(220, 300)},
                             unpinnedProjects(), parent);
    connect(menu, &PinMenu::chosen, this, [this](const QString &id) { m_actions.togglePin(id); });
    return menu;
}

void AdminSidebar::openPinAnotherMenu()
{
    if (!m_pinAnotherMenu) {
        m_pinAnotherMenu = buildPinAnotherMenu(this);
        // m_pinAnotherMenu is a plain pointer used again at the next opening, so the menu must
        // outlive its closing.
        m_pinAnotherMenu->keepWhenClosed();
    } else {
        m_pinAnotherMenu->setProjects(unpinnedProjects());
    }
    m_pinAnotherMenu->popup(m_plusButton->mapToGlobal(QPoint(0, 12)));
}

// Starts from the present width and not from the end of the last run: a column folding from 220
// that is reversed at 150 grows from 150 without a jump. Stopping first keeps the new values from
// acting on the run in progress.
void AdminSidebar::animateWidth(int target)
{
    m_resize->stop();
    m_resize->setStartValue(double(width()));
    m_resize->setEndValue(double(target));
    m_resize->start();
}

bool AdminSidebar::eventFilter(QObject *watched, QEvent *event)
{
    // A collapsed header shows its logo, and the toggle under the pointer.
    if (watched == m_header && (event->type() == QEvent::Enter || event->type() == QEvent::Leave) && m_inputs.collapsed) {
        const bool over = event->type() == QEvent::Enter;
        m_toggle->setVisible(over);
        m_header->findChild<Logo *>()->setVisible(!over);
    }
    // The event is only observed here and still reaches the header.
    return QWidget::eventFilter(watched, event);
}

void AdminSidebar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme.pick(colours::kSidebarLight, colours::kSidebarDark));
    if (m_theme.dark())
        painter.fillRect(QRect(width() - 1, 0, 1, height()), QColor::fromRgba(colours::kSidebarEdgeDark));
}

} // namespace oz
