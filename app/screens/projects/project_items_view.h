#pragma once
// The list view that both the projects table and the grid are: painted items over a
// ProjectListModel. A click on a project opens it, its pin button toggles the pin, its "More"
// button and a right click ask for the project's menu; a project being deleted takes none of
// them and shows a wait cursor. While such a project is shown, the view turns its motion
// phase (the spinner, the running bar) and repaints those items only.
#include "screens/projects/project_list_model.h"

#include <QListView>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace oz {

struct ProjectItemActions {
    std::function<void(const QString &projectId)> open;
    std::function<void(const QString &projectId)> togglePin;
    // The menu of the project, its top-left corner at `globalTopLeft`.
    std::function<void(const QString &projectId, const QPoint &globalTopLeft)> menu;
};

class ProjectItemsView : public QListView
{
    Q_OBJECT
public:
    enum class Hit { none, item, pin, more };

    ProjectItemsView(ProjectListModel *model, ProjectItemActions actions, QWidget *parent = nullptr);

    [[nodiscard]] ProjectListModel *projectModel() const { return m_model; }
    [[nodiscard]] const ProjectListItem *itemAt(const QModelIndex &index) const;
    // The row under the pointer, and where the pointer is in the viewport.
    [[nodiscard]] int hoveredRow() const { return m_hoveredRow; }
    [[nodiscard]] std::optional<QPoint> hoverPoint() const { return m_hoverPoint; }
    // From 0 to 1, once a second, while a project being deleted is shown.
    [[nodiscard]] qreal motionPhase() const { return m_phase; }
    [[nodiscard]] bool isInMotion() const;

    // What a press at `point` (viewport) on `index` would reach.
    [[nodiscard]] Hit hitAt(const QModelIndex &index, const QPoint &point) const;
    // Where the pin and "More" buttons of an item are, in the viewport; empty where there are none.
    [[nodiscard]] virtual QRect pinButtonRect(const QModelIndex &index) const = 0;
    [[nodiscard]] virtual QRect moreButtonRect(const QModelIndex &index) const;

protected:

    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHover(int row, std::optional<QPoint> point);
    void followDeletingItems();
    void repaintDeletingItems();

    ProjectListModel *m_model;
    ProjectItemActions m_actions;
    int m_hoveredRow = -1;
    std::optional<QPoint> m_hoverPoint;
    qreal m_phase = 0;
    QVariantAnimation *m_motion;
};

} // namespace oz
