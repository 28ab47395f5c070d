#pragma once
// What the role dashboards' tests make and look up: task lines, a figure tile or a caption by its
// text, a section header by its title, and a view laid out at a desktop width.
#include "components/dashboard/dash_kpi_tile.h"
#include "components/dashboard/dash_label_chip.h"
#include "components/dashboard/dash_section_header.h"
#include "core/models/dashboard/minimal_overview.h"

#include <QApplication>
#include <QWidget>

#include <vector>

namespace oz::test {

inline TaskSummary roleTask(int i, const QString &status = QStringLiteral("printing"))
{
    return {.id = i, .name = QStringLiteral("Window vinyl %1").arg(i), .projectName = QStringLiteral("Harbour cafe"), .status = status};
}

inline std::vector<TaskSummary> roleTasks(int count, const QString &status = QStringLiteral("printing"))
{
    std::vector<TaskSummary> tasks;
    for (int i = 0; i < count; ++i)
        tasks.push_back(roleTask(i, status));
    return tasks;
}

inline const DashKpiTile *roleTile(const QWidget &view, const QString &label)
{
    for (const DashKpiTile *tile : view.findChildren<DashKpiTile *>())
        if (tile->label() == label)
            return tile;
    return nullptr;
}

inline const DashLabelChip *roleCaption(const QWidget &inside, const QString &label)
{
    for (const DashLabelChip *chip : inside.findChildren<DashLabelChip *>())
        if (chip->label() == label)
            return chip;
    return nullptr;
}

inline const DashSectionHeader *roleHeader(const QWidget &view, const QString &title)
{
    for (const DashSectionHeader *header : view.findChildren<DashSectionHeader *>())
        if (header->title() == title)
            return header;
    return nullptr;
}

// A view laid out at a desktop width, as the page shows it.
template <typename View>
void layOutView(View &view)
{
    view.resize(1200, 900);
    view.show();
    QApplication::processEvents();
}

} // namespace oz::test
