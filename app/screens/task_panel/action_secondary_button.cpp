#include "screens/task_panel/action_secondary_button.h"

#include "components/delayed_tool_tip.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

#include <chrono>
#include <cmath>

namespace oz {
namespace {

constexpr int kSecondaryIcon = 16;
constexpr int kSecondaryPadding = space::k12;
constexpr int kSecondaryGap = space::k6;

QFont secondaryLabelFont()
{
    return AppFonts::ui(12.5, 700);
}

} // namespace

ActionSecondaryButton::ActionSecondaryButton(const QString &objectName, PanelIcon icon, const QString &tooltip, ScreenTheme theme,
                                             QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
    , m_icon(icon)
    , m_fill(this, std::chrono::milliseconds(120))
    , m_tip(new DelayedToolTip(this, std::chrono::milliseconds(400)))
    , m_hover(this)
{
    setObjectName(objectName);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void ActionSecondaryButton::setLabel(std::optional<QString> label)
{
    if (label == m_label)
        return;
    m_label = std::move(label);
    setText(m_label.value_or(QString()));
    if (m_label)
        setAccessibleName(*m_label);
    else
        setAccessibleName(toolTip());
    updateGeometry();
    update();
}

void ActionSecondaryButton::setActive(bool enabled)
{
    setEnabled(enabled);
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QSize ActionSecondaryButton::sizeHint() const
{
    if (!m_label)
        return {kHeight, kHeight};
    // The label's advance rounded up, measured on this widget as the painter will: a rounded-down
    // whole-pixel advance left it a fraction short, and it was drawn elided.
    const qreal label = QFontMetricsF(secondaryLabelFont(), this).horizontalAdvance(*m_label);
    return {2 * kSecondaryPadding + kSecondaryIcon + kSecondaryGap + int(std::ceil(label)), kHeight};
}

void ActionSecondaryButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = isEnabled() && (m_hover.isOn() || isDown());
    painter.setPen(QPen(m_theme(lit ? colours::kBorderStrong : colours::kBorder), 1));
    painter.setBrush(m_fill.follow(m_theme(lit ? colours::kPage : colours::kSurface)));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k8, radius::k8);
    const QColor ink = !isEnabled() ? m_theme(colours::kInkFaint) : m_theme(lit ? colours::kInk : colours::kInkMuted);
    if (!m_label) {
        paintPanelIcon(painter, m_icon, QRectF((width() - kSecondaryIcon) / 2.0, (height() - kSecondaryIcon) / 2.0, kSecondaryIcon, kSecondaryIcon), ink);
        return;
    }
    paintPanelIcon(painter, m_icon, QRectF(kSecondaryPadding, (height() - kSecondaryIcon) / 2.0, kSecondaryIcon, kSecondaryIcon), ink);
    painter.setFont(secondaryLabelFont());
    painter.setPen(ink);
    const int left = kSecondaryPadding + kSecondaryIcon + kSecondaryGap;
    painter.drawText(QRect(left, 0, width() - left - kSecondaryPadding + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(*m_label, Qt::ElideRight, width() - left - kSecondaryPadding));
}

} // namespace oz
