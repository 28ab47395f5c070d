#pragma once
// What the four accounting charts share: the column under the pointer, kept from the first move
// over the chart until the pointer leaves, and the tooltip laid over the chart for it. A chart
// says which column lies under an x, where its tooltip goes and what it holds, and makes its
// painter anew on every change; the canvas is redrawn only when the new painter says so.
#include "accounting/src/ui/kit/charts/chart_tooltip.h"

#include <QWidget>

#include <optional>

class QPainter;

namespace oz::accounting {

class HoverChart : public QWidget
{
    Q_OBJECT

public:
    [[nodiscard]] std::optional<int> hovered() const { return m_hovered; }
    // Shown while a column of the present list is hovered.
    [[nodiscard]] ChartTooltip *tooltip() const { return m_tooltip; }

protected:
    struct TooltipPlace {
        qreal anchor = 0;
        // The room kept right of the tooltip's left edge.
        qreal reserve = 0;
        qreal top = 0;
    };

    explicit HoverChart(QWidget *parent = nullptr);

    [[nodiscard]] virtual int itemCount() const = 0;
    [[nodiscard]] virtual std::optional<int> indexAt(qreal x) const = 0;
    [[nodiscard]] virtual TooltipPlace tooltipPlace(int index) const = 0;
    [[nodiscard]] virtual ChartTooltipContent tooltipFor(int index) const = 0;
    // Makes the painter of the present inputs, hover and size.
    virtual void rebuild() = 0;
    virtual void paintChart(QPainter &painter) const = 0;

    // Rebuilds and lays the tooltip out again: after any input changed.
    void refresh();
    // Takes `next` as the painter, and asks for a repaint when the last one drew otherwise.
    template <typename Painter>
    void adopt(std::optional<Painter> &held, Painter next)
    {
        if (!held || next.needsRepaint(*held))
            update();
        held = std::move(next);
    }
    [[nodiscard]] QString fontFamily() const { return font().family(); }

    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setHovered(std::optional<int> index);
    void placeTooltip();

    std::optional<int> m_hovered;
    ChartTooltip *m_tooltip;
};

} // namespace oz::accounting
