#include "screens/materials/stock_scan_button.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/stock_icons.h"

#include <QPainter>

namespace oz {

StockScanButton::StockScanButton(const QString &objectName, const QString &toolTip, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
    , m_hover(this)
{
    setObjectName(objectName);
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSide, kSide);
}

void StockScanButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(m_hover.isOn() || isDown() ? colours::kPrimaryHover : colours::kPrimary));
    painter.drawRoundedRect(QRectF(rect()), radius::k12, radius::k12);
    const qreal icon = 30;
    paintLineDrawing(painter, stockIcons::kBarcodeScan, QRectF((width() - icon) / 2, (height() - icon) / 2, icon, icon),
                     QColor::fromRgba(colours::kOnPrimary));
}

} // namespace oz
