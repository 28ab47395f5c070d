/*
 * Keeps a list view in step with the task cache of one project filter and asks for the lanes it
 * lacks. Nothing is watched until the first setProject(), which starts a watch through follow(). A
 * state that arrives is kept, turned into rows by render(), and then the stages the model reports
 * as unloaded are requested. setShown() draws the kept state again with other stages or project
 * names and leaves the watch alone. The watch hangs on m_subscription, so replacing that object
 * ends it for the old filter.
 */
#include "screens/shell/phone/phone_task_list.h"

#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "providers/task_cache_provider.h"
#include "screens/shell/phone/phone_list_view.h"
#include "screens/shell/phone/phone_task_list_model.h"

#include <toolkit/async/launch.h>
#include <toolkit/layout/layout.h>

#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace oz {
namespace {

constexpr int kHeadingHeight = 40;
constexpr int kTaskHeight = 62;

// A stage heading (dot, label, count) or a task row (name, project and due date, stage pill)
// on the grouped list's white ground.
class PhoneTaskDelegate final : public QStyledItemDelegate
{
public:
    PhoneTaskDelegate(ScreenTheme theme, QObject *parent) : QStyledItemDelegate(parent), m_theme(std::move(theme)) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The two heights differ, so the view must not assume uniform item sizes.
        return {option.rect.width(), index.data(PhoneTaskListModel::HeadingRole).toBool() ? kHeadingHeight : kTaskHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QColor stage = index.data(PhoneTaskListModel::StageRole).value<QColor>();
        const QRectF row = QRectF(option.rect).adjusted(16, 0, -16, 0);
        if (index.data(PhoneTaskListModel::HeadingRole).toBool()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(stage);
            painter->drawEllipse(QRectF(row.left() + 2, row.bottom() - 17, 8, 8));
            painter->setFont(AppFonts::ui(13, 700));
            painter->setPen(m_theme(colours::kInk));
            // The text is centred in the lower 28 of the heading's 40, which leaves a gap of 12 to
            // the stage above.
            const QRectF text(row.left() + 18, row.top() + 12, row.width() - 18, row.height() - 12);
            painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
            painter->setFont(AppFonts::ui(12, 600));
            painter->setPen(m_theme(colours::kInkFaint));
            painter->drawText(text, Qt::AlignVCenter | Qt::AlignRight, QString::number(index.data(PhoneTaskListModel::CountRole).toInt()));
            // The heading leaves early and needs its own restore() to match the save() above.
            painter->restore();
            return;
        }
        const QRectF card = row.adjusted(0, 3, 0, -3);
        painter->setPen(QPen(m_theme(colours::kBorder), 1));
        painter->setBrush(option.state.testFlag(QStyle::State_MouseOver) ? m_theme(colours::kSurfaceMuted) : m_theme(colours::kSurface));
        painter->drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        const QRectF inner = card.adjusted(14, 8, -14, -8);

        const QString stageLabel = index.data(PhoneTaskListModel::StageLabelRole).toString();
        // The pill is measured before the other text is placed, as that gets the width left over.
        // The font must be set first because fontMetrics() follows it. In a row 360 wide, a label
        // of 60 makes a pill of 76 starting at 254, and the text gets 254 - 30 - 10 = 214.
        painter->setFont(AppFonts::ui(11, 600));
        const qreal pillWidth = painter->fontMetrics().horizontalAdvance(stageLabel) + 16;
        const QRectF pill(inner.right() - pillWidth, inner.center().y() - 10, pillWidth, 20);
        painter->setPen(Qt::NoPen);
        painter->setBrush(faded(stage, 0.12));
        painter->drawRoundedRect(pill, 10, 10);
        painter->setPen(stage);
        painter->drawText(pill, Qt::AlignCenter, stageLabel);

        const qreal textWidth = pill.left() - inner.left() - 10;
        painter->setFont(AppFonts::ui(14.5, 600));
        painter->setPen(m_theme(colours::kInk));
        painter->drawText(QRectF(inner.left(), inner.top(), textWidth, 22), Qt::AlignVCenter | Qt::AlignLeft,
                          painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, int(textWidth)));
        // Empty parts are left out before joining, so a task without a project name reads "Due 3
        // May" with no separator in front.
        QStringList details;
        if (const QString project = index.data(PhoneTaskListModel::ProjectNameRole).toString(); !project.isEmpty())
            details << project;
        if (const QString due = index.data(PhoneTaskListModel::DueRole).toString(); !due.isEmpty())
            details << QStringLiteral("Due ") + due;
        painter->setFont(type::label());
        painter->setPen(m_theme(colours::kInkMuted));
        painter->drawText(QRectF(inner.left(), inner.top() + 24, textWidth, 18), Qt::AlignVCenter | Qt::AlignLeft,
                          painter->fontMetrics().elidedText(details.join(QStringLiteral(" · ")), Qt::ElideRight, int(textWidth)));
        painter->restore();
    }

private:
    ScreenTheme m_theme;
};

} // namespace

// The model calls back into projectName() while its rows are built, so the names come from
// m_projects as it stands at that moment.
PhoneTaskList::PhoneTaskList(tk::Ref ref, Open open, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_open(std::move(open))
    , m_theme(std::move(theme))
    , m_model(new PhoneTaskListModel([this](const QString &projectId) { return projectName(projectId); }, this))
    , m_view(new PhoneListView)
    , m_empty(plainLabel(QStringLiteral("phoneTasksEmpty"), QStringLiteral("No tasks yet"), AppFonts::ui(14, 500), m_theme, colours::kInkMuted))
{
    setObjectName(QStringLiteral("phoneTaskList"));
    m_view->setObjectName(QStringLiteral("phoneTaskView"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new PhoneTaskDelegate(m_theme, m_view));
    connect(m_view, &QListView::clicked, this, [this](const QModelIndex &index) {
        // Headings are rows of the same list and can be clicked too, but they have no task to
        // open.
        if (index.data(PhoneTaskListModel::HeadingRole).toBool() || !m_open)
            return;
        m_open(index.data(PhoneTaskListModel::TaskIdRole).toInt(), index.data(PhoneTaskListModel::ProjectIdRole).toString());
    });
    m_empty->hide();
    using namespace tk::layout;
    Column{noMargin, m_view, m_empty}.attachTo(this);
}

void PhoneTaskList::setProject(std::optional<QString> projectId)
{
    // An empty m_projectId means all projects and is also the initial value. Without m_following,
    // a first call for all projects would look like no change and no watch would start.
    if (m_following && projectId == m_projectId)
        return;
    m_projectId = std::move(projectId);
    follow();
}

void PhoneTaskList::setShown(bool allStages, std::vector<ProjectRow> projects)
{
    if (allStages == m_allStages && projects == m_projects)
        return;
    // Both are stored before drawing, as render() reads the stages and, through the model, the
    // project names. If no state has arrived yet, the first one will use them.
    m_allStages = allStages;
    m_projects = std::move(projects);
    if (m_cache)
        render(*m_cache);
}

QString PhoneTaskList::projectName(const QString &projectId) const
{
    const auto found = std::ranges::find_if(m_projects, [&projectId](const ProjectRow &project) { return project->id() == projectId; });
    // A project not in the list gives an empty name, which the row's details then leave out.
    return found != m_projects.end() ? (*found)->name : QString();
}

void PhoneTaskList::follow()
{
    m_following = true;
    // The old watch ends before anything is reset, so a late state of the former filter cannot
    // overwrite the new one's. On the first call the pointer is null and the delete does nothing.
    delete m_subscription;
    m_subscription = new QObject(this);
    // Requests belong to one filter; stages asked for under the last one must be asked for again.
    m_requested.clear();
    // Dropped so that a setShown() before the new filter's first state does not draw the old tasks
    // under the new project.
    m_cache.reset();
    const TaskFilter filter{.projectId = m_projectId};
    m_ref.watch(taskCacheProvider(filter), m_subscription, [this, filter](const FilteredTaskCacheState &state) {
        m_cache = state;
        // Must come before the loop, since it is this call that refreshes unloadedStages().
        render(state);
        TaskCacheNotifier &cache = m_ref.notifier(taskCacheProvider(filter));
        // A stage stays unloaded in the states published while its page is on the way. insert()
        // reports true for the first request alone, so those states do not start the same load
        // again.
        for (const TaskStatus stage : m_model->unloadedStages())
            if (m_requested.insert(stage).second)
                tk::launch(m_subscription.data(), cache.loadPage(0, stage));
    });
}

void PhoneTaskList::render(const FilteredTaskCacheState &state)
{
    m_model->setState(state, m_projectId, stagesFor(m_allStages, m_theme));
    // While the counts load and there are no rows, both the list and the text are hidden, so "No
    // tasks yet" does not flash up early.
    m_empty->setVisible(m_model->rowCount() == 0 && !state.isLoadingCounts);
    m_view->setVisible(m_model->rowCount() > 0);
}

} // namespace oz
