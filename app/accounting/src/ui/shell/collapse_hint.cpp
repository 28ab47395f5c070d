/*
 * Draws a dark speech bubble with a pointer on its left edge, and lays two real buttons over it.
 * The icon and the question are painted, not widgets, so the layout only leaves a gap for them.
 * The constructor's margins and spacings and the offsets in paintEvent describe the same geometry
 * and have to change together.
 */
#include "accounting/src/ui/shell/collapse_hint.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon_buttons.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/soft_shadow.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace oz::accounting {
namespace {

constexpr int kBubbleHeight = 44;
constexpr int kPointer = 10;     // the pointer's square, turned 45°
constexpr int kShadowRoom = 20;  // below and around for the shadow
constexpr int kHintRadius = 10;
const QString kQuestion = QStringLiteral("More room for this report?");

} // namespace

CollapseHint::CollapseHint(std::function<void()> onCollapse, std::function<void()> onNotNow, QWidget *parent)
    : QWidget(parent), m_collapse(acButton(QStringLiteral("Collapse sidebar"), ButtonRole::primary, std::move(onCollapse))),
      m_notNow(acDarkIconButton(AcIcon::close, QStringLiteral("Not now"), {.iconSide = 15, .iconOpacity = 0.55}, std::move(onNotNow)))
{
    m_notNow->setObjectName(QStringLiteral("acHintNotNow"));
    setObjectName(QStringLiteral("acCollapseHint"));
    m_collapse->setButtonSize(ButtonSize::small);
    auto *row = new QHBoxLayout(this);
    // The pointer sticks out on the left; the shadow needs room all round.
    row->setContentsMargins(kPointer / 2 + 12, kShadowRoom / 2, 8 + kShadowRoom / 2, kShadowRoom / 2);
    row->setSpacing(0);
    // Stands in for the painted part: icon 14, gap 8, the question's width, then 10 before the
    // first button.
    row->addSpacing(14 + 8 + acTextWidth(type::ac::groupTitle(), kQuestion) + 10);
    row->addWidget(m_collapse, 0, Qt::AlignVCenter);
    row->addSpacing(space::k2);
    row->addWidget(m_notNow, 0, Qt::AlignVCenter);
}

QSize CollapseHint::sizeHint() const
{
    // 44 + 20 = 64 high, which leaves 10 above and 10 below the bubble.
    return {layout()->sizeHint().width(), kBubbleHeight + kShadowRoom};
}

void CollapseHint::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Runs from x = 5 to 10 short of the right edge. The width follows the widget, while the
    // height stays 44.
    const QRectF bubble(kPointer / 2.0, kShadowRoom / 2.0, width() - kPointer / 2.0 - kShadowRoom / 2.0, kBubbleHeight);
    paintSoftShadow(painter, bubble, kHintRadius, SoftShadow{QColor::fromRgba(0x400F172A), {0, 8}, 18, 0});
    QPainterPath shape;
    // Inset by half a pixel so that the 1-wide outline falls inside the bubble's bounds.
    shape.addRoundedRect(bubble.adjusted(0.5, 0.5, -0.5, -0.5), kHintRadius, kHintRadius);
    // The pointer: a square turned 45°, its centre 5 inside the bubble's left edge.
    QPainterPath pointer;
    const QPointF tip(bubble.left(), bubble.center().y());
    // Half the diagonal of a square with side 10: 5 × 1.414 is about 7.07, the distance from the
    // centre to each corner.
    const qreal half = kPointer / 2.0 * 1.41421356;
    pointer.moveTo(tip.x() - half, tip.y());
    pointer.lineTo(tip.x(), tip.y() - half);
    pointer.lineTo(tip.x() + half, tip.y());
    pointer.lineTo(tip.x(), tip.y() + half);
    pointer.closeSubpath();
    painter.setPen(QPen(acWhite(0.12), 1));
    painter.setBrush(AcColors::sidebar());
    // United into one path, so the outline runs round both shapes with no line where they meet.
    painter.drawPath(shape.united(pointer));
    // 5 + 12 = 17, the same as the layout's left margin, so the icon starts where the reserved gap
    // does.
    const qreal left = bubble.left() + 12;
    paintAcIcon(painter, AcIcon::expand, QRectF(left, bubble.center().y() - 7, 14, 14), [] {
        QColor blue = AcColors::blue();
        blue.setAlphaF(0.95);
        return blue;
    }());
    painter.setFont(type::ac::groupTitle());
    painter.setPen(acWhite());
    // The offset 22 is the icon's 14 plus the gap of 8 reserved in the constructor.
    painter.drawText(QRectF(left + 22, bubble.top(), acTextWidth(type::ac::groupTitle(), kQuestion) + 1, bubble.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, kQuestion);
}

} // namespace oz::accounting
