#pragma once
// A tappable card of the production overview, painted from its values: the icon on a rounded
// tile of the light colour, the value in large bold figures, the label and a small grey
// subtitle; the wide form (the inventory card) puts the label over the value and its subtitle
// beside the tile and ends with an arrow. The whole card is the tap target.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz {

struct ProductionMetric {
    const char *icon = nullptr; // a line drawing
    QRgb accent = 0;
    QRgb light = 0;
    QString label;
    QString subtitle;
    QString value;
};

class ProductionMetricCard final : public QWidget
{
    Q_OBJECT
public:
    enum class Shape { tile, wide };

    ProductionMetricCard(Shape shape, std::function<void()> onTap, ScreenTheme theme, QWidget *parent = nullptr);

    void setMetric(ProductionMetric metric);
    [[nodiscard]] const ProductionMetric &metric() const { return m_metric; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return {160, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintTile(QPainter &painter, const QRectF &card) const;
    void paintWide(QPainter &painter, const QRectF &card) const;

    Shape m_shape;
    std::function<void()> m_onTap;
    ScreenTheme m_theme;
    ProductionMetric m_metric;
    bool m_hovered = false;
};

} // namespace oz
