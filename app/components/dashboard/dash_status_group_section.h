#pragma once
// One status of a dashboard queue on a card: a header band with a turning chevron, the status
// dot, its display name and the task count, and the group's tasks below while it is expanded.
// A click or Space on the header folds the tasks away. The rows are painted, so a long group
// costs no widgets.
#include "components/screen_theme.h"
#include "core/models/dashboard/design_overview.h"

#include <QWidget>

class QVariantAnimation;

namespace oz {

class ColourTransition;

class DashStatusGroupSection final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 46;
    static constexpr int kTurnMs = 200;
    static constexpr int kFadeMs = 180;

    DashStatusGroupSection(TaskStatusGroup group, bool expandedAtStart, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const TaskStatusGroup &group() const { return m_group; }
    [[nodiscard]] bool isExpanded() const { return m_expanded; }
    void toggle();
    // How far the tasks are shown, 0 folded to 1 open, and how far the chevron has turned from
    // pointing down (0) to pointing right (1).
    [[nodiscard]] qreal openness() const { return m_open; }
    [[nodiscard]] qreal chevronTurn() const { return m_turn; }
    [[nodiscard]] QRectF headerRect() const { return {0, 0, qreal(width()), qreal(kHeaderHeight)}; }
    // The index of the task row under `point`, or -1.
    [[nodiscard]] int rowAt(const QPointF &point) const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] int rowHeight() const;
    [[nodiscard]] int heightNow() const;
    void setHoveredRow(int row);

    TaskStatusGroup m_group;
    ScreenTheme m_theme;
    bool m_expanded;
    qreal m_open;
    qreal m_turn;
    QVariantAnimation *m_fade;
    QVariantAnimation *m_turning;
    // The row under the pointer eases in while the row it left eases out.
    ColourTransition *m_hoverIn;
    ColourTransition *m_hoverOut;
    int m_hoveredRow = -1;
    int m_leftRow = -1;
    // The focus ring shows only when the keyboard brought the focus.
    bool m_keyboardFocus = false;
};

} // namespace oz
