#pragma once
// The member home's card of one project, painted: the colour dot, the name and the dominant
// task's stage chip; the share of completed tasks as a bar and a percentage; the four counts;
// and the first open tasks under "RECENT TASKS". Its border darkens and its shadow grows while
// the pointer is over it.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "core/models/task_row.h"
#include "screens/viewer/viewer_project_figures.h"

#include <QWidget>

#include <vector>

class QVariantAnimation;

namespace oz {

class ViewerProjectCard final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHoverMs = 150;

    ViewerProjectCard(ProjectRow project, std::vector<TaskRow> tasks, ScreenTheme theme = ScreenTheme::current(),
                      QWidget *parent = nullptr);

    [[nodiscard]] const ViewerProjectFigures &figures() const { return m_figures; }
    [[nodiscard]] const ProjectRow &project() const { return m_project; }
    // The stage label of the dominant task, empty without tasks.
    [[nodiscard]] QString chipText() const;
    [[nodiscard]] bool isHovered() const { return m_hovered; }
    [[nodiscard]] int cardHeight() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int) const override { return cardHeight(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHovered(bool hovered);
    void paintHeader(QPainter &painter, const QRectF &area) const;
    void paintProgress(QPainter &painter, const QRectF &area) const;
    void paintStats(QPainter &painter, const QRectF &area) const;
    void paintRecent(QPainter &painter, QRectF area) const;

    ProjectRow m_project;
    std::vector<TaskRow> m_tasks;
    ScreenTheme m_theme;
    ViewerProjectFigures m_figures;
    bool m_hovered = false;
    qreal m_hover = 0; // 0 resting, 1 hovered, animated between
    QVariantAnimation *m_hoverAnimation;
};

} // namespace oz
