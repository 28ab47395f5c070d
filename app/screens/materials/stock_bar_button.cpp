#include "screens/materials/stock_bar_button.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

StockBarButton::StockBarButton(const QString &objectName, const char *drawing, const QString &toolTip,
                               std::function<void()> onTap, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_drawing(drawing)
    , m_theme(std::move(theme))
    , m_ink(colours::kInk)
    , m_hover(this)
{
    setObjectName(objectName);
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSide, kSide);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

void StockBarButton::setInk(QRgb ink)
{
    m_ink = ink;
    update();
}

void StockBarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_hover.isOn() || isDown() || hasFocus()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawEllipse(QRectF(rect()));
    }
    const qreal icon = 20;
    paintLineDrawing(painter, m_drawing, QRectF((width() - icon) / 2, (height() - icon) / 2, icon, icon), inkColour());
}

} // namespace oz
