#pragma once
// A count in a fully rounded pill: in the given colour on its soft tint, or grey without one.
#include "components/screen_theme.h"

#include <QWidget>

#include <optional>

namespace oz {

class DashCounterPill final : public QWidget
{
    Q_OBJECT
public:
    DashCounterPill(qint64 count, std::optional<QColor> colour = std::nullopt, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] qint64 count() const { return m_count; }
    [[nodiscard]] QSize sizeHint() const override;

    [[nodiscard]] static int widthFor(qint64 count);
    // Paints the pill of `count` in `box` as the widget does, for the painted headers.
    static void paintCount(QPainter &painter, const QRectF &box, qint64 count, const std::optional<QColor> &colour,
                           const ScreenTheme &theme);
    // Paints a pill of `count` whose text is `ink` on `fill`, centred in `box`.
    static void paintPill(QPainter &painter, const QRectF &box, const QString &text, const QColor &ink, const QColor &fill);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 m_count;
    std::optional<QColor> m_colour;
    ScreenTheme m_theme;
};

} // namespace oz
