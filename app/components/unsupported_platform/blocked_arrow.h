#pragma once
// The dashed arrow between the two platforms of the unsupported-platform diagram, with a small
// red "blocked" chip under it.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class BlockedArrow final : public QWidget
{
public:
    explicit BlockedArrow(ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {48, 38}; }
    // Paints the arrow on a canvas of `size`: dashes every 7 points, then an open chevron.
    static void paintArrow(QPainter &painter, QSizeF size, const QColor &dashes, const QColor &head);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
