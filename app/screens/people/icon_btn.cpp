#include "screens/people/icon_btn.h"

#include "screens/people/people_tokens.h"

#include <QPainter>

namespace oz::people {
namespace {

constexpr qreal kIconBtnGlyph = 15;
constexpr qreal kIconBtnRadius = 6;

} // namespace

void paintIconBtn(QPainter &painter, const QRectF &square, const IconGlyph &glyph, bool hovered, qreal opacity,
                  const ScreenTheme &theme)
{
    if (opacity <= 0)
        return;
    const T t(theme);
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(t.slate100());
        painter.drawRoundedRect(square, kIconBtnRadius, kIconBtnRadius);
    }
    const QRectF icon(square.center() - QPointF(kIconBtnGlyph / 2, kIconBtnGlyph / 2), QSizeF(kIconBtnGlyph, kIconBtnGlyph));
    const QColor ink = hovered ? t.slate600() : t.slate500();
    if (const auto *app = std::get_if<AppIcon>(&glyph))
        paintAppIcon(painter, *app, icon, ink);
    else
        paintLineDrawing(painter, std::get<const char *>(glyph), icon, ink);
    painter.restore();
}

IconBtn::IconBtn(const QString &objectName, IconGlyph glyph, const QString &tooltip, std::function<void()> onTap,
                 ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_glyph(glyph), m_theme(std::move(theme)), m_hover(this)
{
    setObjectName(objectName);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

void IconBtn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintIconBtn(painter, rect(), m_glyph, m_hover.isOn() || isDown() || hasFocus(), 1, m_theme);
}

} // namespace oz::people
