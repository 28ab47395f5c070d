/*
 * Assembles the line editor's panel from the inside out: heading and rows go into one grid widget,
 * the grid into a sideways scroller, and the scroller into the panel. Each widget is created
 * without a parent and gets its place from the layout or container it is handed to. The returned
 * struct only points into that tree, so its pointers last no longer than the panel's contents.
 */
#include "accounting/src/ui/kit/ac_line_items.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_grid_row.h"
#include "accounting/src/ui/kit/ac_panel.h"

#include <QVBoxLayout>

namespace oz::accounting {

AcLineItems acLineItems(const std::vector<AcGridColumn> &columns, int minWidth, const std::function<void()> &addLine)
{
    AcLineItems items;
    const AcGridHeading heading = acGridHeading(columns, QStringLiteral("lineGridHeading"));
    items.headings = heading.labels;

    auto *rows = new QWidget;
    items.rows = new QVBoxLayout(rows);
    items.rows->setContentsMargins(0, 0, 0, 0);
    items.rows->setSpacing(0);
    auto *addALine = acButton(QStringLiteral("Add a line"), ButtonRole::ghost, addLine);
    addALine->setObjectName(QStringLiteral("lineItemsAddALine"));
    addALine->setKitIcon(acKitIcon(AcIcon::plus));
    // This button is the layout's first item, so count() - 1 is the place for a new row: 0 while
    // there are no lines, 2 once there are two.
    items.rows->addWidget(addALine, 0, Qt::AlignLeft);

    auto *grid = new QWidget;
    auto *gridColumn = new QVBoxLayout(grid);
    gridColumn->setContentsMargins(0, 0, 0, 0);
    gridColumn->setSpacing(0);
    gridColumn->addWidget(heading.row);
    gridColumn->addWidget(rows);
    items.wide = acWideGrid(grid, minWidth);

    // A second button for the same `addLine` callback, smaller and in the panel's header.
    auto *addLineButton = acButton(QStringLiteral("Add line"), ButtonRole::secondary, addLine);
    addLineButton->setObjectName(QStringLiteral("lineItemsAddLine"));
    addLineButton->setKitIcon(acKitIcon(AcIcon::plus));
    addLineButton->setButtonSize(ButtonSize::small);
    items.panel = new AcPanel({.title = QStringLiteral("Line items"), .actions = {addLineButton}, .child = items.wide, .insets = {},
                               .expand = true});
    return items;
}

} // namespace oz::accounting
