#include "components/role_button.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QEvent>
#include <QKeySequence>
#include <QPainter>

#include <chrono>

namespace oz {
namespace {

struct SizeSpec {
    int height;
    int radius;
    int padding; // left and right of the content
    int iconSide;
    int iconGap;
};

SizeSpec sizeSpec(ButtonSize size)
{
    switch (size) {
    case ButtonSize::small:
        return {32, radius::k8, space::k12, 14, space::k6};
    case ButtonSize::medium:
        return {38, radius::k8, space::k18, 16, space::k8};
    case ButtonSize::large:
        return {48, radius::k12, space::k24, 18, space::k8};
    case ButtonSize::choice:
        return {58, radius::k12, 25, 28, space::k12};
    }
    return {38, radius::k8, space::k18, 16, space::k8};
}

QFont labelFont(ButtonSize size)
{
    switch (size) {
    case ButtonSize::small:
    case ButtonSize::medium:
        return type::buttonSmall();
    case ButtonSize::large:
        return type::button();
    case ButtonSize::choice:
        return AppFonts::ui(15, 600);
    }
    return type::buttonSmall();
}

bool isFilledRole(ButtonRole role)
{
    return role == ButtonRole::primary || role == ButtonRole::destructive;
}

// A text button hugs its label; every other role keeps its size's padding.
int horizontalPadding(ButtonRole role, ButtonSize size)
{
    return role == ButtonRole::text ? space::k2 : sizeSpec(size).padding;
}

} // namespace

RoleButton::RoleButton(const QString &objectName, const QString &label, ButtonRole role, ScreenTheme theme,
                       QWidget *parent)
    : QAbstractButton(parent)
    , m_role(role)
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_fill(this, std::chrono::milliseconds(140))
{
    setObjectName(objectName);
    setLabel(label);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFullWidth(false);
}

void RoleButton::setLabel(const QString &label)
{
    setText(label);
    // QAbstractButton turns an "&" into a shortcut: a label is shown and never a mnemonic.
    setShortcut(QKeySequence());
    setAccessibleName(label);
    updateGeometry();
    update();
}

void RoleButton::setRole(ButtonRole role)
{
    m_role = role;
    updateGeometry();
    update();
}

void RoleButton::setButtonSize(ButtonSize size)
{
    m_size = size;
    updateGeometry();
    update();
}

void RoleButton::setKitIcon(std::optional<KitIcon> icon)
{
    m_icon = std::move(icon);
    updateGeometry();
    update();
}

void RoleButton::setAccent(QRgb accent)
{
    m_accent = accent;
    update();
}

void RoleButton::setFullWidth(bool fullWidth)
{
    setSizePolicy(fullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QColor RoleButton::fillColour() const
{
    const bool enabled = isEnabled();
    const bool pressed = enabled && isDown();
    const QColor accent = m_theme(m_accent.value_or(colours::kPrimary));
    switch (m_role) {
    case ButtonRole::primary:
    case ButtonRole::destructive: {
        if (!enabled)
            return m_theme(colours::kBorder);
        const QColor base = m_role == ButtonRole::primary ? accent : m_theme(colours::kDanger);
        return pressed ? base.darker(112) : hovered() ? base.lighter(108) : base;
    }
    case ButtonRole::secondary:
        return m_theme(pressed || hovered() ? colours::kBorder : colours::kSurfaceMuted);
    case ButtonRole::outlined:
        return m_theme(pressed || hovered() ? colours::kSurfaceMuted : colours::kSurface);
    case ButtonRole::tonal:
        if (!m_accent)
            return m_theme(pressed || hovered() ? colours::kPrimaryTint : colours::kPrimarySoft);
        return faded(accent, pressed || hovered() ? 0.2 : 0.12);
    case ButtonRole::ghost:
        return pressed || hovered() ? m_theme(colours::kSurfaceMuted) : QColor(Qt::transparent);
    case ButtonRole::text:
        return Qt::transparent;
    }
    return Qt::transparent;
}

QColor RoleButton::inkColour() const
{
    if (!isEnabled())
        return m_theme(colours::kInkFaint);
    const QColor accent = m_theme(m_accent.value_or(colours::kPrimary));
    switch (m_role) {
    case ButtonRole::primary:
    case ButtonRole::destructive:
        // White on the fill in both looks: the fill is what tone changes.
        return QColor::fromRgba(colours::kOnPrimary);
    case ButtonRole::secondary:
    case ButtonRole::outlined:
    case ButtonRole::ghost:
        return m_theme(colours::kInkSoft);
    case ButtonRole::tonal:
        return accent;
    case ButtonRole::text:
        return hovered() || isDown() ? accent.darker(115) : accent;
    }
    return m_theme(colours::kInk);
}

int RoleButton::contentWidth() const
{
    const SizeSpec spec = sizeSpec(m_size);
    const int label = QFontMetrics(labelFont(m_size)).horizontalAdvance(text());
    return label + (m_icon ? spec.iconSide + (text().isEmpty() ? 0 : spec.iconGap) : 0);
}

QSize RoleButton::sizeHint() const
{
    return {contentWidth() + 2 * horizontalPadding(m_role, m_size), sizeSpec(m_size).height};
}

QSize RoleButton::minimumSizeHint() const
{
    return sizeHint();
}

void RoleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SizeSpec spec = sizeSpec(m_size);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal corner = spec.radius;

    // Only the filled roles ease their fill: a hover on a plain row action should not lag.
    const QColor fill = isFilledRole(m_role) ? m_fill.follow(fillColour()) : fillColour();
    if (m_role == ButtonRole::outlined)
        painter.setPen(QPen(m_theme(isEnabled() ? colours::kBorderStrong : colours::kBorder), 1));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(frame, corner, corner);

    if (hasFocus()) {
        const QColor ring = m_role == ButtonRole::destructive ? m_theme(colours::kDanger)
                                                               : m_theme(m_accent.value_or(colours::kPrimary));
        painter.setPen(QPen(faded(ring, 0.35), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), corner - 1, corner - 1);
    }

    const QColor ink = inkColour();
    const int padding = horizontalPadding(m_role, m_size);
    const bool leftAligned = m_size == ButtonSize::choice;
    qreal x = leftAligned ? padding : (width() - contentWidth()) / 2.0;
    if (m_icon) {
        paintKitIcon(painter, *m_icon, QRectF(x, (height() - spec.iconSide) / 2.0, spec.iconSide, spec.iconSide),
                     ink);
        x += spec.iconSide + spec.iconGap;
    }
    painter.setFont(labelFont(m_size));
    painter.setPen(ink);
    const QFontMetrics metrics(painter.font());
    const QString shown = metrics.elidedText(text(), Qt::ElideRight, int(width() - x - (leftAligned ? padding : 0)));
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, shown);
}

} // namespace oz
