#include "screens/task_panel/card_footer_action.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <chrono>

namespace oz {
namespace {

constexpr std::chrono::milliseconds kFooterActionFade{140};
constexpr int kFooterActionIcon = 16;

QFont footerActionFont()
{
    return AppFonts::ui(12.5, 600);
}

} // namespace

CardFooterAction::CardFooterAction(PanelIcon icon, const QString &label, qreal cornerRadius, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_radius(cornerRadius)
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_ground(this, kFooterActionFade)
    , m_ink(this, kFooterActionFade)
{
    setObjectName(QStringLiteral("cardFooterAction"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    setLabel(label);
}

void CardFooterAction::setLabel(const QString &label)
{
    setText(label);
    setAccessibleName(label);
    update();
}

QSize CardFooterAction::sizeHint() const
{
    return {kFooterActionIcon + space::k8 + QFontMetrics(footerActionFont()).horizontalAdvance(text()) + 2 * space::k16, kHeight};
}

void CardFooterAction::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = m_hover.isOn() || isDown();
    const QColor ground = m_ground.follow(lit ? m_theme(colours::kPage) : m_theme(colours::kSurface));
    const QColor ink = m_ink.follow(lit ? m_theme(colours::kPrimary) : m_theme(colours::kInkMuted));
    // Rounded below only: the card's body lies above.
    QPainterPath strip;
    strip.addRoundedRect(QRectF(rect()).adjusted(0, -m_radius, 0, 0), m_radius, m_radius);
    painter.setClipRect(rect());
    painter.fillPath(strip, ground);

    painter.setFont(footerActionFont());
    const int labelWidth = painter.fontMetrics().horizontalAdvance(text());
    const qreal left = (width() - (kFooterActionIcon + space::k8 + labelWidth)) / 2.0;
    paintPanelIcon(painter, m_icon, QRectF(left, (height() - kFooterActionIcon) / 2.0, kFooterActionIcon, kFooterActionIcon), ink);
    painter.setPen(ink);
    painter.drawText(QRectF(left + kFooterActionIcon + space::k8, 0, labelWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace oz
