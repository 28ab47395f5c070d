#pragma once
// The bar of the task pipeline: one coloured segment per status with tasks, sized by its share,
// or a grey box saying the pipeline is empty.
#include "components/dashboard/pipeline_segments.h"
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class PipelineStrip final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kEmptyText = QStringLiteral("No active tasks in the pipeline");

    explicit PipelineStrip(const std::vector<TaskStatusCount> &counts, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const std::vector<PipelineSegment> &segments() const { return m_segments; }
    // The segments' rectangles in this widget, in order.
    [[nodiscard]] std::vector<QRectF> segmentRects() const;
    // "Printing: 1" for the segment under `point`, empty elsewhere.
    [[nodiscard]] QString tooltipAt(const QPoint &point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    std::vector<PipelineSegment> m_segments;
    ScreenTheme m_theme;
};

} // namespace oz
