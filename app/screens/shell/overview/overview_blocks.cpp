/*
 * Supplies the building blocks the role dashboards are put together from, and the base view that
 * shows the result. Most functions here return a new widget without a parent and adopt the widgets
 * passed to them through a layout or a card, so a widget belongs in one place only. Task lists go
 * through overviewTaskGroups, which makes rows and leaves captions and the empty case to
 * overviewCaptionedCard. The finished column goes to OverviewColumnView::showBody, which owns one
 * body at a time.
 */
#include "screens/shell/overview/overview_blocks.h"

#include "components/dashboard/dash_card.h"
#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_label_chip.h"
#include "components/dashboard/dash_section_header.h"
#include "components/dashboard/dash_task_row.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>

namespace oz {

QWidget *overviewColumn(const std::vector<QWidget *> &blocks)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QWidget *block : blocks) {
        // The gap goes before each block but the first, so none is left above the column.
        if (column->count() > 0)
            column->addSpacing(kOverviewBlockGap);
        column->addWidget(block);
    }
    column->addSpacing(kOverviewColumnFoot);
    // Takes up spare height at the foot; without it a tall window would spread that height among
    // the blocks.
    column->addStretch(1);
    return body;
}

QWidget *overviewKpiRow(const std::vector<DashKpiTile::Params> &tiles, const ScreenTheme &theme)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("overviewKpiRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(space::k14);
    // Equal stretch factors share out the row's width evenly, whatever the tiles hold.
    for (const DashKpiTile::Params &tile : tiles)
        layout->addWidget(new DashKpiTile(tile, theme), 1);
    return row;
}

QWidget *overviewSection(const QString &title, std::optional<qint64> count, std::optional<QColor> colour, QWidget *body,
                         const ScreenTheme &theme)
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new DashSectionHeader(title, count, std::move(colour), theme));
    column->addSpacing(space::k10);
    column->addWidget(body);
    return section;
}

QWidget *overviewEmptyCard(const QString &title, const QString &message, const char *icon, const ScreenTheme &theme)
{
    return new DashCard(dashEmptyState(title, message, icon, std::nullopt, theme), 18, theme);
}

QWidget *overviewHalves(QWidget *left, QWidget *right)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(space::k20);
    // Aligned to the top, each half keeps its own height instead of being stretched to match the
    // taller one.
    layout->addWidget(left, 1, Qt::AlignTop);
    layout->addWidget(right, 1, Qt::AlignTop);
    return row;
}

QWidget *overviewListCard(QWidget *content, const ScreenTheme &theme)
{
    // The content must already have its layout when it comes here, as the pointer is used without
    // a check. These margins replace the ones set before.
    content->layout()->setContentsMargins(0, space::k10, 0, space::k10);
    return new DashCard(content, 0, theme);
}

// Takes ownership of the empty card in both cases: it is returned when no block has lines, and
// deleted when one does. The caller must use the result and not the pointer it passed in.
QWidget *overviewCaptionedCard(const std::vector<OverviewCaptionedBlock> &blocks, QWidget *empty, const ScreenTheme &theme)
{
    const bool any = std::any_of(blocks.begin(), blocks.end(), [](const OverviewCaptionedBlock &block) { return !block.lines.empty(); });
    if (!any)
        return empty;
    delete empty;
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("overviewCaptionedCard"));
    auto *column = new QVBoxLayout(content);
    column->setSpacing(0);
    for (const OverviewCaptionedBlock &block : blocks) {
        // Skipped before its spacing is added, so a block without lines leaves neither a caption
        // nor a gap behind.
        if (block.lines.empty())
            continue;
        column->addSpacing(block.gapBefore);
        column->addWidget(new DashLabelChip(block.caption, theme(block.colour), block.icon));
        column->addSpacing(block.captionGap);
        for (QWidget *line : block.lines)
            column->addWidget(line);
    }
    return overviewListCard(content, theme);
}

// Makes one block per group, even for a group without tasks; such a block has no lines and is
// passed over later. When all groups are empty no row has been made, so returning the empty card
// leaves no row without an owner.
QWidget *overviewTaskGroups(const std::vector<OverviewTaskGroup> &groups, QWidget *empty, const ScreenTheme &theme)
{
    std::vector<OverviewCaptionedBlock> blocks;
    for (const OverviewTaskGroup &group : groups) {
        // The reference holds for this turn of the loop; the next emplace_back may move the blocks
        // to new memory.
        OverviewCaptionedBlock &block =
            blocks.emplace_back(OverviewCaptionedBlock{.gapBefore = group.gapBefore, .caption = group.caption, .colour = group.colour, .icon = group.icon});
        for (const TaskSummary &task : group.tasks)
            block.lines.push_back(new DashTaskRow(task, group.showPrinter, theme, nullptr, group.trailing ? group.trailing(task) : QString()));
    }
    return overviewCaptionedCard(blocks, empty, theme);
}

// The limit counts across the groups, in their order: groups of 3 and 5 tasks with a limit of 4
// give the first group's 3 and 1 from the second.
std::vector<TaskSummary> overviewFirstTasks(const std::vector<TaskStatusGroup> &groups, std::size_t limit)
{
    std::vector<TaskSummary> tasks;
    for (const TaskStatusGroup &group : groups)
        for (const TaskSummary &task : group.tasks)
            if (tasks.size() < limit)
                tasks.push_back(task);
    return tasks;
}

std::vector<TaskSummary> overviewFirstTasks(const std::vector<TaskSummary> &tasks, std::size_t limit)
{
    // Taking the smaller number keeps the end iterator within the list: 2 tasks with a limit of 4
    // give 2.
    return {tasks.begin(), tasks.begin() + std::ptrdiff_t(std::min(tasks.size(), limit))};
}

OverviewColumnView::OverviewColumnView(ScreenTheme theme, QWidget *parent)
    : OverviewRoleView(parent), m_theme(std::move(theme)), m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
}

// Takes ownership of the new body. The first call finds no old body and simply adds the new one;
// later calls put it in the old one's place.
void OverviewColumnView::showBody(QWidget *body)
{
    if (m_body)
        m_column->replaceWidget(m_body, body);
    else
        m_column->addWidget(body);
    // Comes after the swap, because replaceWidget has to find the old widget still in the layout.
    // Its child widgets go with it, and on the first call the pointer is null, which delete
    // accepts.
    delete m_body;
    m_body = body;
}

} // namespace oz
