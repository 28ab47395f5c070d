/*
 * Paints the badge through one static routine, which the widget calls with its own rectangle and
 * other painted views call with theirs.
 */
#include "components/form_kit/avatar_widget.h"

#include "components/screen_theme.h"
#include "core/theme/app_fonts.h"

#include <QPainter>

namespace oz {

AvatarWidget::AvatarWidget(const QString &text, const QColor &color, int size, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_color(color)
    , m_size(size)
{
    setObjectName(QStringLiteral("avatar"));
    setFixedSize(size, size);
}

namespace {

// Fonts take whole pixel sizes: the initials are drawn ten times larger and scaled down.
constexpr qreal kTextScale = 10;

} // namespace

void AvatarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_text, m_color);
}

void AvatarWidget::paint(QPainter &painter, const QRectF &disc, const QString &text, const QColor &color)
{
    // The painter may be the caller's, so its pen, font and transform are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(color, 0.15));
    painter.drawEllipse(disc);
    painter.setPen(color);
    // A disc of 30 wants 0.38 * 30 = 11.4 pixels; the font is asked for at 114 and the painter
    // scales it by a tenth.
    painter.setFont(AppFonts::ui(0.38 * disc.height() * kTextScale, 700));
    // Moved before scaling, or the offset would shrink tenfold too.
    painter.translate(disc.topLeft());
    painter.scale(1 / kTextScale, 1 / kTextScale);
    painter.drawText(QRectF(0, 0, disc.width() * kTextScale, disc.height() * kTextScale), Qt::AlignCenter, text);
    painter.restore();
}

} // namespace oz
