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

QColor AvatarWidget::discColour() const
{
    return faded(m_color, 0.15);
}

void AvatarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(discColour());
    painter.drawEllipse(QRectF(rect()));
    painter.setPen(m_color);
    painter.setFont(AppFonts::ui(textPixelSize() * kTextScale, 700));
    painter.scale(1 / kTextScale, 1 / kTextScale);
    painter.drawText(QRectF(0, 0, width() * kTextScale, height() * kTextScale), Qt::AlignCenter, m_text);
}

} // namespace oz
