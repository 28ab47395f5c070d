/*
 * Turns watched project data into a page with two tabs, a timeline of stages and a filtered list
 * of jobs. The constructor builds the widgets once, then watches the project, its logs, the logs
 * of all projects and the tasks. Each callback stores what it got in a member and calls render(),
 * which redraws both tabs from the members. load() adds a separate watch on a server request. Its
 * answer decides whether the timeline shows a placeholder, a failure or content, while the entries
 * themselves come from m_logs. Tab and chip clicks go through selectTab() and selectFilter(),
 * which change view state and leave the data alone.
 */
#include "screens/projects/project_progress_log_screen.h"

#include "components/app_icon.h"
#include "components/help_timeline.h"
#include "components/loading_placeholder.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/task_status_indicator_help_dialog.h"
#include "core/app_routes/app_routes.h"
#include "core/args/add_project_progress_args.h"
#include "core/args/route_names.h"
#include "core/args/task_args.h"
#include "core/assets/app_assets.h"
#include "core/theme/theme_tokens.h"
#include "providers/progress_log_provider.h"
#include "providers/project_provider.h"
#include "providers/task_provider.h"
#include "screens/projects/page_parts.h"
#include "screens/projects/progress_log_rules.h"
#include "screens/projects/progress_timeline_entry.h"
#include "screens/projects/project_overall_progress_card.h"
#include "screens/projects/workspace_tab.h"

#include <toolkit/navigation/navigator.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kPlaceholderHeight = 100;
// Empty space after the last stage, so that it can be scrolled clear of the floating button, which
// covers the page's lower right corner.
constexpr int kTimelineTrailingRoom = 80;
constexpr int kNoJobsImageWidth = 100;

QLabel *logText(const QString &name, const QString &value, const QFont &font, QRgb colour, const ScreenTheme &theme)
{
    return plainLineLabel(name, value, font, theme, colour);
}

// The label comes back without a parent, and the layout it is added to gives it one. If the
// drawing can't be read the label stays empty, and the texts below it still show.
QLabel *noJobsPicture()
{
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("noJobsPicture"));
    QSvgRenderer svg(AppAssets::file(QStringLiteral("assets/icons/no_tasks_icon.svg")));
    if (svg.isValid()) {
        // The width decides the scale, since the height limit of 1000 matters just for a drawing
        // more than ten times as tall as it is wide. A drawing of 200 by 150 becomes 100 by 75.
        const QSizeF size = svg.defaultSize().scaled(kNoJobsImageWidth, 1000, Qt::KeepAspectRatio);
        // Twice the pixels in each direction, matched by the device pixel ratio of 2 below: 100 by
        // 75 is drawn as 200 by 150 pixels and still takes up 100 by 75 in the layout, so it stays
        // sharp on dense displays.
        QPixmap pixmap((size * 2).toSize());
        // A new pixmap's content is undefined until it is filled, and the drawing leaves parts of
        // it untouched.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        pixmap.setDevicePixelRatio(2);
        picture->setPixmap(pixmap);
    }
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// m_theme and m_projectId must stay declared before the widgets, whose initialisers read the
// members because the parameters have been moved from. In the same way m_chips must come before
// m_chipRow, which is installed on it.
ProjectProgressLogScreen::ProjectProgressLogScreen(tk::Ref ref, QString projectId, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_projectId(std::move(projectId))
    , m_theme(std::move(theme))
    , m_filter(kAllJobs)
    , m_subtitle(logText(QStringLiteral("projectLine"), QString(), type::bodySmall(), colours::kInkMuted, m_theme))
    , m_info(new RoleButton(QStringLiteral("infoButton"), QString(), ButtonRole::ghost, m_theme))
    , m_timelineTab(new WorkspaceTab(QStringLiteral("timelineTab"), QStringLiteral("Timeline"), nullptr, m_theme))
    , m_jobsTab(new WorkspaceTab(QStringLiteral("allJobsTab"), QStringLiteral("All Jobs"), nullptr, m_theme))
    , m_pages(new QStackedWidget)
    , m_card(new ProjectOverallProgressCard({.projectId = m_projectId}, m_theme))
    , m_timelineBody(new QWidget)
    , m_chips(new QWidget)
    , m_chipRow(new QHBoxLayout(m_chips))
    , m_jobsFace(new QStackedWidget)
    , m_noJobs(new QWidget)
    , m_jobList(new QListView)
    , m_jobModel(new JobCardModel([](const JobCardRow &row) { return row.task->id(); },
                                  [](const JobCardRow &row) { return row.task->name; }, this))
    , m_schedule(new RoleButton(QStringLiteral("scheduleJobButton"), QStringLiteral("Schedule Job"), ButtonRole::primary, m_theme, this))
{
    setObjectName(QStringLiteral("projectProgressLogScreen"));

    RoleButton *back = pageBackButton(this, m_theme);
    m_info->setKitIcon(AppIcon::Description);
    m_info->setToolTip(QStringLiteral("Status indicators"));
    m_info->setAccessibleName(QStringLiteral("Status indicators"));
    connect(m_info, &QAbstractButton::clicked, this, [this] { TaskStatusIndicatorDialog::show(this); });

    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    titles->addWidget(logText(QStringLiteral("title"), QStringLiteral("Progress Log"), type::title(), colours::kInk, m_theme));
    // The project's line wraps: held to one line it would keep a phone's window wider than it is.
    m_subtitle->setWordWrap(true);
    titles->addWidget(m_subtitle);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(space::k16, space::k12, space::k16, space::k8);
    header->setSpacing(space::k8);
    header->addWidget(back, 0, Qt::AlignTop);
    header->addLayout(titles, 1);
    header->addWidget(m_info, 0, Qt::AlignTop);

    // Matches the initial m_tab and the stack's first page, as selectTab() is not called during
    // construction.
    m_timelineTab->setSelected(true);
    connect(m_timelineTab, &QAbstractButton::clicked, this, [this] { selectTab(Tab::timeline); });
    connect(m_jobsTab, &QAbstractButton::clicked, this, [this] { selectTab(Tab::allJobs); });
    auto *tabs = new QHBoxLayout;
    tabs->setContentsMargins(space::k16, 0, space::k16, space::k8);
    tabs->setSpacing(space::k8);
    tabs->addWidget(m_timelineTab);
    tabs->addWidget(m_jobsTab);
    tabs->addStretch();

    // Timeline: the overall progress, the heading, the stages, room for the floating button.
    auto *timeline = new QWidget;
    auto *timelineColumn = new QVBoxLayout(timeline);
    timelineColumn->setContentsMargins(space::k16, space::k8, space::k16, 0);
    timelineColumn->setSpacing(space::k16);
    timelineColumn->addWidget(m_card);
    timelineColumn->addWidget(logText(QStringLiteral("timelineHeading"), QStringLiteral("Progress Timeline"), type::heading(), colours::kInk, m_theme));
    m_timelineBody->setObjectName(QStringLiteral("timelineBody"));
    // A layout made with a widget as parent installs itself there, so no pointer is kept and
    // renderTimeline() gets it back through layout(). Without this line that call would give null.
    new QVBoxLayout(m_timelineBody);
    m_timelineBody->layout()->setContentsMargins(0, 0, 0, 0);
    m_timelineBody->layout()->setSpacing(0);
    timelineColumn->addWidget(m_timelineBody);
    timelineColumn->addSpacing(kTimelineTrailingRoom);
    timelineColumn->addStretch(1);

    // All Jobs: the stage chips over the job cards, or over the invitation without stages.
    m_chipRow->setContentsMargins(0, 0, 0, 0);
    m_chipRow->setSpacing(space::k8);
    QScrollArea *chipScroll = pageScroll(QStringLiteral("chipScroll"), m_chips, Qt::Horizontal);
    // The chips scroll sideways inside a strip of fixed height, so a project with many stages
    // neither widens the page nor pushes the job list down.
    chipScroll->setFixedHeight(50);
    auto *noJobsColumn = new QVBoxLayout(m_noJobs);
    noJobsColumn->setContentsMargins(space::k24, space::k32, space::k24, space::k24);
    noJobsColumn->setSpacing(space::k12);
    noJobsColumn->addWidget(noJobsPicture());
    for (QLabel *line : {plainLabel(QStringLiteral("noJobsTitle"), QStringLiteral("No Jobs"), type::heading(), m_theme, colours::kInk),
                         plainParagraph(QStringLiteral("noJobsText"),
                                        QStringLiteral("No jobs have been assigned to this project yet\nClick below to initialize print job"),
                                        type::bodySmall(), m_theme, colours::kInkMuted)}) {
        line->setAlignment(Qt::AlignCenter);
        noJobsColumn->addWidget(line);
    }
    auto *initialize = new RoleButton(QStringLiteral("initializePrintJob"), QStringLiteral("Initialize Print Job"), ButtonRole::primary, m_theme);
    initialize->setButtonSize(ButtonSize::large);
    initialize->setFullWidth(true);
    connect(initialize, &QAbstractButton::clicked, this, [this] { (void)AppRoutes::navigateTo(this, routes::kPrintSchedule); });
    noJobsColumn->addWidget(initialize);
    noJobsColumn->addStretch(1);

    m_jobList->setObjectName(QStringLiteral("jobList"));
    m_jobList->setModel(m_jobModel);
    m_jobList->setItemDelegate(new JobCardDelegate(m_theme, m_jobList));
    m_jobList->setFrameShape(QFrame::NoFrame);
    m_jobList->setMouseTracking(true);
    // Lets the view measure one row and use that size for the rest, which holds as long as the
    // delegate gives the cards one common size.
    m_jobList->setUniformItemSizes(true);
    m_jobList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_jobList->setSelectionMode(QAbstractItemView::NoSelection);
    m_jobList->viewport()->setAutoFillBackground(false);
    m_jobList->setAutoFillBackground(false);
    // rowAt() may give null, in which case the click does nothing. The task's id is read at the
    // moment of the click, from the row the model holds then.
    connect(m_jobList, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (const JobCardRow *row = JobCardModel::rowAt(index))
            (void)AppRoutes::navigateTo(this, routes::kTask, TaskArgs{row->task->id()});
    });
    m_jobsFace->addWidget(m_noJobs);
    m_jobsFace->addWidget(m_jobList);
    auto *jobs = new QWidget;
    auto *jobsColumn = new QVBoxLayout(jobs);
    jobsColumn->setContentsMargins(space::k16, space::k8, space::k16, 0);
    jobsColumn->setSpacing(space::k12);
    jobsColumn->addWidget(chipScroll);
    jobsColumn->addWidget(m_jobsFace, 1);

    // The order of these two calls is fixed by selectTab(), which picks index 0 for the timeline
    // and 1 for the jobs.
    m_pages->addWidget(pageScroll(QStringLiteral("timelineScroll"), timeline));
    m_pages->addWidget(jobs);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(header);
    column->addLayout(tabs);
    column->addWidget(m_pages, 1);

    // Pressing it does nothing yet: scheduling from here is not offered.
    m_schedule->setKitIcon(FormIcon::Plus);
    m_schedule->setButtonSize(ButtonSize::medium);
    // The button is a direct child of the page and sits in no layout. It was created before the
    // pages were added, and later siblings are stacked above earlier ones, so without raise() the
    // pages would cover it. resizeEvent() gives it its place.
    m_schedule->raise();

    // The watches start after the widgets are built because each callback ends in render(), which
    // writes to the labels, the card, the chips and the model. The values can arrive in any order,
    // since render() copes with members that are still empty.
    m_ref.watch(projectByIdProvider(m_projectId), this, [this](const ProjectRow &project) {
        m_project = project;
        render();
    });
    m_ref.watch(progressLogsByProjectProviderSimple(m_projectId), this, [this](const std::vector<ProgressLog> &logs) {
        m_logs = logs;
        render();
    });
    // Kept apart from m_logs because the job cards look up their stage label among the logs of all
    // projects, while the timeline and the chips use this project's alone.
    m_ref.watch(progressLogNotifierProvider, this, [this](const std::vector<ProgressLog> &logs) {
        m_allLogs = logs;
        render();
    });
    m_ref.watch(taskNotifierProvider, this, [this](const TaskState &state) {
        m_tasks = state.tasks;
        render();
    });
    load();
}

// Called once at the end of the constructor and again by the retry button. The answer passes
// through m_timeline to renderTimeline().
void ProjectProgressLogScreen::load()
{
    // The right side of the assignment below runs first, so without this the old subscription
    // would still be open, and could still write m_timeline, while the new one is being set up.
    m_load.close();
    // A new key each time: the timeline is asked of the server again, and its answer starts loading.
    m_load = m_ref.watch(progressLogsByProjectProvider(ProgressLogsByProviderArgs(m_projectId, true)), this,
                         [this](const tk::AsyncValue<ProgressLogsResponse> &answer) {
                             m_timeline = answer;
                             render();
                         });
}

// No render is needed here, because render() keeps both pages up to date whichever of them is in
// front.
void ProjectProgressLogScreen::selectTab(Tab tab)
{
    m_tab = tab;
    m_timelineTab->setSelected(tab == Tab::timeline);
    m_jobsTab->setSelected(tab == Tab::allJobs);
    m_pages->setCurrentIndex(tab == Tab::timeline ? 0 : 1);
}

// Redraws the jobs part alone, as the timeline doesn't depend on the filter. The text is compared
// with the chips' labels, so it has to be spelled as they are.
void ProjectProgressLogScreen::selectFilter(const QString &filter)
{
    m_filter = filter;
    renderJobs();
}

// Reads the labels back from the buttons rather than from a stored list. The children are found in
// the order they were created, which is the order of the chips, so renderJobs() can compare the
// result directly with the stages it wants.
QStringList ProjectProgressLogScreen::chipLabels() const
{
    QStringList labels;
    for (const RoleButton *chip : m_chips->findChildren<RoleButton *>(Qt::FindDirectChildrenOnly))
        labels.append(chip->text());
    return labels;
}

// Safe to call repeatedly and with partial data: it derives the whole view from the members and
// keeps nothing of its own. m_project tests false until a project has been delivered, and the
// subtitle then says so.
void ProjectProgressLogScreen::render()
{
    m_subtitle->setText(m_project ? progressHeaderSubtitle(*m_project) : QStringLiteral("This project is not among the loaded projects."));
    m_card->setLogs(m_logs);
    // Without logs the jobs page offers its own button in place of this one.
    m_schedule->setVisible(!m_logs.empty());
    renderTimeline();
    renderJobs();
}

// Throws the old content away and builds one of four states, tested in this order: loading,
// failed, no stages, stages. Because the first two return early, logs already in m_logs stay
// hidden until the request has been answered without an error.
void ProjectProgressLogScreen::renderTimeline()
{
    QLayout *body = m_timelineBody->layout();
    // Deleting a child widget also takes its item out of the layout, so the layout needs no
    // clearing of its own. The search is limited to direct children because the widgets nested in
    // them are deleted by their parents; listing those too would delete them twice.
    qDeleteAll(m_timelineBody->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    if (m_timeline.isLoading()) {
        body->addWidget(new LoadingPlaceholder(kPlaceholderHeight, m_theme));
        return;
    }
    if (m_timeline.hasError()) {
        auto *failure = new QWidget;
        failure->setObjectName(QStringLiteral("loadFailure"));
        auto *column = new QVBoxLayout(failure);
        column->setContentsMargins(0, space::k16, 0, space::k16);
        column->setSpacing(space::k12);
        QLabel *message = plainLabel(QStringLiteral("loadError"), QStringLiteral("Couldn't load the timeline."), type::body(), m_theme,
                                     colours::kInkMuted);
        column->addWidget(message);
        auto *retry = new RoleButton(QStringLiteral("retryButton"), QStringLiteral("Try again"), ButtonRole::outlined, m_theme);
        retry->setKitIcon(FormIcon::Refresh);
        connect(retry, &QAbstractButton::clicked, this, [this] { load(); });
        column->addWidget(retry, 0, Qt::AlignHCenter);
        body->addWidget(failure);
        return;
    }
    if (m_logs.empty()) {
        body->addWidget(new HelpTimeline);
        return;
    }
    // The callback holds its own copy of the log. A reference into m_logs would dangle as soon as
    // the watch replaces the vector. The jobs are picked from m_tasks by the log's id, so a change
    // in the tasks has to rebuild the entries too, which render() does.
    for (const ProgressLog &log : m_logs)
        body->addWidget(new ProgressTimelineEntry(log, jobItems(tasksOfLog(m_tasks, log.id)), [this, log] { openLog(log); }, m_theme));
}

void ProjectProgressLogScreen::renderJobs()
{
    const QStringList chips = stageChips(m_logs);
    // The chips are rebuilt when the stages differ in text or order, and otherwise kept. This
    // matters for a click on a chip: it leads here through selectFilter() with m_logs unchanged,
    // so the button whose signal is still running is not deleted.
    if (chips != chipLabels()) {
        qDeleteAll(m_chips->findChildren<RoleButton *>(Qt::FindDirectChildrenOnly));
        // The buttons' items went away with the buttons, which leaves the stretch from the last
        // build. takeAt() hands the item over, so it has to be deleted here; left in place, old
        // stretches would pile up in front of the new chips.
        while (QLayoutItem *item = m_chipRow->takeAt(0))
            delete item;
        for (const QString &label : chips) {
            // m_chips is given as parent at once, because the searches here and in chipLabels()
            // look among its direct children.
            auto *chip = new RoleButton(QStringLiteral("chip:") + label, label, ButtonRole::secondary, m_theme, m_chips);
            chip->setButtonSize(ButtonSize::small);
            connect(chip, &QAbstractButton::clicked, this, [this, label] { selectFilter(label); });
            m_chipRow->addWidget(chip);
        }
        m_chipRow->addStretch(1);
    }
    // Runs for kept and new chips alike, so a change of filter alone moves the highlight without a
    // rebuild.
    for (RoleButton *chip : m_chips->findChildren<RoleButton *>(Qt::FindDirectChildrenOnly))
        chip->setRole(chip->text() == m_filter ? ButtonRole::primary : ButtonRole::secondary);

    // The logs decide this, not the tasks. The model is emptied as well, so that jobModel()
    // doesn't go on reporting rows from before.
    if (m_logs.empty()) {
        m_jobsFace->setCurrentWidget(m_noJobs);
        m_jobModel->setRows({});
        return;
    }
    m_jobsFace->setCurrentWidget(m_jobList);
    const ProgressLogNotifier &holder = m_ref.notifier(progressLogNotifierProvider);
    std::vector<JobCardRow> rows;
    // projectJobs() chooses the jobs, and the holder answers whether a job belongs to the chosen
    // stage. If the filter matches nothing, the list is shown empty and not replaced by the
    // invitation, which stands for a project without stages.
    for (const TaskRow &task : projectJobs(m_tasks, m_projectId, m_filter,
                                           [&holder](const QString &filter, const Task &job) {
                                               return holder.isTaskExistForProgressLogStatus(filter, job);
                                           })) {
        qDebug().noquote() << QStringLiteral("status circle: ") + task->statusName().toLower();
        rows.push_back({task, jobCircleStatus(*task), jobStageLabel(*task, m_allLogs)});
    }
    m_jobModel->setRows(std::move(rows));
}

void ProjectProgressLogScreen::openLog(const ProgressLog &log)
{
    (void)AppRoutes::navigateTo(this, routes::kProjectsAddProgressView, AddProjectProgressArgs{m_projectId, log});
}

// The floating button is placed by hand from its size hint, with the same gap to the right and the
// bottom edge. With a gap of 24, a button of 140 by 40 on a page of 400 by 700 lands at 236, 636.
void ProjectProgressLogScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize button = m_schedule->sizeHint();
    m_schedule->setGeometry(width() - button.width() - space::k24, height() - button.height() - space::k24, button.width(), button.height());
}

void ProjectProgressLogScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
