/*
 * Shows one project as a sidebar with its objective and progress beside a timeline chart of its
 * tasks. Task changes from the provider and setProject() both end in render(), which filters the
 * tasks, feeds them to m_board and refreshes labels, ring and chart from there. Two stacked
 * layouts choose what is seen: m_faces switches between a notice and the project, m_body between a
 * notice and the chart. In both, index 0 is the notice, and render() and paintEvent() rely on that
 * order.
 */
#include "screens/projects/desktop_project_overview_screen.h"

#include "components/app_icon.h"
#include "components/hairline.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/slim_scroll_area.h"
#include "core/models/task.h"
#include "core/theme/theme_tokens.h"
#include "providers/task_provider.h"
#include "screens/projects/completion_ring.h"
#include "screens/projects/project_icons.h"
#include "screens/projects/timeline_canvas.h"
#include "screens/projects/timeline_day_header.h"

#include <toolkit/async/clock.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>

#include <algorithm>

namespace oz {
namespace {

// The layout and paintEvent() share this width, so the painted strip and the sidebar's widgets
// stay in line.
constexpr int kOverviewSidebarWidth = 320;
constexpr int kOverviewTitleBarHeight = 56;

QLabel *centredNotice(const QString &objectName, const QString &text, const ScreenTheme &theme)
{
    QLabel *label = plainLabel(objectName, text, type::body(), theme, colours::kInkMuted);
    label->setWordWrap(true);
    return label;
}

QScrollArea *plainScroll(const QString &objectName, const ScreenTheme &theme)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(objectName);
    scroll->setFrameShape(QFrame::NoFrame);
    // Without its own fill the viewport lets the colours painted by the screen show through.
    scroll->viewport()->setAutoFillBackground(false);
    keepSlimScrollBar(scroll, theme);
    return scroll;
}

// Keeps the tasks in the order given. Without a project id nothing is filtered out, so all tasks
// count as the project's.
std::vector<TaskRow> tasksOfProject(const std::vector<TaskRow> &tasks, const std::optional<QString> &projectId)
{
    if (!projectId)
        return tasks;
    std::vector<TaskRow> ofProject;
    std::copy_if(tasks.begin(), tasks.end(), std::back_inserter(ofProject), [&projectId](const TaskRow &task) { return task->projectId == *projectId; });
    return ofProject;
}

} // namespace

// The day header is built from the start date and the canvas from the board, so
// m_timelineStartDate, m_board and m_theme have to be declared before them. The start date is the
// local day at construction, taken from the toolkit's clock, so a replaced clock moves the chart
// with it.
DesktopProjectOverviewScreen::DesktopProjectOverviewScreen(tk::Ref ref, std::optional<QString> projectId, ProjectRow project,
                                                           ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_projectId(std::move(projectId))
    , m_project(std::move(project))
    , m_theme(std::move(theme))
    , m_timelineStartDate(tk::Clock::current().now().toLocalTime().date())
    , m_faces(new QStackedLayout)
    , m_body(new QStackedLayout)
    , m_projectName(plainParagraph(QStringLiteral("overviewProjectName"), QString(), type::title(), m_theme, colours::kInk))
    , m_objective(plainParagraph(QStringLiteral("overviewObjective"), QString(), type::bodySmall(), m_theme, colours::kInkSoft))
    , m_ring(new CompletionRing(m_theme))
    , m_doneLine(plainLineLabel(QStringLiteral("overviewDoneLine"), QString(), type::heading(), m_theme, colours::kInk))
    , m_openLine(plainLineLabel(QStringLiteral("overviewOpenLine"), QString(), type::caption(), m_theme, colours::kInkMuted))
    , m_header(new TimelineDayHeader(m_timelineStartDate, m_theme))
    , m_canvas(new TimelineCanvas(m_board, m_theme))
    , m_horizontal(plainScroll(QStringLiteral("timelineChartScroll"), m_theme))
    , m_vertical(plainScroll(QStringLiteral("timelineRowsScroll"), m_theme))
    , m_chartContent(new QWidget)
{
    setObjectName(QStringLiteral("desktopProjectOverviewScreen"));
    auto *content = new QWidget;
    auto *columns = new QHBoxLayout(content);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(buildSidebar());
    auto *main = new QVBoxLayout;
    main->setSpacing(0);
    main->addWidget(buildTitleBar());
    main->addLayout(m_body, 1);
    columns->addLayout(main, 1);
    // The notice goes in first and the chart second, as render() picks them by index.
    m_body->addWidget(centredNotice(QStringLiteral("overviewNoTasks"), QStringLiteral("No project tasks to show on layout timeline."), m_theme));
    m_body->addWidget(buildChart());

    m_faces->addWidget(centredNotice(QStringLiteral("overviewNoProject"), QStringLiteral("Select a project to view operational intelligence insights."), m_theme));
    m_faces->addWidget(content);
    setLayout(m_faces);

    // The list is kept in m_tasks, so setProject() can render another project without waiting for
    // the next change of the tasks.
    m_ref.select(taskNotifierProvider, [](const TaskState &state) { return state.tasks; }, this, [this](const std::vector<TaskRow> &tasks) {
        m_tasks = tasks;
        render();
    });
}

QWidget *DesktopProjectOverviewScreen::buildSidebar()
{
    auto *sidebar = new QWidget;
    sidebar->setObjectName(QStringLiteral("overviewSidebar"));
    sidebar->setFixedWidth(kOverviewSidebarWidth);
    auto *column = new QVBoxLayout(sidebar);
    column->setContentsMargins(space::k24, space::k24, space::k24, space::k24);
    column->setSpacing(space::k8);
    column->addWidget(plainLineLabel(QStringLiteral("overviewTag"), QStringLiteral("PROJECT"), type::badge(), m_theme, colours::kPrimary));
    column->addWidget(m_projectName);
    column->addSpacing(space::k12);
    column->addWidget(plainLineLabel(QStringLiteral("overviewObjectiveCaption"), QStringLiteral("PROJECT OBJECTIVE"), type::badge(), m_theme, colours::kInkMuted));
    QScrollArea *objective = plainScroll(QStringLiteral("overviewObjectiveScroll"), m_theme);
    // The paragraph takes the viewport's width and, with no sideways bar, wraps there; a long
    // objective scrolls only downwards.
    objective->setWidgetResizable(true);
    objective->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_objective->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    objective->setWidget(m_objective);
    // The only stretch in the column: the objective takes the free height and the completion
    // metric stays at the bottom.
    column->addWidget(objective, 1);
    column->addSpacing(space::k8);
    column->addWidget(hairline(colours::kBorder, m_theme));
    column->addSpacing(space::k8);
    column->addWidget(plainLineLabel(QStringLiteral("overviewMetricCaption"), QStringLiteral("COMPLETION METRIC"), type::badge(), m_theme, colours::kInkMuted));
    auto *metric = new QHBoxLayout;
    metric->setSpacing(space::k16);
    metric->addWidget(m_ring);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(space::k4);
    // Equal stretches above and below centre the two lines beside the ring.
    lines->addStretch();
    lines->addWidget(m_doneLine);
    lines->addWidget(m_openLine);
    lines->addStretch();
    metric->addLayout(lines, 1);
    column->addLayout(metric);
    return sidebar;
}

QWidget *DesktopProjectOverviewScreen::buildTitleBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("overviewTitleBar"));
    bar->setFixedHeight(kOverviewTitleBarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(space::k24, 0, space::k24, 0);
    row->setSpacing(space::k8);
    row->addWidget(plainLineLabel(QStringLiteral("overviewTitle"), QStringLiteral("Project Timeline - Interactive Gantt Chart"), type::heading(), m_theme, colours::kInk));
    row->addStretch(1);
    auto *icon = new QLabel;
    // A pixmap has its colour baked in, so the drawing is handed over as a callback that can be
    // run again, not set once.
    keepToned(icon, [this, icon] { icon->setPixmap(lineDrawingIcon(projectIcons::kLink, m_theme(colours::kInkMuted), 16).pixmap(16, 16)); });
    row->addWidget(icon);
    row->addWidget(plainLineLabel(QStringLiteral("overviewLinkHint"), QStringLiteral("Click and drag directly from end nodes (●) to link task layers"),
                                  type::caption(), m_theme, colours::kInkMuted));
    return bar;
}

// Nests two scroll areas: the rows scroll vertically inside a content that scrolls horizontally as
// a whole. The day header sits in the outer content but above the inner area, so it moves sideways
// with the rows and stays in place when they scroll down.
QWidget *DesktopProjectOverviewScreen::buildChart()
{
    m_vertical->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This bar is always on, so the room that showEvent() adds for it is needed whatever the
    // number of rows.
    m_vertical->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_vertical->setWidget(m_canvas);
    auto *column = new QVBoxLayout(m_chartContent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_vertical, 1);
    m_horizontal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_horizontal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Resizing gives the content the viewport's height, while its width is fixed in showEvent(); a
    // narrower window therefore scrolls sideways and does not squeeze the days.
    m_horizontal->setWidgetResizable(true);
    m_horizontal->setWidget(m_chartContent);
    return m_horizontal;
}

// The width is set here and not in the constructor because the bar's size hint depends on the
// style, which is settled by the time the widget is shown.
void DesktopProjectOverviewScreen::showEvent(QShowEvent *event)
{
    // The rows' own bar stands beside the thirty days, not over the last of them.
    m_chartContent->setFixedWidth(timeline::kChartWidth + m_vertical->verticalScrollBar()->sizeHint().width());
    QWidget::showEvent(event);
}

// The two arguments act separately: an empty project shows the notice, whereas a project without
// an id is shown with all tasks.
void DesktopProjectOverviewScreen::setProject(std::optional<QString> projectId, ProjectRow project)
{
    m_projectId = std::move(projectId);
    m_project = std::move(project);
    render();
}

// Rebuilds all that depends on the project or its tasks. The board has to follow the new tasks
// before its rows are asked for and before the canvas is told that they changed.
void DesktopProjectOverviewScreen::render()
{
    // Leaving early keeps the former labels and rows in place behind the notice; the next project
    // overwrites them.
    if (!m_project) {
        m_faces->setCurrentIndex(0);
        return;
    }
    m_faces->setCurrentIndex(1);
    const std::vector<TaskRow> tasks = tasksOfProject(m_tasks, m_projectId);
    m_board.follow(m_projectId, tasks);

    m_projectName->setText(m_project->name);
    m_objective->setText(m_project->description && !m_project->description->isEmpty() ? *m_project->description : QStringLiteral("No description provided."));
    // The counts come from the filtered tasks, not from the board's rows. With 3 of 8 completed
    // the lines read "3 of 8 Tasks Done" and "5 open assignments": a task in any other status
    // counts as open.
    const int count = int(tasks.size());
    const int done = int(std::count_if(tasks.begin(), tasks.end(), [](const TaskRow &task) { return task->status() == TaskStatus::completed; }));
    m_ring->setCounts(done, count);
    m_doneLine->setText(QStringLiteral("%1 of %2 Tasks Done").arg(done).arg(count));
    m_openLine->setText(QStringLiteral("%1 open assignments").arg(count - done));

    // The board decides this, not the task count: without rows the notice takes the chart's place
    // while the sidebar keeps its figures.
    m_body->setCurrentIndex(m_board.rows().empty() ? 0 : 1);
    m_canvas->rowsChanged();
    m_header->update();
}

// Visibility is judged relative to this screen, so the texts are found even while the screen
// itself is not shown, and those on the hidden face of a stacked layout are left out.
QStringList DesktopProjectOverviewScreen::shownTexts() const
{
    QStringList texts;
    for (const QLabel *label : findChildren<QLabel *>())
        if (!label->text().isEmpty() && label->isVisibleTo(this))
            texts.append(label->text());
    // The ring paints its percentage itself and has no label for the search above to find, so it
    // is added separately, after the labels.
    if (m_ring->isVisibleTo(this))
        texts.append(m_ring->percentText());
    return texts;
}

void DesktopProjectOverviewScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kPage));
    // The strip belongs to the project face alone; behind the notice the page colour runs across
    // the full width.
    if (m_faces->currentIndex() == 1) {
        painter.fillRect(QRect(0, 0, kOverviewSidebarWidth, height()), m_theme(colours::kSurface));
        // The border takes the pixel column at 320, the first one right of the sidebar, which
        // covers 0 to 319.
        painter.fillRect(QRect(kOverviewSidebarWidth, 0, 1, height()), m_theme(colours::kBorder));
    }
}

} // namespace oz
