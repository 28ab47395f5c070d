/*
 * Keeps the latest task, project, printer and member lists and shows them as an overview or, while
 * the search box is in use, as search results. Each publication of these lists is stored in a
 * member and followed by render(), the one place that decides which view fills the main column. It
 * builds a new overview each time, but hands new hits to a search view already shown. Header and
 * search box are laid out once in the constructor; the loads start after it, and focus changes and
 * background presses come in through the event filter.
 */
#include "screens/admin/admin_dashboard_screen.h"

#include "components/app_icon.h"
#include "components/dashboard_fab/dashboard_actions_fab.h"
#include "components/dashboard_fab/dashboard_fab_mount.h"
#include "core/app_routes/app_routes.h"
#include "core/args/printers_management_args.h"
#include "core/args/project_args.h"
#include "core/args/route_names.h"
#include "core/models/task.h"
#include "core/theme/app_fonts.h"
#include "core/wire/date_time.h"
#include "providers/material_provider.h"
#include "providers/member_provider.h"
#include "providers/printer_provider.h"
#include "providers/project_provider.h"
#include "providers/session_provider.h"
#include "providers/task_provider.h"
#include "screens/admin/admin_dashboard_parts.h"
#include "screens/admin/admin_overview.h"
#include "screens/admin/admin_search_view.h"
#include "screens/admin/new_project_sheet.h"

#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace oz {

namespace {

constexpr const char *kAdminBell = R"(<path d="M6 9a6 6 0 0 1 12 0c0 6 2.5 8 2.5 8h-17S6 15 6 9"/><path d="M10 20.5a2.2 2.2 0 0 0 4 0"/>)";
constexpr const char *kAdminSearch = R"(<circle cx="11" cy="11" r="6.5"/><path d="M20 20l-4.2-4.2"/>)";

// The member load answers with the list; the dashboard watches the holder instead.
QCoro::Task<> adminDashboardMembersLoad(QCoro::Task<std::vector<Member>> load)
{
    (void)co_await std::move(load);
}

} // namespace

// The widgets are made without a parent and get one as the layouts below take them in. The mount
// is given the helper's raw pointer, so the helper has to exist first.
AdminDashboardScreen::AdminDashboardScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_search(new QLineEdit)
    , m_clear(new QToolButton)
    , m_searchIcon(new QLabel)
    , m_searchFrame(new QFrame)
    , m_scroll(new QScrollArea)
    , m_fabHelper(std::make_unique<DashboardActionsFabHelper>())
    , m_fabMount(std::make_unique<DashboardFabMount>(this, m_fabHelper.get(), m_theme))
{
    setObjectName(QStringLiteral("adminDashboardScreen"));
    // Without it a QWidget subclass does not paint the background its style sheet asks for.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#adminDashboardScreen, #adminDashboardContent { background: %1; }").arg(m_theme(0xFFF8FAFC).name()));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("adminDashboardContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 100); // room for the last section above the shortcut button
    column->setSpacing(0);

    auto *header = new QFrame;
    header->setObjectName(QStringLiteral("adminHeader"));
    header->setStyleSheet(QStringLiteral("#adminHeader { background: %1; }").arg(m_theme(0xFFFFFFFF).name()));
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(20, 20, 20, 20);
    headerColumn->setSpacing(18);
    auto *top = new QHBoxLayout;
    top->addWidget(adminPill(QStringLiteral("O"), m_theme(0xFFFFFFFF), m_theme(0xFF2563EB), 18));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(adminLabel(QStringLiteral("Dashboard"), 20, 800, m_theme(0xFF0F172A)));
    QLabel *date = adminLabel(QLocale().toString(DateTime::now().date(), QStringLiteral("dddd, MMMM d")), 13, 400, m_theme(0xFF64748B));
    date->setObjectName(QStringLiteral("adminDate"));
    titles->addWidget(date);
    top->addLayout(titles, 1);
    auto *bell = new QLabel;
    bell->setPixmap(lineDrawingIcon(kAdminBell, m_theme(0xFF475569), 18).pixmap(18, 18));
    bell->setAlignment(Qt::AlignCenter);
    bell->setFixedSize(36, 36);
    bell->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(m_theme(0xFFF1F5F9).name()));
    top->addWidget(bell);
    QLabel *badge = adminPill(QStringLiteral("AD"), m_theme(0xFFFFFFFF), m_theme(0xFF2563EB), 13);
    // Later declarations win, so these replace the pill's own radius and padding while its colours
    // stay.
    badge->setStyleSheet(badge->styleSheet() + QStringLiteral("border-radius: 16px; padding: 8px;"));
    top->addWidget(badge);
    headerColumn->addLayout(top);

    m_searchFrame->setObjectName(QStringLiteral("adminSearchFrame"));
    auto *searchRow = new QHBoxLayout(m_searchFrame);
    searchRow->setContentsMargins(14, 6, 8, 6);
    searchRow->addWidget(m_searchIcon);
    m_search->setObjectName(QStringLiteral("adminSearchBox"));
    m_search->setPlaceholderText(QStringLiteral("Search tasks, projects, printers, people…"));
    m_search->setFrame(false);
    m_search->setFont(AppFonts::ui(14, 400));
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; padding: 6px; }").arg(m_theme(0xFF0F172A).name()));
    // QLineEdit has no signal for gaining focus, so eventFilter() picks up both focus events.
    m_search->installEventFilter(this);
    searchRow->addWidget(m_search, 1);
    m_clear->setObjectName(QStringLiteral("adminSearchClear"));
    m_clear->setIcon(appIcon(AppIcon::Cross, m_theme(0xFF64748B), 16));
    m_clear->setAutoRaise(true);
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->setVisible(false);
    connect(m_clear, &QToolButton::clicked, this, &AdminDashboardScreen::clearSearch);
    searchRow->addWidget(m_clear);
    // Has to be set before the first styleSearchBox(), which fetches this effect from the frame
    // and animates it. A blur of 0 is the look without focus.
    auto *glow = new QGraphicsDropShadowEffect(m_searchFrame);
    glow->setOffset(0, 2);
    glow->setBlurRadius(0);
    glow->setColor(QColor(37, 99, 235, 60));
    m_searchFrame->setGraphicsEffect(glow);
    headerColumn->addWidget(m_searchFrame);
    column->addWidget(header);

    // The changing part of the page: render() swaps the widget in it and leaves the header, with
    // the box being typed in, untouched.
    m_mainColumn = new QVBoxLayout;
    m_mainColumn->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_mainColumn);
    column->addStretch();
    m_scroll->setWidget(content);
    // Presses on the bare page land on this widget inside the scroll area; the filter passes them
    // to mousePressEvent().
    content->installEventFilter(this);

    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_query = text;
        render();
    });
    styleSearchBox();

    m_ref.watch(taskNotifierProvider, this, [this](const TaskState &state) {
        m_tasks = state.tasks;
        // The schedule is read from the notifier, not from `state`, so the copy shown is renewed
        // with each task publication.
        m_todaysSchedule = m_ref.notifier(taskNotifierProvider).todaysProductionTasks();
        render();
    });
    m_ref.watch(projectNotifierProvider, this, [this](const ProjectState &state) {
        m_projects = state.projects;
        render();
    });
    m_ref.watch(printerNotifierProvider, this, [this](const PrinterState &state) {
        m_printers = state.printers;
        render();
    });
    m_ref.watch(memberNotifierProvider, this, [this](const MemberState &state) {
        m_members = state.members;
        render();
    });
    // The user is passed to the shortcut button's mount alone, so no render() follows.
    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &state) { m_fabMount->setUser(state.user); });
    // Builds the first page whether or not a watch has delivered anything yet.
    render();
    // Started once the page is built; none is awaited, each publication redraws.
    QTimer::singleShot(0, this, &AdminDashboardScreen::startLoads);
}

AdminDashboardScreen::~AdminDashboardScreen() = default;

bool AdminDashboardScreen::showsSearch() const
{
    // An empty box in focus shows the search view without hits; typed text keeps the results up
    // after the focus has left.
    return m_searchFocused || !m_query.isEmpty();
}

AdminSearchView *AdminDashboardScreen::searchView() const
{
    // render() tests this pointer but does not reset it after deleting the view, so it has to be a
    // kind that turns null with its object.
    return m_searchView;
}

bool AdminDashboardScreen::isFading() const
{
    // The fade is the one effect put on `m_main` here and is removed at its end, so its presence
    // tells a running fade.
    return m_main && m_main->graphicsEffect();
}

// No load waits for another, and what they bring reaches the page through the watches. The member
// load returns a list, which the wrapper drops.
void AdminDashboardScreen::startLoads()
{
    tk::launch(this, m_ref.notifier(projectNotifierProvider).load());
    tk::launch(this, m_ref.notifier(printerNotifierProvider).fetchPrinters());
    tk::launch(this, m_ref.notifier(materialNotifierProvider).fetchMaterials());
    tk::launch(this, m_ref.notifier(taskNotifierProvider).loadAll());
    tk::launch(this, m_ref.notifier(taskNotifierProvider).fetchProductionScheduleToday());
    tk::launch(this, adminDashboardMembersLoad(m_ref.notifier(memberNotifierProvider).members()));
}

void AdminDashboardScreen::render()
{
    m_clear->setVisible(!m_query.isEmpty());
    const bool search = showsSearch();
    // Holds references to the lists, so a keystroke copies none of them.
    const AdminDashboardLists lists{m_tasks, m_projects, m_printers, m_members};
    if (search && m_searchView) {
        // A keystroke: the shown list takes the new hits, nothing is built again.
        m_searchView->setResults(m_query, searchHits(m_query, lists));
        return;
    }
    QWidget *next = nullptr;
    if (search) {
        m_searchView = new AdminSearchView(m_theme);
        m_searchView->setResults(m_query, searchHits(m_query, lists));
        next = m_searchView;
    } else {
        // The callbacks capture the screen, which owns the overview and so outlives it.
        const AdminOverviewLinks links{
            .viewTasks = [this] { openRoute(routes::kTasks); },
            .viewAllPrinters = [this] { openRoute(routes::kPrinters, PrintersManagementArgs{}); },
            .fullSchedule = [this] { openRoute(routes::kPrintScheduleStages); },
            .manageInvites = [this] { openRoute(routes::kInviteMember); },
            .newProject = [this] { showNewProjectSheet(); },
            .openProject = [this](const QString &projectId) { openRoute(routes::kProjectsView, ProjectArgs{projectId}); },
        };
        next = buildAdminOverview({lists, m_todaysSchedule, DateTime::now().date()}, links, m_theme);
    }
    // Deleted at once and not later, so the old view has left the column when the new one is
    // added.
    delete m_main;
    m_main = next;
    m_mainColumn->addWidget(m_main);
    // A widget added to a shown layout is shown only on the next loop turn, and the layout
    // request before it would lay the page out without it: the scroll position would fall back
    // to the top at every publication, and a picture taken meanwhile would show an empty page.
    m_main->show();
    // No fade for the first page, when `m_shownSearch` is empty, nor when new data redraws the
    // same view; it runs on a change between overview and search.
    if (m_shownSearch && *m_shownSearch != search) {
        auto *fade = new QGraphicsOpacityEffect(m_main);
        m_main->setGraphicsEffect(fade);
        // The animation belongs to the effect and the effect to the view, so deleting the view in
        // mid-fade ends all three.
        auto *animation = new QPropertyAnimation(fade, "opacity", fade);
        animation->setDuration(kFadeMs);
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        // The effect goes once the fade is over, so the view paints directly again.
        connect(animation, &QPropertyAnimation::finished, m_main, [main = m_main] { main->setGraphicsEffect(nullptr); });
        animation->start();
    }
    m_shownSearch = search;
}

void AdminDashboardScreen::setSearchFocused(bool focused)
{
    // Repeated reports stop here, so clearSearch() can call this after the focus-out event without
    // restarting the glow.
    if (m_searchFocused == focused)
        return;
    m_searchFocused = focused;
    styleSearchBox();
    render();
}

void AdminDashboardScreen::styleSearchBox()
{
    const bool focused = m_searchFocused;
    m_searchFrame->setStyleSheet(QStringLiteral("#adminSearchFrame { background: %1; border: %2px solid %3; border-radius: 14px; }")
                                     .arg(m_theme(0xFFFFFFFF).name())
                                     .arg(focused ? 2 : 1)
                                     .arg(m_theme(focused ? 0xFF2563EB : 0xFFE2E8F0).name()));
    m_searchIcon->setPixmap(lineDrawingIcon(kAdminSearch, m_theme(focused ? 0xFF2563EB : 0xFF94A3B8), 18).pixmap(18, 18));
    auto *glow = static_cast<QGraphicsDropShadowEffect *>(m_searchFrame->graphicsEffect());
    // No start value is set, so the glow runs from its present blur: a focus lost halfway, at 8,
    // shrinks from 8 to 0.
    auto *animation = new QPropertyAnimation(glow, "blurRadius", glow);
    animation->setDuration(kFocusLookMs);
    animation->setEndValue(focused ? 16.0 : 0.0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Text and focus both have to go, because showsSearch() stays true while either is left. With text
// or focus present, clear() and clearFocus() already lead here through textChanged and the event
// filter; the direct calls settle the state when those stay silent.
void AdminDashboardScreen::clearSearch()
{
    m_search->clear();
    m_query.clear();
    m_search->clearFocus();
    setSearchFocused(false);
    render();
}

void AdminDashboardScreen::showNewProjectSheet()
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator)
        return;
    // A new sheet at each opening: the entries start empty.
    m_sheet = new NewProjectSheet(DateTime::now().date(),
                                  [this](const AddProjectArgs &entries) {
                                      // Runs later, when the entries are handed over, so the
                                      // navigator is looked up again and the sheet checked. The
                                      // sheet is closed before the route opens, while it can still
                                      // be the top entry.
                                      if (tk::Navigator *shown = tk::Navigator::of(this); shown && m_sheet)
                                          shown->popIfTop(m_sheet);
                                      openRoute(routes::kProjectsAdd, entries);
                                  },
                                  m_theme);
    (void)navigator->showBottomSheet(m_sheet, {.name = QStringLiteral("newProjectSheet")});
    m_sheet->nameField()->setFocus();
}

void AdminDashboardScreen::openRoute(const QString &name, const std::any &arguments)
{
    // Without a navigator above the screen the links do nothing.
    if (tk::Navigator::of(this))
        (void)AppRoutes::navigateTo(this, name, arguments);
}

bool AdminDashboardScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Presses on the box itself are left out, since mousePressEvent() would take away the focus
    // they give.
    if (watched == m_search && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        setSearchFocused(event->type() == QEvent::FocusIn);
    else if (event->type() == QEvent::MouseButtonPress && watched != m_search)
        mousePressEvent(static_cast<QMouseEvent *>(event));
    // The base filter returns false, so the box and the page still get their events.
    return QWidget::eventFilter(watched, event);
}

// Clearing the focus of the search box sends a focus-out through eventFilter(), so a press on the
// bare page also closes an empty search. Focus outside this screen is not touched.
void AdminDashboardScreen::mousePressEvent(QMouseEvent *event)
{
    // A press that no control takes: the focus leaves, and an open shortcut fan closes.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    if (m_fabHelper->isOpen())
        m_fabHelper->closeFromBackground();
    QWidget::mousePressEvent(event);
}

} // namespace oz
