/*
 * Paints one navigation row from a look that is fixed when the row is built. There is no setter,
 * so a changed label, badge or selection means a new item; between those, only the pointer moving
 * over the row changes how it is drawn. The constructor derives name, tooltip and height from the
 * look, and painting then works inwards from both ends: icon on the left, chevron and counter on
 * the right, and the label in whatever width remains.
 */
#include "accounting/src/ui/shell/nav_item.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QPainter>

namespace oz::accounting {
namespace {

constexpr int kItemHeight = 33;
constexpr int kNestedHeight = 30;
constexpr int kItemSideSpacing = 10;
constexpr int kNestedIndent = 22;
constexpr int kItemRadius = 8;
constexpr QRgb kCounterRed = 0xFFEF4444;
constexpr QRgb kCounterText = 0xFFFCA5A5;

QFont counterFont()
{
    return acFont(10.5, 700);
}

} // namespace

NavItem::NavItem(NavItemLook look, std::function<void()> onTap, QWidget *parent)
    : AcTapTarget(std::move(onTap), parent), m_look(std::move(look))
{
    // The name depends on whether `expanded` holds a value, not on which one, so a folded group
    // header is still an "acNavGroup". Read from m_look because `look` has already been moved
    // from.
    setObjectName(m_look.expanded ? QStringLiteral("acNavGroup") : QStringLiteral("acNavRow"));
    setAccessibleName(m_look.label);
    repaintOnHover();
    // A row and the 1 of space below it.
    setFixedHeight((m_look.nested ? kNestedHeight : kItemHeight) + 1);
    if (m_look.collapsed)
        setToolTip(m_look.label);
}

bool NavItem::isHighlighted() const
{
    // A plain section has no `expanded` value and counts as not unfolded. This governs the
    // brightness of the icon and label; the rounded fill behind them depends on `selected` or the
    // pointer.
    return m_look.selected || m_look.expanded.value_or(false);
}

QSize NavItem::sizeHint() const
{
    return {m_look.collapsed ? 44 : 200, height()};
}

void NavItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = isHighlighted();
    const int side = m_look.collapsed ? 0 : kItemSideSpacing;
    const int indent = m_look.nested ? kNestedIndent : 0;
    // The box stops 1 short of the bottom, which leaves the gap to the next row unpainted.
    // Example: a nested row 210 wide has a box from 22 to 210, its icon at 32 and its label at 57.
    const QRectF box(indent, 0, width() - indent, height() - 1);
    if (m_look.selected || underMouse()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(acWhite(m_look.selected ? 0.06 : 0.03));
        painter.drawRoundedRect(box, kItemRadius, kItemRadius);
    }
    const qreal iconSize = m_look.nested ? 15 : 16;
    const qreal iconLeft = m_look.collapsed ? box.center().x() - iconSize / 2 : box.left() + side;
    const QRectF icon(iconLeft, box.center().y() - iconSize / 2, iconSize, iconSize);
    paintAcIcon(painter, m_look.icon, icon, acWhite(lit ? 0.9 : 0.4));
    if (m_look.collapsed) {
        // Collapsed, only the presence of a badge counts; its text is not drawn.
        if (m_look.badge) {
            // A red dot over the icon's top-right corner, 3 outside it.
            painter.setPen(QPen(AcColors::sidebar(), 1.5));
            painter.setBrush(QColor::fromRgba(kCounterRed));
            painter.drawEllipse(QRectF(icon.right() - 4, icon.top() - 3, 7, 7));
        }
        return;
    }
    // `right` is the edge still free for content, and each part drawn moves it left. In a header
    // 210 wide it starts at 200; the chevron takes 184 to 200 and leaves 180 for the counter or
    // label.
    qreal right = box.right() - side;
    if (m_look.expanded) {
        const QRectF chevron(right - 16, box.center().y() - 8, 16, 16);
        // Rotation turns about the painter's origin, so the origin is moved to the chevron's
        // centre first. Without the restore, the counter and label would be shifted and turned
        // too.
        painter.save();
        painter.translate(chevron.center());
        if (*m_look.expanded)
            painter.rotate(90);
        paintAcIcon(painter, AcIcon::chevronRight, QRectF(-8, -8, 16, 16), acWhite(*m_look.expanded ? 0.6 : 0.3));
        painter.restore();
        right = chevron.left() - 4;
    }
    if (m_look.badge) {
        const QFont font = counterFont();
        // 6 of padding on each side of the text; the radius of half the height below gives the
        // pill fully round ends.
        const qreal pillWidth = acTextWidth(font, *m_look.badge) + 12;
        const qreal pillHeight = QFontMetricsF(font).height() + 2;
        const QRectF pill(right - pillWidth, box.center().y() - pillHeight / 2, pillWidth, pillHeight);
        QColor fill = QColor::fromRgba(kCounterRed);
        fill.setAlphaF(0.18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(pill, pillHeight / 2, pillHeight / 2);
        painter.setFont(font);
        painter.setPen(QColor::fromRgba(kCounterText));
        painter.drawText(pill, Qt::AlignCenter, *m_look.badge);
        right = pill.left() - 6;
    }
    const QFont font = acFont(m_look.nested ? 12.5 : 13, lit ? 600 : 500);
    const qreal left = icon.right() + 10;
    painter.setFont(font);
    painter.setPen(acWhite(lit ? 0.9 : 0.55));
    // Elided to the width left over, so a long label ends before the counter or chevron instead of
    // running under it.
    painter.drawText(QRectF(left, box.top(), right - left, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     acElided(font, m_look.label, right - left));
}

} // namespace oz::accounting
