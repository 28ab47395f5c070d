#pragma once
// The projects grid: the section labels across its width and the cards in as many columns as
// fit tiles at most 360 points wide, 176 high, 14 apart. It scrolls vertically and paints only
// the cards in view. A card has no "More" button: its menu opens on a right click.
#include "components/screen_theme.h"
#include "screens/projects/project_items_view.h"

namespace oz {

class ProjectCardDelegate;

class ProjectGrid final : public ProjectItemsView
{
    Q_OBJECT
public:
    ProjectGrid(ProjectListModel *model, ProjectItemActions actions, ScreenTheme theme, QWidget *parent = nullptr);

    // The card of an item, in the viewport.
    [[nodiscard]] QRect cardRect(const QModelIndex &index) const;
    [[nodiscard]] QRect pinButtonRect(const QModelIndex &index) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ProjectCardDelegate *m_delegate;
    int m_laidOutWidth = -1;
};

} // namespace oz
