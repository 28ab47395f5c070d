/*
 * Lays out one project as a clickable card. The constructor does all the reading: it derives the
 * progress, the stage counts and the footer from the project and the full task list, and builds
 * the child widgets once. Only the project's id and the callback are kept for the later click, so
 * changed data needs a new card.
 */
#include "screens/admin/admin_project_card.h"

#include "components/icon_view.h"
#include "core/models/task.h"
#include "screens/admin/admin_dashboard_parts.h"
#include "screens/admin/admin_dashboard_rules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <map>

namespace oz {

// The project and the tasks are only read during construction and need not outlive it.
AdminProjectCard::AdminProjectCard(const Project &project, const std::vector<TaskRow> &tasks, std::function<void(const QString &)> onOpen,
                                   const ScreenTheme &theme, QWidget *parent)
    : QFrame(parent), m_projectId(project.id()), m_onOpen(std::move(onOpen))
{
    setObjectName(QStringLiteral("adminProjectCard"));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#adminProjectCard { background: %1; border: 1px solid %2; border-radius: 14px; }")
                      .arg(theme(0xFFFFFFFF).name(), theme(0xFFE2E8F0).name()));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(10);

    auto *top = new QHBoxLayout;
    top->addWidget(adminIconTile(AppIcon::FolderOpen, 0xFF2563EB, 0xFFEFF6FF, 18, theme), 0, Qt::AlignTop);
    auto *names = new QVBoxLayout;
    names->addWidget(adminLabel(project.name, 15, 700, theme(0xFF0F172A)));
    if (project.description && !project.description->isEmpty()) {
        QLabel *description = adminLabel(QString(), 13, 400, theme(0xFF64748B));
        // Cut to a fixed 600 pixels, whatever the card's width. The label is made empty first
        // because its own metrics measure the text.
        description->setText(description->fontMetrics().elidedText(*project.description, Qt::ElideRight, 600));
        names->addWidget(description);
    }
    top->addLayout(names, 1);
    const double progress = projectProgress(project, tasks);
    // The colour goes by the raw progress and not by the percentage shown, so the pill turns green
    // only at 1.0 or above.
    const bool done = progress >= 1.0;
    QLabel *percent = adminPill(QString::number(projectPercent(project, tasks)) + QLatin1Char('%'), theme(done ? 0xFF10B981 : 0xFF2563EB),
                                theme(done ? 0xFFECFDF5 : 0xFFEFF6FF), 12);
    percent->setObjectName(QStringLiteral("adminProjectPercent"));
    top->addWidget(percent, 0, Qt::AlignTop);
    column->addLayout(top);

    // Counted over the tasks that name the project, in the statuses' declared order.
    std::map<TaskStatus, int> counts;
    // A project that lists no tasks gets no segments, even if some loaded task names it.
    if (!project.tasks.empty())
        for (const TaskRow &task : tasks)
            if (task->projectId == project.id())
                ++counts[task->status()];
    std::vector<std::pair<int, QColor>> segments;
    // Only stages that occur are in the map, so no segment has a zero count.
    for (const auto &[status, count] : counts)
        segments.emplace_back(count, theme(adminStatusColour(status).rgba()));
    column->addWidget(new AdminSegmentBar(std::move(segments), 6, theme));

    auto *footer = new QHBoxLayout;
    // Taken from the project's own list, while the bar counts loaded tasks. With five listed and
    // three loaded, the footer says "5 tasks" and the bar covers three. Only a count of 1 drops
    // the plural ending.
    const auto count = qsizetype(project.tasks.size());
    QLabel *taskCount = adminLabel(QString::number(count) + QStringLiteral(" task") + (count == 1 ? QString() : QStringLiteral("s")),
                                   12, 500, theme(0xFF64748B));
    taskCount->setObjectName(QStringLiteral("adminProjectFooter"));
    footer->addWidget(new IconView(AppIcon::Assignment, 14, 0xFF64748B, theme));
    footer->addWidget(taskCount);
    footer->addSpacing(10);
    footer->addWidget(new IconView(AppIcon::People, 14, 0xFF64748B, theme));
    footer->addStretch();
    if (project.dueDate) {
        footer->addWidget(new IconView(AppIcon::Calendar, 14, 0xFF64748B, theme));
        // Converted to local time first, since the calendar day can differ from the stored one
        // near midnight.
        footer->addWidget(adminLabel(QLocale().toString(project.dueDate->toLocal().date(), QStringLiteral("MMM dd")), 12,
                                     500, theme(0xFF64748B)));
    }
    column->addLayout(footer);
}

void AdminProjectCard::mouseReleaseEvent(QMouseEvent *event)
{
    // Acting on release inside the card lets the user cancel a press by dragging off it. An empty
    // callback makes the card inert.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onOpen)
        m_onOpen(m_projectId);
}

} // namespace oz
