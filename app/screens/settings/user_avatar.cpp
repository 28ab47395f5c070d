/*
 * Paints a name's initials in the primary colour over a disc of the same colour at 15 %, with the
 * letters scaled to the diameter.
 */
#include "screens/settings/user_avatar.h"

#include "core/theme/theme_tokens.h"
#include "screens/settings/settings_text.h"

#include <QPainter>

#include <algorithm>

namespace oz::settings {

UserAvatar::UserAvatar(const QString &name, int diameter, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_initials(settings::initials(name)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("userAvatar"));
    setAccessibleName(m_initials);
    setFixedSize(diameter, diameter);
}

void UserAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = m_theme(colours::kPrimary);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(accent, 0.15));
    painter.drawEllipse(QRectF(rect()));
    QFont font = AppFonts::ui(13, 700);
    // A diameter of 40 gives 15.2, rounded to 15. The floor of 1 matters for tiny avatars, where
    // the product rounds to 0 and Qt refuses a pixel size of 0 or less.
    font.setPixelSize(std::max(1, qRound(width() * 0.38)));
    painter.setFont(font);
    painter.setPen(accent);
    painter.drawText(rect(), Qt::AlignCenter, m_initials);
}

} // namespace oz::settings
