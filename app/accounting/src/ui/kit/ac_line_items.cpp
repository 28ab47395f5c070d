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
    auto *addALine = new AcButton(QStringLiteral("Add a line"), AcButtonKind::ghost, addLine);
    addALine->setObjectName(QStringLiteral("lineItemsAddALine"));
    addALine->setIconKind(AcIcon::plus);
    items.rows->addWidget(addALine, 0, Qt::AlignLeft);

    auto *grid = new QWidget;
    auto *gridColumn = new QVBoxLayout(grid);
    gridColumn->setContentsMargins(0, 0, 0, 0);
    gridColumn->setSpacing(0);
    gridColumn->addWidget(heading.row);
    gridColumn->addWidget(rows);
    items.wide = acWideGrid(grid, minWidth);

    auto *addLineButton = new AcButton(QStringLiteral("Add line"), AcButtonKind::secondary, addLine);
    addLineButton->setObjectName(QStringLiteral("lineItemsAddLine"));
    addLineButton->setIconKind(AcIcon::plus);
    addLineButton->setCompact(true);
    items.panel = new AcPanel({.title = QStringLiteral("Line items"), .actions = {addLineButton}, .child = items.wide, .insets = {},
                               .expand = true});
    return items;
}

} // namespace oz::accounting
