#include "screens/viewer/waiting_top_bar_loading.h"

#include "components/form_kit/colour_transition.h"
#include "core/theme/theme_tokens.h"
#include "screens/viewer/waiting_top_bar.h"

#include <QPainter>

namespace oz {
namespace {

// The two greys the placeholders ease between, the light values before the theme's tone.
constexpr QRgb kPlaceholderFrom = 0xFFE5E5E5;
constexpr QRgb kPlaceholderTo = 0xFFF0F0F0;

} // namespace

QColor waitingPlaceholderGrey(double phase, const ScreenTheme &theme)
{
    // The theme tones both ends before they are mixed, so the blend runs between two colours of
    // that theme.
    return mixedColour(theme(kPlaceholderFrom), theme(kPlaceholderTo), phase);
}

WaitingTopbarLoading::WaitingTopbarLoading(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("waitingTopbarLoading"));
    setFixedHeight(WaitingTopbar::kHeight);
}

void WaitingTopbarLoading::setPhase(double phase)
{
    // An unchanged phase costs no repaint.
    if (phase == m_phase)
        return;
    m_phase = phase;
    update();
}

QColor WaitingTopbarLoading::blockColour() const
{
    return waitingPlaceholderGrey(m_phase, m_theme);
}

void WaitingTopbarLoading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintWaitingBar(painter, rect(), m_theme);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blockColour());
    // The middle of the area above the hairline: (58 - 1) / 2 = 28.5, matching the real bar's
    // bottom margin of 1.
    const qreal middle = (height() - 1) / 2.0;
    const qreal left = WaitingTopbar::kSideMargin;
    const qreal right = width() - WaitingTopbar::kSideMargin;
    const qreal logo = WaitingTopbar::kLogoSide;
    painter.drawRoundedRect(QRectF(left, middle - logo / 2, logo, logo), radius::k8, radius::k8);
    const qreal textLeft = left + logo + space::k10;
    // The two text blocks span 15.5 to 27.5 and 31.5 to 41.5, 4 points apart.
    painter.drawRoundedRect(QRectF(textLeft, middle - 13, 80, 12), radius::k4, radius::k4);
    painter.drawRoundedRect(QRectF(textLeft, middle + 3, 120, 10), radius::k4, radius::k4);
    const qreal avatar = WaitingTopbar::kAvatarSide;
    // The avatar and the pill are placed from the right edge, so they follow the bar's width: at
    // 400 wide the avatar spans 346 to 380.
    painter.drawEllipse(QRectF(right - avatar, middle - avatar / 2, avatar, avatar));
    painter.drawRoundedRect(QRectF(right - avatar - space::k12 - 80, middle - 14, 80, 28), 14, 14);
}

} // namespace oz
