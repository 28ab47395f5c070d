/*
 * Paints the button itself, with m_action deciding its colour, focus and cursor. setAction() asks
 * for a repaint, and paintEvent() then gives m_fill the new target and draws the colour it
 * returns. sizeHint() and paintEvent() measure with the same labelFont(), so the two must change
 * together.
 */
#include "components/form_kit/primary_button.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {
namespace {

constexpr int kIconSide = 16;

QFont labelFont()
{
    return type::buttonSmall();
}

} // namespace

PrimaryButton::PrimaryButton(const QString &objectName, const QString &label, std::optional<FormIcon> icon,
                             ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_theme(std::move(theme))
    , m_fill(this, std::chrono::milliseconds(140))
{
    setObjectName(objectName);
    setText(label);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action)
            m_action();
    });
    // Starts inert, which also replaces the focus policy set above.
    setAction({});
}

void PrimaryButton::setAction(std::function<void()> action)
{
    m_action = std::move(action);
    // An inert button is still shown but neither focused nor pressed.
    setFocusPolicy(m_action ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(m_action ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

QColor PrimaryButton::fillColour() const
{
    return m_theme(m_action ? colours::kPrimary : colours::kBorderStrong);
}

QSize PrimaryButton::sizeHint() const
{
    // 36 is the room at the sides, 18 each. An 80-wide label with an icon asks for 80 + 36 + 24 =
    // 140.
    const int text = QFontMetrics(labelFont()).horizontalAdvance(this->text());
    return {text + 36 + (m_icon ? kIconSide + 8 : 0), 38};
}

void PrimaryButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_fill.follow(fillColour());
    // Darkened after follow(), so a press shows at once and leaves the eased colour alone.
    if (m_action && isDown())
        fill = fill.darker(112);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(frame, 8, 8);
    if (hasFocus()) {
        painter.setPen(QPen(faded(m_theme(colours::kPrimary), 0.35), 3));
        painter.setBrush(Qt::NoBrush);
        // The ring's line lies 1.5 inside the widget, so its 3-wide pen just reaches the edge.
        painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 7, 7);
    }
    const QFontMetrics metrics(labelFont());
    const int content = metrics.horizontalAdvance(text()) + (m_icon ? kIconSide + 8 : 0);
    // At 140 wide with 104 of content, the icon starts at 18 and the label at 42.
    qreal x = (width() - content) / 2.0;
    const QColor ink = QColor::fromRgba(colours::kOnPrimary);
    if (m_icon) {
        paintFormIcon(painter, *m_icon, QRectF(x, (height() - kIconSide) / 2.0, kIconSide, kIconSide), ink);
        x += kIconSide + 8;
    }
    painter.setFont(labelFont());
    painter.setPen(ink);
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace oz
