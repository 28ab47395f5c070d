/*
 * Shows one project as a page: a header that stays in place over a scrolled body of cards. The
 * constructor builds the header and an empty body once, then watches the project by its id;
 * render() throws the body's widgets away and builds them anew for the project it gets. A second
 * subscription, to the task list, calls render() again when this project's tasks differ from those
 * last shown. m_project and m_designTasks hold what was last rendered, and the customer button and
 * that comparison rely on them.
 */
#include "screens/projects/project_details_screen.h"

#include "components/app_icon.h"
#include "components/elided_label.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/stagger_part.h"
#include "core/args/create_task_args.h"
#include "core/args/route_names.h"
#include "core/theme/theme_tokens.h"
#include "providers/project_provider.h"
#include "providers/task_provider.h"
#include "screens/projects/project_clients_dialog.h"
#include "screens/projects/project_details_rules.h"
#include "screens/projects/project_icons.h"
#include "screens/projects/status_badge.h"
#include "components/surface_card.h"

#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kDialSide = 120;
constexpr auto kBodyEntry = std::chrono::milliseconds(500);

// The progress ring: the share done on a track, the percentage and "Complete" in its middle.
class ProgressDial final : public QWidget
{
public:
    // The percentage is set once: render() makes a new dial instead of updating this one.
    ProgressDial(int percent, ScreenTheme theme) : m_percent(percent), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("progressDial"));
        setFixedSize(kDialSide, kDialSide);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 10-point pen reaches 5 beyond its path, so an inset of 6 keeps the stroke within the
        // 120-point square with 1 to spare.
        const QRectF ring = QRectF(rect()).adjusted(6, 6, -6, -6);
        painter.setPen(QPen(m_theme(colours::kSurfaceMuted), 10, Qt::SolidLine, Qt::RoundCap));
        painter.drawEllipse(ring);
        painter.setPen(QPen(m_theme(progressRingColour(m_percent)), 10, Qt::SolidLine, Qt::RoundCap));
        // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock. 90 *
        // 16 therefore starts at the top, and the negative span runs clockwise: 25 percent gives
        // -1440, a quarter turn.
        painter.drawArc(ring, 90 * 16, -int(360 * 16 * m_percent / 100));
        painter.setPen(m_theme(colours::kInk));
        painter.setFont(type::display());
        // The number's box ends at 69.6 and the caption's starts at 72, so the two lines meet just
        // below the middle of the dial without overlapping.
        painter.drawText(QRectF(0, 0, kDialSide, kDialSide * 0.58), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("%1%").arg(m_percent));
        painter.setPen(m_theme(colours::kInkMuted));
        painter.setFont(type::caption());
        painter.drawText(QRectF(0, kDialSide * 0.6, kDialSide, 20), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Complete"));
    }

private:
    int m_percent;
    ScreenTheme m_theme;
};

QLabel *pageText(const QString &name, const QString &value, const QFont &font, QRgb colour, const ScreenTheme &theme)
{
    return plainLineLabel(name, value, font, theme, colour);
}

// A card with its title over `rows`.
SurfaceCard *detailCard(const QString &title, const std::vector<QWidget *> &rows, const ScreenTheme &theme, QWidget *titleExtra = nullptr)
{
    // No parent is passed here; adding the card to a column in render() hands it to that column's
    // widget, which deletes it in turn. The rows go to the card the same way.
    auto *surface = new SurfaceCard(radius::k12, theme);
    auto *column = new QVBoxLayout(surface);
    column->setContentsMargins(space::k20, space::k16, space::k20, space::k16);
    column->setSpacing(space::k12);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(space::k8);
    heading->addWidget(pageText(QStringLiteral("cardTitle"), title, type::heading(), colours::kInk, theme));
    // With an extra, the extra takes the spare width; without one, a stretch does, so the title
    // stays at the left either way.
    if (titleExtra)
        heading->addWidget(titleExtra, 1);
    else
        heading->addStretch();
    column->addLayout(heading);
    for (QWidget *row : rows)
        column->addWidget(row);
    return surface;
}

QWidget *detailRowWidget(const QString &label, const QString &value, const ScreenTheme &theme)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(pageText(QStringLiteral("detailLabel"), label, type::body(), colours::kInkMuted, theme));
    line->addStretch();
    // The label is part of the object name, so a value can be found by its row, such as
    // "detail:Deadline".
    QLabel *shown = pageText(QStringLiteral("detail:") + label, value, type::heading(), colours::kInk, theme);
    line->addWidget(shown);
    return row;
}

QWidget *taskRowWidget(const Task &task, const ScreenTheme &theme)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("designTaskRow"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, space::k6, 0, space::k6);
    line->setSpacing(space::k12);
    auto *names = new QVBoxLayout;
    names->setSpacing(space::k2);
    names->addWidget(pageText(QStringLiteral("taskName"), task.name, type::heading(), colours::kInk, theme));
    names->addWidget(pageText(QStringLiteral("taskAssignee"), QStringLiteral("Unassigned"), type::caption(), colours::kInkMuted, theme));
    line->addLayout(names, 1);
    // A status without a badge leaves only the names and the chevron in the row.
    if (const std::optional<TaskStatusBadge> badge = taskStatusBadge(task.status()))
        line->addWidget(new StatusBadge(badge->label, badge->colour, theme));
    line->addWidget(pageText(QStringLiteral("chevron"), QStringLiteral("›"), type::title(), colours::kInkFaint, theme));
    return row;
}

QWidget *detailFigure(const QString &label, int value, const ScreenTheme &theme)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k2);
    QLabel *number = pageText(QStringLiteral("figure:") + label, QString::number(value), type::title(), colours::kInk, theme);
    number->setAlignment(Qt::AlignCenter);
    QLabel *caption = pageText(QStringLiteral("figureLabel"), label, type::caption(), colours::kInkMuted, theme);
    caption->setAlignment(Qt::AlignCenter);
    column->addWidget(number);
    column->addWidget(caption);
    return box;
}

} // namespace

// m_body wraps m_content, so the entry animation moves the body as a whole while render() swaps
// the widgets inside it.
ProjectDetailsScreen::ProjectDetailsScreen(tk::Ref ref, QString projectId, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_projectId(std::move(projectId))
    , m_theme(std::move(theme))
    , m_name(pageText(QStringLiteral("projectName"), QString(), type::display(), colours::kInk, m_theme))
    , m_clients(new ElidedLabel(QString()))
    , m_editCustomers(new RoleButton(QStringLiteral("editCustomers"), QStringLiteral("Edit"), ButtonRole::ghost, m_theme))
    , m_addTask(new RoleButton(QStringLiteral("addTask"), QStringLiteral("Add Task"), ButtonRole::primary, m_theme))
    , m_content(new QWidget)
    , m_body(new StaggerPart(m_content, 0, 1, StaggerPart::Motion::FadeAndSlideEaseOutCubic))
    , m_entry(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("projectDetailsScreen"));
    m_clients->setObjectName(QStringLiteral("projectClients"));
    m_clients->setFont(type::bodySmall());
    QPalette palette = m_clients->palette();
    palette.setColor(QPalette::WindowText, m_theme(colours::kInkMuted));
    m_clients->setPalette(palette);
    m_editCustomers->setButtonSize(ButtonSize::small);
    m_editCustomers->setToolTip(QStringLiteral("Edit customers"));
    m_addTask->setKitIcon(FormIcon::Plus);
    auto *back = new RoleButton(QStringLiteral("backButton"), QString(), ButtonRole::ghost, m_theme);
    back->setKitIcon(AppIcon::ArrowBack);
    back->setToolTip(QStringLiteral("Back to projects"));
    back->setAccessibleName(QStringLiteral("Back to projects"));
    connect(back, &QAbstractButton::clicked, this, [this] {
        if (tk::Navigator *navigator = tk::Navigator::of(this))
            navigator->pop();
    });
    connect(m_editCustomers, &QAbstractButton::clicked, this, [this] {
        // m_project is null before the first render and when the id matches no project; the dialog
        // reads the project at once, so it must not open then. The returned future is not needed,
        // as the page follows the project through its provider.
        if (m_project)
            (void)showProjectClientsDialog(this, m_ref, m_project);
    });
    connect(m_addTask, &QAbstractButton::clicked, this, &ProjectDetailsScreen::openCreateTask);

    auto *folder = new QLabel;
    folder->setPixmap(appIcon(AppIcon::FolderOpen, m_theme(colours::kPrimary), 28).pixmap(28, 28));
    auto *building = new QLabel;
    building->setPixmap(appIcon(AppIcon::Building, m_theme(colours::kInkMuted), 14).pixmap(14, 14));
    auto *clientLine = new QHBoxLayout;
    clientLine->setSpacing(space::k6);
    clientLine->addWidget(building);
    clientLine->addWidget(m_clients);
    clientLine->addWidget(m_editCustomers);
    clientLine->addStretch(1);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    titles->addWidget(m_name);
    titles->addLayout(clientLine);
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("projectDetailsHeader"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(space::k24, space::k16, space::k24, space::k16);
    headerRow->setSpacing(space::k12);
    headerRow->addWidget(back);
    headerRow->addWidget(folder);
    headerRow->addLayout(titles, 1);
    headerRow->addWidget(m_addTask);

    // The layout installs itself on m_content. render() casts it back to QHBoxLayout, so its type
    // must stay in step with that cast.
    new QHBoxLayout(m_content);
    m_content->layout()->setContentsMargins(space::k24, space::k8, space::k24, space::k24);
    static_cast<QHBoxLayout *>(m_content->layout())->setSpacing(space::k20);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("projectDetailsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(m_body);
    // QScrollArea::setWidget() turns the widget's background fill on, so this has to come after
    // it; otherwise the body would cover the page colour drawn in paintEvent().
    m_body->setAutoFillBackground(false);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(scroll, 1);

    // The body enters once; the header stays in place.
    m_entry->setDuration(int(kBodyEntry.count()));
    m_entry->setStartValue(0.0);
    m_entry->setEndValue(1.0);
    connect(m_entry, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { m_body->setProgress(value.toDouble()); });
    // Puts the body at the start of its motion before the animation runs, so it is not shown in
    // place first.
    m_body->setProgress(0);
    m_entry->start();

    m_ref.watch(projectByIdProvider(m_projectId), this, [this](const ProjectRow &project) { render(project); });
    // The held tasks are followed too: a page opened before the first load of the tasks lists
    // the project's design tasks once they arrive, where it would say "No tasks yet" until the
    // project changed.
    m_ref.select(taskNotifierProvider, [](const TaskState &state) { return state.tasks; }, this, [this](const std::vector<TaskRow> &) {
        // The rows are fetched afresh and compared with those last drawn, so changes to other
        // projects' tasks do not rebuild the body. Without a project there is nothing to list.
        if (m_project && m_ref.notifier(taskNotifierProvider).getTasks(m_project->tasks) != m_designTasks)
            render(m_project);
    });
}

// Rebuilds the whole body rather than updating it. A null project is a valid argument and turns
// the page into "Project not found" with an empty body; a later call with a project shows the
// header buttons again.
void ProjectDetailsScreen::render(const ProjectRow &project)
{
    // When the task subscription calls this, `project` is m_project itself, and the assignment
    // changes nothing. m_project must therefore not be reset before the last use of `project`
    // below.
    m_project = project;
    // Direct children only: deleting a column deletes what is inside it, so a recursive search
    // would hand qDeleteAll pointers that are already gone. The layout drops the items of deleted
    // widgets by itself, which leaves it empty for the new columns.
    qDeleteAll(m_content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    auto *columns = static_cast<QHBoxLayout *>(m_content->layout());
    if (!project) {
        m_name->setText(QStringLiteral("Project not found"));
        m_clients->setText(QStringLiteral("It may have been deleted."));
        m_editCustomers->hide();
        m_addTask->hide();
        m_designTasks.clear();
        return;
    }
    m_editCustomers->show();
    m_addTask->show();
    m_name->setText(project->name);
    m_clients->setText(project->clients.empty() ? QStringLiteral("No customers") : project->clientNames());
    // Kept in a member because the task subscription compares the next rows with these.
    m_designTasks = m_ref.notifier(taskNotifierProvider).getTasks(project->tasks);
    // Nothing holds a count of done design tasks: the page shows none done.
    const int total = int(m_designTasks.size());
    const int done = 0;
    const QString created = formatDateLong(project->createdAt().date());

    std::vector<QWidget *> details{detailRowWidget(QStringLiteral("Created"), created, m_theme)};
    // The deadline row appears only when a due date is set, between the created date and the task
    // count.
    if (project->dueDate)
        details.push_back(detailRowWidget(QStringLiteral("Deadline"), formatDateLong(project->dueDate->date()), m_theme));
    details.push_back(detailRowWidget(QStringLiteral("Design Tasks"), QString::number(total), m_theme));
    details.push_back(detailRowWidget(QStringLiteral("Completed Tasks"), QString::number(done), m_theme));

    std::vector<QWidget *> taskRows;
    for (const TaskRow &task : m_designTasks)
        taskRows.push_back(taskRowWidget(*task, m_theme));
    if (taskRows.empty()) {
        auto *empty = new QWidget;
        auto *lines = new QVBoxLayout(empty);
        lines->setContentsMargins(0, space::k16, 0, space::k16);
        for (QLabel *line : {pageText(QStringLiteral("noTasks"), QStringLiteral("No tasks yet"), type::heading(), colours::kInk, m_theme),
                             pageText(QStringLiteral("noTasksHint"), QStringLiteral("Create your first task to get started"), type::bodySmall(),
                                  colours::kInkMuted, m_theme)}) {
            line->setAlignment(Qt::AlignCenter);
            lines->addWidget(line);
        }
        taskRows.push_back(empty);
    }
    auto *titleExtras = new QWidget;
    auto *extras = new QHBoxLayout(titleExtras);
    extras->setContentsMargins(0, 0, 0, 0);
    extras->setSpacing(space::k8);
    extras->addWidget(new StatusBadge(QString::number(total), colours::kPrimary, m_theme));
    extras->addStretch();
    auto *addTask = new RoleButton(QStringLiteral("addTaskInCard"), QStringLiteral("Add Task"), ButtonRole::outlined, m_theme);
    addTask->setButtonSize(ButtonSize::small);
    addTask->setKitIcon(FormIcon::Plus);
    // This button belongs to the body and is remade by each full render, so it is connected here;
    // the connection ends when the button is deleted.
    connect(addTask, &QAbstractButton::clicked, this, &ProjectDetailsScreen::openCreateTask);
    extras->addWidget(addTask);

    auto *left = new QWidget(m_content);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(space::k16);
    leftColumn->addWidget(detailCard(QStringLiteral("Project Details"), details, m_theme));
    // A missing and an empty description are treated alike: no card.
    if (project->description && !project->description->isEmpty()) {
        QLabel *description = plainParagraph(QStringLiteral("description"), *project->description, type::body(), m_theme, colours::kInkSoft);
        leftColumn->addWidget(detailCard(QStringLiteral("Description"), {description}, m_theme));
    }
    leftColumn->addWidget(detailCard(QStringLiteral("Design Tasks"), taskRows, m_theme, titleExtras));
    // Takes the height left over, so the cards keep their own height at the top when the other
    // column is taller.
    leftColumn->addStretch();

    // A project without tasks gets 0 here rather than a division by zero, and the dial then shows
    // "0%".
    const int percent = completionPercent(done, total);
    auto *dialRow = new QWidget;
    auto *dialLine = new QHBoxLayout(dialRow);
    dialLine->setContentsMargins(0, 0, 0, 0);
    dialLine->addStretch();
    dialLine->addWidget(new ProgressDial(percent, m_theme));
    dialLine->addStretch();
    auto *figures = new QWidget;
    auto *figureLine = new QHBoxLayout(figures);
    figureLine->setContentsMargins(0, 0, 0, 0);
    figureLine->addWidget(detailFigure(QStringLiteral("Total"), total, m_theme), 1);
    figureLine->addWidget(detailFigure(QStringLiteral("Done"), done, m_theme), 1);
    auto *activity = new QWidget;
    auto *activityLines = new QVBoxLayout(activity);
    activityLines->setContentsMargins(0, 0, 0, 0);
    activityLines->setSpacing(space::k2);
    activityLines->addWidget(pageText(QStringLiteral("activity"), QStringLiteral("Project created"), type::heading(), colours::kInk, m_theme));
    activityLines->addWidget(pageText(QStringLiteral("activityDate"), created, type::caption(), colours::kInkMuted, m_theme));

    auto *right = new QWidget(m_content);
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(space::k16);
    rightColumn->addWidget(detailCard(QStringLiteral("Progress"), {dialRow, figures}, m_theme));
    rightColumn->addWidget(detailCard(QStringLiteral("Recent Activity"), {activity}, m_theme));
    rightColumn->addStretch();

    // Shares the width two to one as far as the contents allow: of 900 points without the gap, the
    // left column gets 600 and the right 300.
    columns->addWidget(left, 2);
    columns->addWidget(right, 1);
}

// Passes the page's own id, not the held project, so it needs no project loaded. Both Add Task
// buttons lead here. Without a navigator around the page the press does nothing.
void ProjectDetailsScreen::openCreateTask()
{
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        (void)navigator->pushNamed(routes::kDesktopDesignCreateTask, CreateTaskArgs{m_projectId});
}

// Fills the page behind the header and the scroll area, whose viewport and body are set not to
// paint a background.
void ProjectDetailsScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
