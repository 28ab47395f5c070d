#include "accounting/src/ui/kit/ac_button.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/progress_ring.h"

#include <QGraphicsDropShadowEffect>
#include <QKeySequence>
#include <QPainter>
#include <QVariantAnimation>

#include <chrono>

namespace oz::accounting {
namespace {

constexpr std::chrono::milliseconds kButtonMotion(120);
constexpr int kButtonRadius = 8;
constexpr int kSpinnerSide = 13;
constexpr int kCaretSide = 16;
constexpr int kCaretGap = 4;

struct ButtonMetrics {
    int height;
    int padding;
    int iconSide;
    int iconGap;
    qreal labelSize;
};

ButtonMetrics metricsOf(bool compact)
{
    return compact ? ButtonMetrics{28, 10, 14, 5, 12} : ButtonMetrics{34, 14, 15, 7, 13};
}

QFont labelFontOf(AcButtonKind kind, bool compact)
{
    return acFont(metricsOf(compact).labelSize, kind == AcButtonKind::primary ? 700 : 600);
}

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(alpha);
    return color;
}

AcShadow mixedShadow(const AcShadow &from, const AcShadow &to, qreal amount)
{
    return {mixedColour(from.color, to.color, amount), from.blur + (to.blur - from.blur) * amount,
            from.offset + (to.offset - from.offset) * amount};
}

} // namespace

AcButtonLook acButtonLook(AcButtonKind kind, bool enabled, bool busy, bool hovered)
{
    const bool lit = enabled && hovered;
    AcButtonLook look;
    look.opacity = enabled || busy ? 1.0 : 0.45;
    switch (kind) {
    case AcButtonKind::primary:
        look.background = lit ? AcColors::blueHover() : AcColors::blue();
        look.foreground = Qt::white;
        look.border = look.background;
        if (enabled)
            look.shadow = AcShadow{withAlpha(AcColors::blue(), lit ? 0.28 : 0.16), lit ? 8.0 : 4.0, {0, 1.5}};
        break;
    case AcButtonKind::secondary:
        look.background = lit ? AcColors::slate50() : AcColors::surface();
        look.foreground = AcColors::ink3();
        look.border = lit ? AcColors::lineStrong() : AcColors::line();
        // Faint, and kept when disabled: the button still stands on the page.
        look.shadow = AcShadow{QColor::fromRgba(0x0A0F172A), 2, {0, 1}};
        break;
    case AcButtonKind::danger:
        look.background = lit ? AcColors::red50() : AcColors::surface();
        look.foreground = AcColors::red700();
        look.border = lit ? AcColors::red() : AcColors::dangerLine();
        break;
    case AcButtonKind::ghost:
        look.background = lit ? AcColors::blue50() : QColor(Qt::transparent);
        look.foreground = AcColors::blue();
        look.border = Qt::transparent;
        break;
    }
    look.iconColor = kind == AcButtonKind::secondary ? AcColors::slate500() : look.foreground;
    return look;
}

AcButton::AcButton(const QString &label, AcButtonKind kind, std::function<void()> onPressed, QWidget *parent)
    : QAbstractButton(parent)
    , m_kind(kind)
    , m_onPressed(std::move(onPressed))
    , m_spinner(new ProgressRing([this] { return look().foreground; }, 1.8, kSpinnerSide, this))
    , m_shadowEffect(new QGraphicsDropShadowEffect(this))
    , m_shadowMotion(new QVariantAnimation(this))
    , m_background(this, kButtonMotion)
    , m_border(this, kButtonMotion)
{
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setLabel(label);
    m_spinner->resize(kSpinnerSide, kSpinnerSide);
    m_spinner->hide();
    setGraphicsEffect(m_shadowEffect);
    m_shadowMotion->setDuration(int(kButtonMotion.count()));
    m_shadowMotion->setStartValue(0.0);
    m_shadowMotion->setEndValue(1.0);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (isActive())
            m_onPressed();
    });
    refresh();
}

void AcButton::setLabel(const QString &label)
{
    setText(label);
    // QAbstractButton turns an "&" into a shortcut: a label is shown as it stands.
    setShortcut(QKeySequence());
    setAccessibleName(label);
    updateGeometry();
    placeSpinner();
    update();
}

void AcButton::setKind(AcButtonKind kind)
{
    m_kind = kind;
    updateGeometry();
    refresh();
}

void AcButton::setOnPressed(std::function<void()> onPressed)
{
    m_onPressed = std::move(onPressed);
    refresh();
}

void AcButton::setBusy(bool busy)
{
    m_busy = busy;
    updateGeometry();
    refresh();
}

void AcButton::setCompact(bool compact)
{
    m_compact = compact;
    updateGeometry();
    update();
}

void AcButton::setIconKind(std::optional<AcIcon> icon)
{
    m_icon = icon;
    updateGeometry();
    update();
}

void AcButton::setCaret(bool caret)
{
    m_caret = caret;
    updateGeometry();
    update();
}

AcButtonLook AcButton::look() const
{
    return acButtonLook(m_kind, isActive(), m_busy, m_hovered);
}

void AcButton::refresh()
{
    const bool active = isActive();
    setEnabled(active);
    setFocusPolicy(active ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_spinner->setVisible(m_busy);
    placeSpinner();
    followShadow(look().shadow);
    update();
}

void AcButton::followShadow(const std::optional<AcShadow> &target)
{
    // A shadow that comes or goes fades from or to its own colour at no opacity.
    const AcShadow from = m_shownShadow;
    const AcShadow to = target.value_or(AcShadow{withAlpha(from.color, 0), from.blur, from.offset});
    m_shadowMotion->stop();
    m_shadowMotion->disconnect(this);
    connect(m_shadowMotion, &QVariantAnimation::valueChanged, this, [this, from, to](const QVariant &amount) {
        m_shownShadow = mixedShadow(from, to, amount.toReal());
        m_shadowEffect->setColor(m_shownShadow.color);
        m_shadowEffect->setBlurRadius(m_shownShadow.blur);
        m_shadowEffect->setOffset(m_shownShadow.offset);
    });
    m_shadowEffect->setEnabled(target.has_value() || from.color.alpha() > 0);
    if (isVisible()) {
        m_shadowMotion->start();
    } else {
        m_shownShadow = to;
        m_shadowEffect->setColor(to.color);
        m_shadowEffect->setBlurRadius(to.blur);
        m_shadowEffect->setOffset(to.offset);
    }
}

QSize AcButton::sizeHint() const
{
    const ButtonMetrics metrics = metricsOf(m_compact);
    int width = 2 * metrics.padding + acTextWidth(labelFontOf(m_kind, m_compact), text());
    if (m_busy)
        width += kSpinnerSide + metrics.iconGap;
    else if (m_icon)
        width += metrics.iconSide + metrics.iconGap;
    if (m_caret)
        width += kCaretGap + kCaretSide;
    return {width, metrics.height};
}

QSize AcButton::minimumSizeHint() const
{
    return sizeHint();
}

void AcButton::paintEvent(QPaintEvent *)
{
    const AcButtonLook now = look();
    const ButtonMetrics metrics = metricsOf(m_compact);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(now.opacity);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_border.follow(now.border), 1));
    painter.setBrush(m_background.follow(now.background));
    painter.drawRoundedRect(frame, kButtonRadius, kButtonRadius);
    if (hasFocus()) {
        painter.setPen(QPen(withAlpha(AcColors::blue(), 0.45), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), kButtonRadius - 1, kButtonRadius - 1);
    }

    qreal x = contentLeft();
    if (m_busy) {
        x += kSpinnerSide + metrics.iconGap;
    } else if (m_icon) {
        paintAcIcon(painter, *m_icon, QRectF(x, (height() - metrics.iconSide) / 2.0, metrics.iconSide, metrics.iconSide),
                    now.iconColor);
        x += metrics.iconSide + metrics.iconGap;
    }
    painter.setFont(labelFontOf(m_kind, m_compact));
    painter.setPen(now.foreground);
    const qreal caretRoom = m_caret ? kCaretGap + kCaretSide : 0;
    const QString shown = acElided(painter.font(), text(), width() - x - metrics.padding - caretRoom);
    const qreal labelWidth = painter.fontMetrics().horizontalAdvance(shown);
    painter.drawText(QRectF(x, 0, labelWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, shown);
    if (m_caret)
        paintAcIcon(painter, AcIcon::chevronDown, QRectF(x + labelWidth + kCaretGap, (height() - kCaretSide) / 2.0, kCaretSide, kCaretSide),
                    now.iconColor);
}

void AcButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_hovered = true;
    refresh();
}

void AcButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    refresh();
}

void AcButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    placeSpinner();
}

void AcButton::placeSpinner()
{
    m_spinner->move(int(contentLeft()), (height() - kSpinnerSide) / 2);
}

qreal AcButton::contentLeft() const
{
    const int padding = metricsOf(m_compact).padding;
    return (width() - (sizeHint().width() - 2 * padding)) / 2.0;
}

} // namespace oz::accounting
