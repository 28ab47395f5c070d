#include "screens/projects/project_grid.h"

#include "components/slim_scroll_area.h"
#include "screens/projects/project_card_delegate.h"

#include <QResizeEvent>
#include <QScrollBar>

namespace oz {

ProjectGrid::ProjectGrid(ProjectListModel *model, ProjectItemActions actions, ScreenTheme theme, QWidget *parent)
    : ProjectItemsView(model, std::move(actions), parent)
    , m_delegate(new ProjectCardDelegate([this] { return viewport()->width(); }, theme, this))
{
    setObjectName(QStringLiteral("projectGrid"));
    setItemDelegate(m_delegate);
    // The cards flow left to right and wrap: a label as wide as the grid stands on a line of
    // its own, and the card widths of a line add up to the grid's width.
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    verticalScrollBar()->setSingleStep(30);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    keepSlimScrollBar(this, theme, QMargins(0, 2, 0, 2));
}

QRect ProjectGrid::cardRect(const QModelIndex &index) const
{
    const ProjectListItem *item = itemAt(index);
    if (!item || item->isHeader())
        return {};
    return ProjectCardDelegate::cardRect(visualRect(index), item->place, ProjectCardDelegate::tilesFor(viewport()->width()));
}

QRect ProjectGrid::pinButtonRect(const QModelIndex &index) const
{
    const QRect card = cardRect(index);
    return card.isEmpty() ? QRect() : ProjectCardDelegate::pinButtonRect(card);
}

void ProjectGrid::resizeEvent(QResizeEvent *event)
{
    ProjectItemsView::resizeEvent(event);
    // The tiles' widths follow the grid's: every item is measured again.
    if (viewport()->width() != m_laidOutWidth) {
        m_laidOutWidth = viewport()->width();
        scheduleDelayedItemsLayout();
    }
}

} // namespace oz
