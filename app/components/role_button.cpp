/*
 * Sizes, colours and paints a push button, either in the application's own look, chosen by role,
 * or through the functions of a ButtonStyle. look() and metrics() make that choice, and painting,
 * size hints and the spinner read their answers. The widths of the label and of what stands beside
 * it are worked out in small helpers shared by the hints and the painting, so the two agree.
 * Setters that change the content's extent go through relayout(), while colour setters only
 * repaint. Being busy disables the button and puts a spinner in the leading icon's room.
 */
#include "components/role_button.h"

#include "components/progress_ring.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeySequence>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <chrono>

namespace oz {
namespace {

constexpr std::chrono::milliseconds kKitMotion(140);
constexpr int kCaretSide = 16;
constexpr int kCaretGap = space::k4;
constexpr qreal kDimmedOpacity = 0.45;
constexpr qreal kKitSpinnerStroke = 1.8;

// Medium leaves the switch for the last return, so a value outside the enum would get medium's
// metrics too.
ButtonMetrics kitMetrics(ButtonSize size)
{
    switch (size) {
    case ButtonSize::small:
        return {32, radius::k8, space::k12, 14, space::k4, type::buttonSmall()};
    case ButtonSize::medium:
        break;
    case ButtonSize::large:
        return {48, radius::k12, space::k24, 18, space::k4, type::button()};
    case ButtonSize::choice:
        return {58, radius::k12, 25, 28, space::k16, AppFonts::ui(15, 600)};
    }
    return {38, radius::k8, space::k18, 16, space::k8, type::buttonSmall()};
}

bool isFilledRole(ButtonRole role)
{
    return role == ButtonRole::primary || role == ButtonRole::destructive;
}

} // namespace

// With a spinner side of 0, a busy button makes no extra room at its front: leadSide() then gives
// just the leading icon's side, or 0 without one.
ButtonStyle idleStyle(ButtonMetrics (*metrics)(ButtonRole, ButtonSize), ButtonLook (*look)(ButtonRole, ButtonStyle::State),
                      QColor (*focusRing)(), std::chrono::milliseconds motion)
{
    return {.metrics = metrics, .look = look, .focusRing = focusRing, .spinnerSide = 0, .spinnerStroke = 0, .motion = motion};
}

ButtonStyle instantIconStyle(ButtonMetrics (*metrics)(ButtonRole, ButtonSize), ButtonLook (*look)(ButtonRole, ButtonStyle::State))
{
    return idleStyle(metrics, look, [] { return QColor(Qt::transparent); }, std::chrono::milliseconds(0));
}

RoleButton::RoleButton(const QString &objectName, const QString &label, ButtonRole role, ScreenTheme theme,
                       QWidget *parent)
    : QAbstractButton(parent)
    , m_role(role)
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_fill(this, kKitMotion)
    , m_frame(this, kKitMotion)
    , m_shadow(this, kKitMotion)
{
    // A new button is enabled even before it has an action; it is setOnPressed with an empty
    // function that disables it.
    setObjectName(objectName);
    setLabel(label);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the button when the pointer enters or leaves, which the hover colours need.
    setAttribute(Qt::WA_Hover);
    setFullWidth(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // A copy: the action may close the page that owns this button.
        if (const std::function<void()> action = m_onPressed)
            action();
    });
}

void RoleButton::setLabel(const QString &label)
{
    setText(label);
    // QAbstractButton turns an "&" into a shortcut: a label is shown and never a mnemonic.
    setShortcut(QKeySequence());
    setAccessibleName(label);
    relayout();
}

void RoleButton::setRole(ButtonRole role)
{
    m_role = role;
    followShadow();
    relayout();
}

void RoleButton::setButtonSize(ButtonSize size)
{
    m_size = size;
    // The large and choice sizes are a page's full-width actions; setFullWidth still decides after.
    setFullWidth(size == ButtonSize::large || size == ButtonSize::choice);
    relayout();
}

void RoleButton::setKitIcon(std::optional<KitIcon> icon, IconPlace place)
{
    m_icon = std::move(icon);
    m_iconPlace = place;
    relayout();
}

void RoleButton::setIconSide(std::optional<int> side)
{
    m_iconSide = side;
    relayout();
}

void RoleButton::setCaret(bool caret)
{
    m_caret = caret;
    relayout();
}

void RoleButton::setOnPressed(std::function<void()> onPressed)
{
    m_onPressed = std::move(onPressed);
    // An empty function means there is nothing to press, so the button is disabled. While busy it
    // has to stay disabled whatever the action, so the answer is only kept for setBusy(false) to
    // apply.
    const bool offered = bool(m_onPressed);
    if (m_busy)
        m_enabledWhenIdle = offered;
    else
        setEnabled(offered);
}

void RoleButton::setBusy(bool busy)
{
    // A second setBusy(true) must stop here: the button is already disabled by the first, and
    // reading isEnabled() again would store false and leave it disabled once idle.
    if (busy == m_busy)
        return;
    if (busy) {
        m_enabledWhenIdle = isEnabled();
        // The spinner is made at the first busy state and kept for later ones. It asks look() for
        // the ink at each of its paints, so it follows changes of role, accent or style without
        // being told.
        if (!m_spinner) {
            const int side = spinnerSide();
            m_spinner = new ProgressRing([this] { return look().ink; }, m_style ? m_style->spinnerStroke : kKitSpinnerStroke,
                                         side, this);
            m_spinner->resize(side, side);
        }
    }
    // Set before the enabled state changes, so that the look read on that change is the busy one.
    m_busy = busy;
    setEnabled(busy ? false : m_enabledWhenIdle);
    m_spinner->setVisible(busy);
    // Repeated here although changeEvent does the same: a button that was already disabled gets no
    // EnabledChange when it turns busy, yet its cursor and shadow may differ between the two
    // states.
    setCursor(cursorShape());
    followShadow();
    relayout();
}

void RoleButton::setStyle(const ButtonStyle *style)
{
    // Only the pointer is kept, so the style must live as long as the button uses it. Null goes
    // back to the application's look and its motion.
    m_style = style;
    const std::chrono::milliseconds motion = style ? style->motion : kKitMotion;
    m_fill.setDuration(motion);
    m_frame.setDuration(motion);
    m_shadow.setDuration(motion);
    setCursor(cursorShape());
    followShadow();
    relayout();
}

void RoleButton::relayout()
{
    // The layout is told that the size hints may have changed. The spinner is moved by hand
    // because a button that keeps its size gets no resizeEvent.
    updateGeometry();
    placeSpinner();
    update();
}

void RoleButton::setAccent(QRgb accent)
{
    m_accent = accent;
    update();
}

void RoleButton::setFullWidth(bool fullWidth)
{
    // Only the width can stretch; the height stays at the hint in both cases.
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
    // These replace the role's colours in kitFill, kitInk and kitFrame. A style's look function is
    // not handed them.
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
    // The turn is in whole turns, so 0.25 draws the icon rotated by 90 degrees clockwise. An
    // unchanged value asks for no repaint.
    if (turn == m_iconTurn)
        return;
    m_iconTurn = turn;
    update();
}

bool RoleButton::lit() const
{
    // Focus lights only a button with its own colours, because paintEvent draws no focus ring for
    // such a button and the hover colours have to show it.
    return isEnabled() && (hovered() || isDown() || (m_colours && hasFocus()));
}

bool RoleButton::greyed() const
{
    // A busy button is disabled but keeps its normal colours. The dimmed look is left out because
    // it fades the whole button through the opacity in look() and needs no grey colours.
    return !isEnabled() && !m_busy && m_disabledLook != DisabledLook::dimmed;
}

ButtonLook RoleButton::look() const
{
    ButtonLook now;
    if (m_style) {
        // A style sees a press only while the button is enabled, and focus only when the keyboard
        // brought it, so a click does not bring up its focused look.
        now = m_style->look(m_role, {.enabled = isEnabled(),
                                     .busy = m_busy,
                                     .hovered = hovered(),
                                     .pressed = isEnabled() && isDown(),
                                     .focused = hasFocus() && m_keyboardFocus,
                                     .theme = m_theme,
                                     .accent = m_accent});
    } else {
        now.fill = kitFill();
        now.ink = kitInk();
        now.iconInk = now.ink;
        now.frame = kitFrame();
    }
    // Set after both branches, so it also replaces an opacity that a style's look function
    // returned.
    now.opacity = !isEnabled() && !m_busy && m_disabledLook == DisabledLook::dimmed ? kDimmedOpacity : 1.0;
    return now;
}

QColor RoleButton::kitFill() const
{
    const bool pressed = isEnabled() && isDown();
    if (m_colours) {
        const QColor fill = pick(m_colours->fill);
        // Own colours are not greyed in the fill: a disabled button is never lit and shows its
        // plain fill, and only kitInk fades. Without a hover fill, darker(108) divides the
        // colour's brightness by 1.08, so 216 becomes 200.
        if (!lit())
            return fill;
        return m_colours->hoverFill ? pick(*m_colours->hoverFill) : fill.darker(108);
    }
    const QColor accent = m_theme(m_accent.value_or(colours::kPrimary));
    switch (m_role) {
    case ButtonRole::primary:
    case ButtonRole::destructive: {
        const QColor base = m_role == ButtonRole::primary ? accent : m_theme(colours::kDanger);
        // Of the greyed looks, translucent keeps the role's hue at 0.4, while solid and faded swap
        // it for a stronger or a lighter border grey.
        if (greyed() && m_disabledLook == DisabledLook::translucent)
            return faded(base, 0.4);
        if (greyed())
            return m_theme(m_disabledLook == DisabledLook::solid ? colours::kBorderStrong : colours::kBorder);
        // Pressed is tested before hovered, since the pointer is normally over a button while it
        // is pressed.
        return pressed ? base.darker(112) : hovered() ? base.lighter(108) : base;
    }
    case ButtonRole::secondary:
        return m_theme(pressed || hovered() ? colours::kBorder : colours::kSurfaceMuted);
    case ButtonRole::outlined:
        return m_theme(pressed || hovered() ? colours::kSurfaceMuted : colours::kSurface);
    case ButtonRole::quiet:
        return pressed || hovered() ? m_theme(colours::kSurfaceMuted) : QColor(Qt::transparent);
    case ButtonRole::tonal:
        // Without an accent the two primary tints of the theme are used; with one the tint is made
        // from the accent itself, at 0.12 and at 0.2 under the pointer.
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

QColor RoleButton::kitInk() const
{
    if (m_colours) {
        const QColor ink = pick(lit() && m_colours->hoverInk ? *m_colours->hoverInk : m_colours->ink);
        return greyed() ? faded(ink, 0.5) : ink;
    }
    if (greyed()) {
        // A greyed filled button keeps its white label, except in the faded look, whose pale fill
        // gets the faint ink below.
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
        // The text role's fill is transparent in each state, so the darker ink is its only answer
        // to the pointer.
        return hovered() || isDown() ? accent.darker(115) : accent;
    }
    return m_theme(colours::kInk);
}

// The outline, or an invalid colour for none.
QColor RoleButton::kitFrame() const
{
    // Own colours without a frame mean no outline, even for the outlined and quiet roles.
    if (m_colours)
        return m_colours->frame ? pick(*m_colours->frame) : QColor();
    if (m_role == ButtonRole::outlined)
        return m_theme(greyed() ? colours::kBorder : colours::kBorderStrong);
    if (m_role == ButtonRole::quiet)
        return m_theme(colours::kBorder);
    return {};
}

ButtonMetrics RoleButton::metrics() const
{
    return m_style ? m_style->metrics(m_role, m_size) : kitMetrics(m_size);
}

QFont RoleButton::labelFont() const
{
    return m_font.value_or(metrics().font);
}

// A text button of the application's look hugs its label; every other role, and every role of
// a style, keeps its size's padding.
int RoleButton::padding() const
{
    return m_role == ButtonRole::text && !m_style ? space::k2 : metrics().padding;
}

int RoleButton::iconSide() const
{
    if (m_iconSide)
        return *m_iconSide;
    // An icon alone in a round button grows with it: at a height of 40 it is 24 points. A side
    // given through setIconSide wins over this.
    return m_round && text().isEmpty() ? qRound(height() * 0.6) : metrics().iconSide;
}

int RoleButton::spinnerSide() const
{
    return m_style ? m_style->spinnerSide : iconSide();
}

int RoleButton::leadSide() const
{
    const int icon = m_icon && m_iconPlace == IconPlace::leading ? iconSide() : 0;
    // The larger of the two sides is kept, so a spinner smaller than the leading icon does not
    // make the button shrink and shift its label.
    return m_busy ? std::max(spinnerSide(), icon) : icon;
}

int RoleButton::trailSide() const
{
    // The trailing icon gives way while busy. In the application's look the spinner has the same
    // side, so the room moves to the front and the total width stays the same.
    return !m_busy && m_icon && m_iconPlace == IconPlace::trailing ? iconSide() : 0;
}

int RoleButton::labelWidth() const
{
    if (text().isEmpty())
        return 0;
    // The laid-out width, whole points up: what the label takes when drawn, never cut. A style
    // measures as its module's own labels do, on fractional advances.
    if (m_style)
        return qCeil(QFontMetricsF(labelFont()).horizontalAdvance(text()));
    return QFontMetrics(labelFont()).size(Qt::TextSingleLine, text()).width();
}

int RoleButton::leastPadding() const
{
    // A padding already below 8 points, such as a text button's, is kept as it is.
    return m_style ? padding() : std::min(padding(), int(space::k8));
}

QString RoleButton::shownLabel() const
{
    // The label may use the padding down to its least before it is cut. In a width of 100 with 8
    // points a side and 24 beside the label, 60 are left, so a label of 70 is elided. The lower
    // bound of 0 covers a button narrower than its padding and icons.
    const int room = width() - 2 * leastPadding() - besideLabelWidth();
    if (labelWidth() <= room)
        return text();
    return QFontMetrics(labelFont()).elidedText(text(), Qt::ElideRight, std::max(0, room));
}

int RoleButton::shownLabelWidth() const
{
    const QString shown = shownLabel();
    return shown == text() ? labelWidth() : QFontMetrics(labelFont()).horizontalAdvance(shown);
}

int RoleButton::besideLabelWidth() const
{
    // Without a label the gap is dropped, so an icon alone sits in the middle. A medium button
    // with a label, a leading icon and a caret has 16 + 8 + 4 + 16 = 44 points here.
    const int gap = text().isEmpty() ? 0 : metrics().iconGap;
    int width = 0;
    if (const int lead = leadSide())
        width += lead + gap;
    if (const int trail = trailSide())
        width += trail + gap;
    if (m_caret)
        width += kCaretGap + kCaretSide;
    return width;
}

int RoleButton::contentWidth() const
{
    return labelWidth() + besideLabelWidth();
}

// A choice starts at its padding inside the frame's line; every other size centres its content,
// with its label as drawn.
int RoleButton::contentLeft() const
{
    if (m_size == ButtonSize::choice)
        return padding() + (look().frame.isValid() ? 1 : 0);
    // The group of icon, label and caret is centred as one: in a width of 120, a label of 60 with
    // 24 beside it starts at 18.
    return (width() - shownLabelWidth() - besideLabelWidth()) / 2;
}

QRectF RoleButton::body() const
{
    // A style can draw its body smaller than the widget. The icons and the label are still placed
    // by the whole widget, not by this inset.
    return m_style ? QRectF(rect()) - m_style->bodyInset : QRectF(rect());
}

Qt::CursorShape RoleButton::cursorShape() const
{
    // The hand promises a click.
    if (isEnabled())
        return Qt::PointingHandCursor;
    if (!m_style)
        return Qt::ArrowCursor;
    return m_busy ? m_style->busyCursor : m_style->disabledCursor;
}

// In the middle of the leading icon's room, which it takes while busy.
void RoleButton::placeSpinner()
{
    // There is no spinner before the first busy state. One smaller than its room is centred in it:
    // 16 points in a room of 28 start 6 points in.
    if (m_spinner)
        m_spinner->move(contentLeft() + (leadSide() - m_spinner->width()) / 2, (height() - m_spinner->height()) / 2);
}

void RoleButton::followShadow()
{
    // Shadows belong to styles alone. The shadow in look() can depend on the state, so the
    // handlers for enabling, entering and leaving each hand over the target again.
    if (m_style)
        m_shadow.follow(look().shadow);
}

QSize RoleButton::sizeHint() const
{
    // A text button's height follows its font instead of its size: a line spacing of 20 gives 28
    // points.
    const int height = m_role == ButtonRole::text && !m_style ? QFontMetrics(labelFont()).lineSpacing() + 2 * space::k4
                                                  : metrics().height;
    return {contentWidth() + 2 * padding(), height};
}

// A narrow row may take a button's padding down to 8 points a side; the label is never cut. A
// style's button keeps its padding.
QSize RoleButton::minimumSizeHint() const
{
    if (m_style)
        return sizeHint();
    return {contentWidth() + 2 * leastPadding(), sizeHint().height()};
}

void RoleButton::changeEvent(QEvent *event)
{
    // A disabled or busy button shows the plain pointer, or its style's.
    if (event->type() == QEvent::EnabledChange) {
        setCursor(cursorShape());
        followShadow();
    }
    QAbstractButton::changeEvent(event);
}

void RoleButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    followShadow();
}

void RoleButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    followShadow();
}

void RoleButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    // The content is centred, so a new width or height moves the spinner's place as well.
    placeSpinner();
}

void RoleButton::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // Only focus that came by Tab, Shift+Tab or a shortcut shows a ring; a click gives focus
    // without one. The flag is set before the base handler runs, so a repaint asked for there
    // already finds it.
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
    const ButtonLook now = look();
    const ButtonMetrics spec = metrics();
    painter.setOpacity(now.opacity);
    // A style eases its frame as its fill; the application's look changes its frames at once.
    const QColor outline = m_style && now.frame.isValid() ? m_frame.follow(now.frame) : now.frame;
    // A framed button strokes its outline on whole pixels; a filled one fills to its edges.
    const QRectF frame = outline.isValid() ? body().adjusted(0.5, 0.5, -0.5, -0.5) : body();
    // A round button takes half the height of the frame as drawn: 38 points with an outline leave
    // 37, so the corner is 18.5.
    const qreal corner = m_round ? frame.height() / 2 : spec.radius;

    // Only the filled roles of the application's look ease their fill: a hover on a plain row
    // action should not lag.
    const QColor fill = m_style || isFilledRole(m_role) ? m_fill.follow(now.fill) : now.fill;
    // The shadow takes its colour from the eased fill, not from the target, so both change
    // together.
    if (now.fillShadow)
        paintSoftShadow(painter, frame, corner, {faded(fill, now.fillShadow->opacity), now.fillShadow->offset, now.fillShadow->blur, 0});
    painter.setPen(outline.isValid() ? QPen(outline, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(frame, corner, corner);

    if (hasFocus() && m_keyboardFocus && !m_colours) {
        painter.setBrush(Qt::NoBrush);
        if (m_style) {
            // Drawn one point inside the frame, the 2 point line covers the frame's outermost two
            // points and does not spill over it.
            painter.setPen(QPen(m_style->focusRing(), 2));
            painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), corner - 1, corner - 1);
        } else {
            const QColor ring = m_role == ButtonRole::destructive ? m_theme(colours::kDanger)
                                                                   : m_theme(m_accent.value_or(colours::kPrimary));
            // The 3 point line is inset by half its width, so it ends exactly at the widget's
            // edge, where painting would be clipped.
            painter.setPen(QPen(faded(ring, 0.35), 3));
            painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), corner - 1, corner - 1);
        }
    }

    const int sidePadding = padding();
    const QFont font = labelFont();
    const QFontMetrics fontMetrics(font);
    painter.setFont(font);
    painter.setPen(now.ink);
    const int lead = leadSide();
    const int trail = trailSide();
    // With nothing beside the label, it is simply centred in the button and the placing by x below
    // is not needed.
    if (!lead && !trail && !m_caret) {
        const QRect room = rect().adjusted(sidePadding, 0, -sidePadding, 0);
        painter.drawText(room, Qt::AlignCenter, fontMetrics.elidedText(text(), Qt::ElideRight, room.width()));
        return;
    }
    // With an icon, a spinner or a caret, on whole points as the platform's buttons place theirs.
    const int gap = text().isEmpty() ? 0 : spec.iconGap;
    // The icon turns about its own centre: the origin moves there, rotates and moves back. Save
    // and restore keep the rotation away from what is painted next.
    const auto paintIcon = [&](const KitIcon &icon, int left, int side, qreal turn) {
        const QRectF box(left, (height() - side) / 2.0, side, side);
        painter.save();
        painter.translate(box.center());
        painter.rotate(turn * 360);
        painter.translate(-box.center());
        paintKitIcon(painter, icon, box, now.iconInk);
        painter.restore();
    };
    int x = contentLeft();
    // The room may come from the spinner alone, with no icon set, so the icon is read only while
    // idle. x moves on in both cases, which keeps the label clear of the spinner.
    if (lead) {
        // While busy the spinner, a widget of its own, stands here.
        if (!m_busy)
            paintIcon(*m_icon, x, lead, m_iconTurn);
        x += lead + gap;
    }
    const int after = (trail ? gap + trail : 0) + (m_caret ? kCaretGap + kCaretSide : 0);
    // A choice's label takes the room its left-aligned row leaves; a centred one is cut as it was measured.
    const int room = width() - x - after - sidePadding;
    const QString shown = m_size == ButtonSize::choice ? fontMetrics.elidedText(text(), Qt::ElideRight, room) : shownLabel();
    // A short label takes only its own width, so a trailing icon or caret follows right after the
    // text and not at the far edge.
    const int shownWidth = m_size == ButtonSize::choice ? std::min(labelWidth(), room) : shownLabelWidth();
    painter.drawText(QRect(x, 0, shownWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, shown);
    x += shownWidth;
    if (trail) {
        paintIcon(*m_icon, x + gap, trail, m_iconTurn);
        x += gap + trail;
    }
    // The caret is painted with a turn of 0: setIconTurn rotates the button's icon alone.
    if (m_caret)
        paintIcon(FormIcon::ChevronDown, x + kCaretGap, kCaretSide, 0);
}

} // namespace oz
