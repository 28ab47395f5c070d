/*
 * Shows one task, found by its id, with its header, milestone track, three tabs and bottom bar.
 * The constructor builds the widgets once and then watches five providers; each callback stores
 * its data in a member and calls render(), which brings the page up to date from those members.
 * The task comes from the shared list when it is there and otherwise from a fetch by id. render()
 * also picks between the loading, missing and shown faces, and m_moving locks the stage controls
 * while a move runs.
 */
#include "screens/task_page/task_screen.h"

#include "components/flow_layout.h"
#include "components/hairline.h"
#include "components/loading_placeholder.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/models/current_user.h"
#include "core/theme/theme_tokens.h"
#include "notifiers/material_notifier.h"
#include "notifiers/printer_notifier.h"
#include "notifiers/progress_log_notifier.h"
#include "notifiers/project_notifier.h"
#include "notifiers/task_notifier.h"
#include "core/wire/date_time_format.h"
#include "providers/material_provider.h"
#include "providers/printer_provider.h"
#include "providers/progress_log_provider.h"
#include "providers/project_provider.h"
#include "providers/task_provider.h"
#include "screens/printers/printer_detail_parts.h"
#include "screens/task_panel/panel_callout.h"
#include "screens/task_page/task_milestone_dots.h"
#include "screens/task_page/task_page_icons.h"
#include "screens/task_page/task_page_parts.h"
#include "screens/task_page/task_page_rules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QWidgetAction>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace oz {
namespace {

// The values are the indexes of the pages in m_faces, so the constructor's insertWidget calls must
// follow this order.
enum TaskScreenFace { kTaskFaceLoading, kTaskFaceMissing, kTaskFaceShown };

constexpr int kTaskScreenMaxWidth = 960;

// A tab's scrolling column, at most as wide as the page's reading width, centred.
QScrollArea *taskTabScroll(QVBoxLayout *&column)
{
    // `column` is an output: it receives the layout inside the width-limited widget, while the
    // scroll area is the return value. The outer layout carries the margins, so they come on top
    // of the maximum width.
    auto *content = new QWidget;
    auto *centre = new QHBoxLayout(content);
    centre->setContentsMargins(space::k20, space::k20, space::k20, space::k20);
    auto *inner = new QWidget;
    inner->setMaximumWidth(kTaskScreenMaxWidth);
    column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    centre->addWidget(inner, 1);
    QScrollArea *scroll = phoneScroll(content);
    return scroll;
}

} // namespace

// The role is read once here, with an empty one when nobody is signed in, so a later change of
// user doesn't alter an open page. All widgets must exist before the first watch, because its
// callback runs render(), which uses nearly all of them.
TaskScreen::TaskScreen(tk::Ref ref, int taskId, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_taskId(taskId)
    , m_theme(std::move(theme))
    , m_role(CurrentUser::value() ? CurrentUser::value()->role : QString())
    , m_faces(new QStackedWidget)
{
    setObjectName(QStringLiteral("taskScreen"));

    auto *skeleton = new QWidget;
    auto *skeletonColumn = new QVBoxLayout(skeleton);
    skeletonColumn->setContentsMargins(space::k20, space::k20, space::k20, space::k20);
    skeletonColumn->setSpacing(space::k16);
    // Grey blocks of these heights stand in for the content until there is a task to show.
    for (const int height : {40, 56, 160, 120})
        skeletonColumn->addWidget(new LoadingPlaceholder(height, m_theme));
    skeletonColumn->addStretch(1);
    m_faces->insertWidget(kTaskFaceLoading, skeleton);
    m_faces->insertWidget(kTaskFaceMissing, buildMissing());

    auto *shown = new QWidget;
    auto *column = new QVBoxLayout(shown);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());

    // Track and blocked banner share this band; renderTrack hides the track for a blocked task and
    // gives the banner its text instead.
    auto *trackBand = new QWidget;
    auto *trackColumn = new QVBoxLayout(trackBand);
    trackColumn->setContentsMargins(space::k20, space::k16, space::k20, space::k16);
    m_track = new TaskMilestoneDots(m_theme);
    connect(m_track, &TaskMilestoneDots::tapped, this, [this](TaskStatus stage) { askStage(stage); });
    m_blocked = new PanelCalloutView(m_theme);
    m_blocked->setObjectName(QStringLiteral("blockedBanner"));
    m_blocked->hide();
    trackColumn->addWidget(m_track);
    trackColumn->addWidget(m_blocked);
    column->addWidget(hairline(colours::kBorder, m_theme));
    column->addWidget(trackBand);
    column->addWidget(hairline(colours::kBorder, m_theme));

    auto *tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(space::k12, 0, space::k16, 0);
    tabRow->setSpacing(space::k4);
    m_tabPages = new QStackedWidget;
    m_tabPages->setObjectName(QStringLiteral("taskTabPages"));
    // The position in this list is cast to Tab on a click and also numbers the pages, so the order
    // has to match the Tab enum.
    const std::array<std::pair<const char *, const char *>, 3> tabs{
        {{"overviewTab", "Overview"}, {"productionTab", "Production"}, {"activityTab", "Activity"}}};
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        m_tabButtons[index] = new TaskPageTab(QString::fromLatin1(tabs[index].first), QString::fromLatin1(tabs[index].second), m_theme);
        // The index is captured by value; by reference, the handlers would read a loop variable
        // that no longer exists.
        connect(m_tabButtons[index], &QAbstractButton::clicked, this, [this, index] { selectTab(Tab(index)); });
        tabRow->addWidget(m_tabButtons[index]);
        // The call stores the new page's column in m_tabColumns, through which content can be
        // added to the tab later.
        m_tabPages->addWidget(taskTabScroll(m_tabColumns[index]));
    }
    tabRow->addStretch(1);
    column->addLayout(tabRow);
    column->addWidget(hairline(colours::kBorder, m_theme));
    column->addWidget(m_tabPages, 1);

    m_bar = new QWidget;
    m_bar->setObjectName(QStringLiteral("bottomBar"));
    auto *barRow = new QHBoxLayout(m_bar);
    barRow->setContentsMargins(space::k20, space::k12, space::k20, space::k16);
    barRow->setSpacing(space::k12);
    m_advance = new RoleButton(QStringLiteral("advanceStage"), QStringLiteral("Advance Stage"), ButtonRole::outlined, m_theme);
    m_advance->setKitIcon(AppIcon::Swap);
    m_schedule = new RoleButton(QStringLiteral("schedulePrint"), QStringLiteral("Schedule Print"), ButtonRole::primary, m_theme);
    m_schedule->setKitIcon(AppIcon::Printer);
    for (RoleButton *button : {m_advance, m_schedule}) {
        button->setButtonSize(ButtonSize::large);
        button->setFullWidth(true);
        // Equal stretch gives the two buttons the same width, and when one is hidden the other
        // fills the bar.
        barRow->addWidget(button, 1);
    }
    connect(m_advance, &QAbstractButton::clicked, this, [this] { advance(); });
    connect(m_schedule, &QAbstractButton::clicked, this, [this] { schedulePrint(); });
    column->addWidget(hairline(colours::kBorder, m_theme));
    column->addWidget(m_bar);
    m_faces->insertWidget(kTaskFaceShown, shown);

    // The top row sits outside m_faces, so the way back stays available while the task is loading
    // or missing.
    auto *top = new QHBoxLayout;
    top->setContentsMargins(space::k12, space::k12, space::k16, 0);
    top->setSpacing(space::k8);
    top->addWidget(backControl(this, m_theme));
    top->addWidget(plainLineLabel(QStringLiteral("title"), QStringLiteral("Task Details"), type::heading(), m_theme, colours::kInk), 1);
    m_more = taskPageIconButton(QStringLiteral("moreActions"), TaskPageIcon::More, 34, colours::kInkMuted, m_theme);
    m_more->setToolTip(QStringLiteral("More actions"));
    connect(m_more, &QAbstractButton::clicked, this, [this] { openMoreActions(); });
    top->addWidget(m_more);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(top);
    page->addWidget(m_faces, 1);
    // This needs the tab buttons and pages built above, and it sets the first selection without a
    // click.
    selectTab(Tab::overview);

    m_ref.watch(taskNotifierProvider, this, [this](const TaskState &state) {
        // A task fetched on its own may be missing from a list loaded later (another page's,
        // which the server may filter): the page keeps its newest copy rather than call it gone.
        if (TaskRow held = state.taskById(m_taskId)) {
            // The list's copy is preferred. The fetched copy is refreshed only if there already is
            // one, so a task known only from the list isn't held on to after it leaves the list
            // but is asked for by id.
            m_task = held;
            if (m_fetchedTask)
                m_fetchedTask = std::move(held);
        } else {
            // With no fetched copy either, m_task becomes empty and render() shows the loading or
            // missing face until the fetch answers.
            m_task = m_fetchedTask;
            if (!m_task)
                fetchMissingTask();
        }
        render();
    });
    // Projects, printers, materials and logs may arrive in any order, before or after the task.
    // Each callback just stores and renders, and render() stops early while there is no task.
    m_ref.watch(projectNotifierProvider, this, [this](const ProjectState &state) {
        m_projects = state;
        render();
    });
    m_ref.watch(printerNotifierProvider, this, [this](const PrinterState &state) {
        m_printers = state.printers;
        render();
    });
    m_ref.watch(materialNotifierProvider, this, [this](const MaterialState &state) {
        m_materials = state.materials;
        render();
    });
    m_ref.watch(progressLogNotifierProvider, this, [this](const std::vector<ProgressLog> &logs) {
        m_logs = logs;
        render();
    });
}

QWidget *TaskScreen::buildHeader()
{
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(space::k12, space::k12, space::k20, space::k16);
    column->setSpacing(space::k12);

    auto *nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(space::k8, 0, 0, 0);
    nameRow->setSpacing(space::k12);
    m_name = plainParagraph(QStringLiteral("taskName"), QString(), type::display(), m_theme, colours::kInk);
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pill = new TaskStagePill(m_theme);
    nameRow->addWidget(m_name, 1);
    // Top alignment keeps the pill level with the start of the name when the name's label grows
    // taller.
    nameRow->addWidget(m_pill, 0, Qt::AlignTop);
    column->addLayout(nameRow);

    m_chips = new QWidget;
    m_chips->setContentsMargins(space::k8, 0, 0, 0);
    // The layout attaches itself to m_chips, its parent, which is why no pointer is kept:
    // renderHeader reaches it through m_chips->layout().
    new FlowLayout(space::k8, space::k8, m_chips);
    column->addWidget(m_chips);
    return header;
}

QWidget *TaskScreen::buildMissing()
{
    auto *missing = new QWidget;
    auto *column = new QVBoxLayout(missing);
    column->setContentsMargins(space::k20, space::k12, space::k20, space::k20);
    column->addStretch(1);
    column->addWidget(new TaskPageIconView(TaskPageIcon::Warning, 40, colours::kInkFaint, m_theme), 0, Qt::AlignHCenter);
    column->addSpacing(space::k12);
    // The text stays empty here because render() chooses it from the fetch's answer.
    m_missingText = plainLabel(QStringLiteral("missingText"), QString(), type::heading(), m_theme, colours::kInkMuted);
    m_missingText->setAlignment(Qt::AlignHCenter);
    m_missingText->setWordWrap(true);
    column->addWidget(m_missingText);
    // Twice the stretch below as above places the message about a third of the way down rather
    // than in the middle.
    column->addStretch(2);
    return missing;
}

void TaskScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kSurface));
}

bool TaskScreen::isAdmin() const
{
    return m_role == QLatin1String("admin");
}

// The tab's number is used both for the button and for the stacked page, so the two can't drift
// apart as long as tabs are switched through here.
void TaskScreen::selectTab(Tab tab)
{
    m_tab = tab;
    for (int index = 0; index < 3; ++index)
        m_tabButtons[index]->setSelected(index == int(tab));
    m_tabPages->setCurrentIndex(int(tab));
}

void TaskScreen::fetchMissingTask()
{
    // The list callback calls this each time the task is absent and no fetched copy exists. While
    // a subscription is active, the call does nothing, so list updates don't start further
    // fetches.
    if (m_fetch.isActive())
        return;
    m_fetch = m_ref.watch(taskByIdProvider(m_taskId), this, [this](const tk::AsyncValue<TaskRow> &answer) {
        m_fetchAnswer = answer;
        // The first test asks whether a value has arrived, the second whether it holds a task. An
        // answer without a task leaves m_fetchedTask alone, and render() then shows the missing
        // face.
        if (answer.value() && *answer.value()) {
            m_fetchedTask = *answer.value();
            // A task already taken from the list stays on the page; the fetched one only fills a
            // gap.
            if (!m_task)
                m_task = m_fetchedTask;
        }
        render();
    });
}

void TaskScreen::render()
{
    // Without a task, the fetch's state decides the face: still loading shows the skeleton, while
    // an error or an empty answer shows the missing face with its own wording. The more-actions
    // button is hidden in both cases, as there is nothing to act on.
    if (!m_task) {
        const bool answered = !m_fetchAnswer.isLoading();
        m_face = answered ? Face::missing : Face::loading;
        m_faces->setCurrentIndex(answered ? kTaskFaceMissing : kTaskFaceLoading);
        m_more->hide();
        m_missingText->setText(m_fetchAnswer.hasError() ? QStringLiteral("Couldn’t load this task\n") + m_fetchAnswer.errorMessage()
                                                        : QStringLiteral("This task no longer exists"));
        return;
    }
    m_face = Face::shown;
    m_faces->setCurrentIndex(kTaskFaceShown);
    m_more->show();
    // The reference points into m_task, so the render steps below must not replace m_task while
    // they run.
    const Task &task = *m_task;
    renderHeader(task);
    renderTrack(task);
    renderOverview(task);
    renderProduction(task);
    renderActivity();
    renderBar(task);
}

void TaskScreen::renderHeader(const Task &task)
{
    m_name->setText(task.name);
    m_pill->setStage(task.status(), task.statusName());
    QLayout *chips = m_chips->layout();
    // The chips are rebuilt on each render. takeAt hands over the layout item, which doesn't own
    // its widget, so both are deleted, the widget first because it is reached through the item.
    while (QLayoutItem *item = chips->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    chips->addWidget(new TaskPageTag(QStringLiteral("idChip"), TaskPageIcon::Tag, QStringLiteral("ID ") + QString::number(task.id()),
                                     colours::kInkMuted, m_theme));
    // The project may be unknown until the projects have loaded; the chip is then left out and
    // appears with the render that their arrival triggers.
    if (const ProjectRow project = m_projects.projectById(task.projectId))
        chips->addWidget(new TaskPageTag(QStringLiteral("projectChip"), TaskPageIcon::Folder, project->name, colours::kInkMuted, m_theme));
    if (task.dueDate) {
        const DueLook due = taskPageDueLook(task, DateTime::now());
        const QRgb colour = due == DueLook::overdue ? colours::kDanger : due == DueLook::dueSoon ? colours::kWarning : colours::kInkMuted;
        chips->addWidget(new TaskPageTag(QStringLiteral("dueChip"), TaskPageIcon::Calendar, monthDayYear(*task.dueDate), colour, m_theme));
    }
}

void TaskScreen::renderTrack(const Task &task)
{
    const bool blocked = task.status() == TaskStatus::blocked;
    m_track->setVisible(!blocked);
    // The panel's own words for a blocked stage, in the same red box.
    m_blocked->render(blocked ? statusCallout(TaskStatus::blocked) : std::nullopt);
    // The taps start all false, and a dot is opened only for an administrator, with no move
    // running and a stage still ahead. With a task at printing, that leaves finishing, installing
    // and completed.
    TaskMilestoneDots::Taps taps{};
    for (std::size_t index = 0; index < taps.size(); ++index)
        taps[index] = isAdmin() && !m_moving && milestoneAhead(kTaskPageMilestones[index], task.status());
    m_track->render(taskPageMilestone(task.status()), taps);
}

void TaskScreen::renderBar(const Task &task)
{
    const bool advance = offersAdvance(m_role, task.status());
    const bool schedule = offersSchedulePrint(task);
    m_advance->setVisible(advance);
    // While a move runs, the buttons are disabled rather than hidden, so the bar keeps its layout
    // and a second move can't be started from it.
    m_advance->setEnabled(!m_moving);
    m_schedule->setVisible(schedule);
    m_schedule->setEnabled(!m_moving);
    // With neither button on offer, the whole bar goes, or an empty padded strip would remain.
    m_bar->setVisible(advance || schedule);
}

void TaskScreen::openMoreActions()
{
    // Neither editing nor deleting is offered from this page yet: both entries are shown
    // disabled, the destructive one in its faded red.
    auto *menu = new QMenu(this);
    // A new menu is made at each opening, so it has to delete itself on closing; otherwise menus
    // would pile up as children of the page.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Edit Task"))->setEnabled(false);
    // A plain menu action has no text colour of its own, so the red entry is a label wrapped in a
    // widget action.
    auto *remove = new QWidgetAction(menu);
    auto *label = new QLabel(QStringLiteral("Delete Task"));
    label->setObjectName(QStringLiteral("deleteTask"));
    label->setContentsMargins(space::k20, space::k6, space::k20, space::k6);
    label->setStyleSheet(plainTextStyle(faded(m_theme(colours::kDanger), 0.5)));
    remove->setDefaultWidget(label);
    remove->setEnabled(false);
    menu->addAction(remove);
    // Subtracting the menu's width from the button's bottom right corner lines up their right
    // edges: with the corner at x = 334 and a menu 120 wide, the menu starts at 214.
    menu->popup(m_more->mapToGlobal(QPoint(m_more->width(), m_more->height())) - QPoint(menu->sizeHint().width(), 0));
}

// Changing the flag only through here keeps the page in step with it, since render() passes it on
// to both the dots' taps and the bar's buttons.
void TaskScreen::setMoving(bool moving)
{
    m_moving = moving;
    render();
}

} // namespace oz
