#pragma once
// The rows area of the overview timeline: one painted view of every row, block and link, however
// many tasks the project has, which turns the pointer into the board's operations. A block's
// handles resize it, its middle moves it, its end nodes start a link, and the add button beyond
// a row's hovered last block appends the next stage. A row's hovered block stays hovered for a
// moment after the pointer left it, so that the add button can be reached.
#include "components/screen_theme.h"
#include "screens/projects/timeline_board.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <chrono>
#include <optional>

namespace oz {

class TimelineCanvas final : public QWidget
{
    Q_OBJECT
public:
    static constexpr auto kHoverClearDelay = std::chrono::milliseconds(800);

    TimelineCanvas(timeline::TimelineBoard &board, ScreenTheme theme, QWidget *parent = nullptr);

    // Fits the height to the board's rows; call after the rows changed.
    void rowsChanged();
    // What the tooltip at `point` reads, empty off every block.
    [[nodiscard]] QString toolTipAt(QPointF point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Press {
        timeline::TimelineHit hit;
        double lastGlobalX = 0;
    };
    struct HoverKey {
        QString rowId;
        QString segmentId;
        friend bool operator==(const HoverKey &, const HoverKey &) = default;
    };

    void paintRow(QPainter &painter, int rowIndex) const;
    void paintSegment(QPainter &painter, const timeline::PipelineSegment &segment, int rowIndex) const;
    // The block's bar (its fill, edge, grips and label) at `width` points.
    [[nodiscard]] QPixmap barPicture(TaskStatus status, int width, qreal pixelRatio) const;
    void paintAddButton(QPainter &painter, const timeline::PipelineSegment &segment, int rowIndex) const;
    void followPointer(QPointF point);
    void leaveHovered();
    void showCursorFor(const std::optional<timeline::TimelineHit> &hit);
    [[nodiscard]] std::optional<HoverKey> hoverKeyAt(QPointF point) const;

    timeline::TimelineBoard &m_board;
    ScreenTheme m_theme;
    std::optional<Press> m_press;
    std::optional<HoverKey> m_underPointer;
    mutable QHash<QString, QPixmap> m_barPictures;
};

} // namespace oz
