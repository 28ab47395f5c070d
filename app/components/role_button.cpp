#include "components/role_button.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeySequence>
#include <QPainter>

#include <algorithm>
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
        return {32, radius::k8, space::k12, 14, space::k4};
    case ButtonSize::medium:
        return {38, radius::k8, space::k18, 16, space::k8};
    case ButtonSize::large:
        return {48, radius::k12, space::k24, 18, space::k4};
    case ButtonSize::choice:
        return {58, radius::k12, 25, 28, space::k16};
    }
    return {38, radius::k8, space::k18, 16, space::k8};
}

QFont sizeFont(ButtonSize size)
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
    // The large and choice sizes are a page's full-width actions; setFullWidth still decides after.
    setFullWidth(size == ButtonSize::large || size == ButtonSize::choice);
    updateGeometry();
    update();
}

void RoleButton::setKitIcon(std::optional<KitIcon> icon, IconPlace place)
{
    m_icon = std::move(icon);
    m_iconPlace = place;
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

void RoleButton::setLabelFont(std::optional<QFont> font)
{
    m_font = std::move(font);
    updateGeometry();
    update();
}

void RoleButton::setRound(bool round)
{
    m_round = round;
    update();
}

void RoleButton::setColours(std::optional<ButtonColours> colours)
{
    m_colours = colours;
    update();
}

void RoleButton::setDisabledLook(DisabledLook look)
{
    m_disabledLook = look;
    update();
}

QColor RoleButton::pick(const ButtonColours::Pair &pair) const
{
    return m_theme.pick(pair.light, pair.dark);
}

void RoleButton::setIconTurn(qreal turn)
{
    if (turn == m_iconTurn)
        return;
    m_iconTurn = turn;
    update();
}

bool RoleButton::lit() const
{
    return isEnabled() && (hovered() || isDown() || (m_colours && hasFocus()));
}

QColor RoleButton::fillColour() const
{
    const bool enabled = isEnabled();
    const bool pressed = enabled && isDown();
    if (m_colours) {
        const QColor fill = pick(m_colours->fill);
        if (!lit())
            return fill;
        return m_colours->hoverFill ? pick(*m_colours->hoverFill) : fill.darker(108);
    }
    const QColor accent = m_theme(m_accent.value_or(colours::kPrimary));
    switch (m_role) {
    case ButtonRole::primary:
    case ButtonRole::destructive: {
        const QColor base = m_role == ButtonRole::primary ? accent : m_theme(colours::kDanger);
        if (!enabled && m_disabledLook == DisabledLook::translucent)
            return faded(base, 0.4);
        if (!enabled)
            return m_theme(m_disabledLook == DisabledLook::solid ? colours::kBorderStrong : colours::kBorder);
        return pressed ? base.darker(112) : hovered() ? base.lighter(108) : base;
    }
    case ButtonRole::secondary:
        return m_theme(pressed || hovered() ? colours::kBorder : colours::kSurfaceMuted);
    case ButtonRole::outlined:
        return m_theme(pressed || hovered() ? colours::kSurfaceMuted : colours::kSurface);
    case ButtonRole::quiet:
        return pressed || hovered() ? m_theme(colours::kSurfaceMuted) : QColor(Qt::transparent);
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
    if (m_colours) {
        const QColor ink = pick(m_colours->ink);
        return isEnabled() ? ink : faded(ink, 0.5);
    }
    if (!isEnabled()) {
        if (isFilledRole(m_role) && m_disabledLook != DisabledLook::faded)
            return QColor::fromRgba(colours::kOnPrimary);
        // A link has no fill to grey: it fades further than a button's label.
        return m_theme(m_role == ButtonRole::text ? colours::kBorderStrong : colours::kInkFaint);
    }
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
    case ButtonRole::quiet:
        return m_theme(colours::kInkMuted);
    case ButtonRole::tonal:
        return accent;
    case ButtonRole::text:
        return hovered() || isDown() ? accent.darker(115) : accent;
    }
    return m_theme(colours::kInk);
}

// The outline, or an invalid colour for none.
QColor RoleButton::frameColour() const
{
    if (m_colours)
        return m_colours->frame ? pick(*m_colours->frame) : QColor();
    if (m_role == ButtonRole::outlined)
        return m_theme(isEnabled() ? colours::kBorderStrong : colours::kBorder);
    if (m_role == ButtonRole::quiet)
        return m_theme(colours::kBorder);
    return {};
}

QFont RoleButton::labelFont() const
{
    return m_font.value_or(sizeFont(m_size));
}

int RoleButton::iconSide() const
{
    return m_round && text().isEmpty() ? qRound(height() * 0.6) : sizeSpec(m_size).iconSide;
}

int RoleButton::labelWidth() const
{
    // The laid-out width, whole points up: what the label takes when drawn, never cut.
    return text().isEmpty() ? 0 : QFontMetrics(labelFont()).size(Qt::TextSingleLine, text()).width();
}

int RoleButton::contentWidth() const
{
    return labelWidth() + (m_icon ? iconSide() + (text().isEmpty() ? 0 : sizeSpec(m_size).iconGap) : 0);
}

QSize RoleButton::sizeHint() const
{
    const int height = m_role == ButtonRole::text ? QFontMetrics(labelFont()).lineSpacing() + 2 * space::k4
                                                  : sizeSpec(m_size).height;
    return {contentWidth() + 2 * horizontalPadding(m_role, m_size), height};
}

// A narrow row may take a button's padding down to 8 points a side; the label is never cut.
QSize RoleButton::minimumSizeHint() const
{
    return {contentWidth() + 2 * std::min(horizontalPadding(m_role, m_size), int(space::k8)), sizeHint().height()};
}

void RoleButton::changeEvent(QEvent *event)
{
    // The hand promises a click; a disabled button shows the plain pointer.
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QAbstractButton::changeEvent(event);
}

void RoleButton::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    m_keyboardFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void RoleButton::focusOutEvent(QFocusEvent *event)
{
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}

void RoleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SizeSpec spec = sizeSpec(m_size);
    const QColor outline = frameColour();
    // A framed button strokes its outline on whole pixels; a filled one fills to its edges.
    const QRectF frame = outline.isValid() ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
    const qreal corner = m_round ? frame.height() / 2 : spec.radius;

    // Only the filled roles ease their fill: a hover on a plain row action should not lag.
    const QColor fill = isFilledRole(m_role) ? m_fill.follow(fillColour()) : fillColour();
    painter.setPen(outline.isValid() ? QPen(outline, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(frame, corner, corner);

    if (hasFocus() && m_keyboardFocus && !m_colours) {
        const QColor ring = m_role == ButtonRole::destructive ? m_theme(colours::kDanger)
                                                               : m_theme(m_accent.value_or(colours::kPrimary));
        const QRectF inside = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setPen(QPen(faded(ring, 0.35), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(inside, corner - 1, corner - 1);
    }

    const QColor ink = inkColour();
    const int padding = horizontalPadding(m_role, m_size);
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(ink);
    if (!m_icon) {
        const QRect room = rect().adjusted(padding, 0, -padding, 0);
        painter.drawText(room, Qt::AlignCenter, metrics.elidedText(text(), Qt::ElideRight, room.width()));
        return;
    }
    // With an icon, on whole points as the platform's buttons place theirs. A choice starts at
    // its padding inside the frame's line.
    const bool leftAligned = m_size == ButtonSize::choice;
    const int side = iconSide();
    int x = leftAligned ? padding + (outline.isValid() ? 1 : 0) : (width() - contentWidth()) / 2;
    const auto paintIcon = [&](int left) {
        const QRectF box(left, (height() - side) / 2.0, side, side);
        painter.save();
        painter.translate(box.center());
        painter.rotate(m_iconTurn * 360);
        painter.translate(-box.center());
        paintKitIcon(painter, *m_icon, box, ink);
        painter.restore();
    };
    if (m_iconPlace == IconPlace::leading) {
        paintIcon(x);
        x += side + (text().isEmpty() ? 0 : spec.iconGap);
    }
    const int trailing = m_iconPlace == IconPlace::trailing ? spec.iconGap + side : 0;
    const int room = width() - x - trailing - (leftAligned ? padding : 0);
    const int shownWidth = std::min(labelWidth(), room);
    painter.drawText(QRect(x, 0, shownWidth, height()), Qt::AlignVCenter | Qt::AlignLeft,
                     metrics.elidedText(text(), Qt::ElideRight, room));
    if (trailing)
        paintIcon(x + shownWidth + spec.iconGap);
}

} // namespace oz
