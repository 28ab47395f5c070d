/*
 * Draws the field by hand on top of a tap target; the clear cross is the one real child widget.
 * The setters change the stored parameters and ask for a repaint, and the text is worked out from
 * those parameters when needed. resizeEvent places the cross and textRoom then measures up to it,
 * so both count the same distances from the right edge.
 */
#include "accounting/src/ui/kit/ac_field_button.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_icon_buttons.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/accounting_tokens.h"

#include <QPainter>

namespace oz::accounting {
namespace {

constexpr int kTrailing = 3;   // after the icon
constexpr int kIconGap = 2;    // between the clear cross and the icon

} // namespace

// The base is initialised first, so onTap is copied out before params is moved into m_params. The
// cross looks up m_params.onClear at the click, which lets setOnClear swap the action without a
// new button.
AcFieldButton::AcFieldButton(AcFieldButtonParams params, QWidget *parent)
    : AcTapTarget(params.onTap, parent), m_params(std::move(params)),
      m_clear(acInlineIconButton(AcIcon::close, QStringLiteral("Clear"), [this] {
          if (m_params.onClear)
              m_params.onClear();
      }, 15, 3, this))
{
    setObjectName(QStringLiteral("acFieldButton"));
    m_clear->setObjectName(QStringLiteral("acFieldButtonClear"));
    m_clear->setVisible(static_cast<bool>(m_params.onClear));
    repaintOnHover();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(m_params.dense ? 32 : 36);
}

void AcFieldButton::setPlaceholder(const QString &placeholder)
{
    m_params.placeholder = placeholder;
    setAccessibleName(shownText());
    update();
}

void AcFieldButton::setValue(const std::optional<QString> &value)
{
    m_params.value = value;
    setAccessibleName(shownText());
    update();
}

// The repaint is needed because textRoom widens or narrows with the cross.
void AcFieldButton::setOnClear(std::function<void()> onClear)
{
    m_params.onClear = std::move(onClear);
    m_clear->setVisible(static_cast<bool>(m_params.onClear));
    update();
}

QString AcFieldButton::shownText() const
{
    // An empty string still counts as a value: it shows as blank, not as the placeholder.
    return m_params.value.value_or(m_params.placeholder);
}

QSize AcFieldButton::sizeHint() const
{
    return {200, height()};
}

QSize AcFieldButton::minimumSizeHint() const
{
    return {60, height()};
}

void AcFieldButton::resizeEvent(QResizeEvent *)
{
    // At 200 wide and not dense, the cross ends at 200 - 6 - 3 - 15 - 2 = 174. It is moved even
    // while hidden, so it is already in place when setOnClear shows it.
    const int right = width() - 6 - kTrailing - iconSide() - kIconGap;
    m_clear->move(right - m_clear->width(), (height() - m_clear->height()) / 2);
}

QRect AcFieldButton::textRoom() const
{
    const int left = m_params.dense ? 8 : 10;
    const int right = m_clear->isVisible() ? m_clear->x() : width() - 6 - kTrailing - iconSide() - kIconGap;
    // Without a cross the same 200 wide field gives the text 10 to 174, so 164. The floor of 0
    // keeps a very narrow field from getting a negative width.
    return QRect(left, 0, std::max(0, right - left), height());
}

void AcFieldButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (!m_params.dense) {
        painter.setPen(QPen(hasFocus() ? AcColors::blue() : AcColors::line(), 1));
        painter.setBrush(AcColors::surface());
        painter.drawRoundedRect(frame, kAcFieldRadius, kAcFieldRadius);
    }
    // Drawn over the ground and before the text, so the hover never veils the value; a dense field
    // gets it too, though it has no outline.
    if (underMouse() && isTappable()) {
        QColor tint = AcColors::blue50();
        tint.setAlphaF(tint.alphaF() * 0.6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawRoundedRect(frame, kAcFieldRadius, kAcFieldRadius);
    }
    const QRect room = textRoom();
    painter.setFont(type::ac::body());
    painter.setPen(m_params.value ? AcColors::ink() : AcColors::slate400());
    painter.drawText(room, Qt::AlignVCenter | Qt::AlignLeft, acElided(painter.font(), shownText(), room.width()));
    const qreal iconLeft = width() - 6 - kTrailing - iconSide();
    paintAcIcon(painter, m_params.icon, QRectF(iconLeft, (height() - iconSide()) / 2.0, iconSide(), iconSide()), AcColors::slate400());
}

} // namespace oz::accounting
