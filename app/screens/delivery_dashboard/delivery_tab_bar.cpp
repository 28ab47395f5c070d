/*
 * Paints two tabs of equal width and turns presses and arrow keys into `tabPressed`. The bar
 * doesn't select anything by itself: `m_current` changes in `setCurrent` alone, so a listener has
 * to call it back for the highlight to move. Counts and selection are plain state that the next
 * paint reads.
 */
#include "screens/delivery_dashboard/delivery_tab_bar.h"

#include "core/theme/theme_tokens.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace oz {

DeliveryTabBar::DeliveryTabBar(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("deliveryTabBar"));
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void DeliveryTabBar::setCounts(int queue, int done)
{
    m_counts[0] = queue;
    m_counts[1] = done;
    update();
}

// Emits nothing, so a slot of `tabPressed` can call it without a loop. The value isn't checked;
// one other than 0 or 1 leaves both tabs unselected.
void DeliveryTabBar::setCurrent(int tab)
{
    m_current = tab;
    update();
}

QPoint DeliveryTabBar::tabCentre(int tab) const
{
    // Quarter points of the width: a bar 400 wide has its centres at 100 and 300. Painting builds
    // on this point, so the drawn tabs and the reported centres agree.
    return {width() / 4 + tab * width() / 2, height() / 2};
}

void DeliveryTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRectF(0, height() - 1, width(), 1), m_theme(colours::kBorder));
    static const QString labels[2] = {QStringLiteral("Queue"), QStringLiteral("Done")};
    const QRgb badges[2] = {0xFF2563EB, 0xFF10B981};
    for (int tab = 0; tab < 2; ++tab) {
        const bool selected = tab == m_current;
        const QFont font = AppFonts::ui(14, selected ? 700 : 500);
        const qreal labelWidth = QFontMetricsF(font).horizontalAdvance(labels[tab]);
        const QString count = QString::number(m_counts[tab]);
        // A zero width stands for "no badge" below, dropping both the pill and its gap of 6, so
        // the label alone is centred. The 14 is 7 of padding at either end of the digits.
        const qreal badgeWidth = m_counts[tab] > 0 ? QFontMetricsF(type::badge()).horizontalAdvance(count) + 14 : 0;
        const qreal total = labelWidth + (badgeWidth > 0 ? 6 + badgeWidth : 0);
        // Label, gap and badge are centred as one group: with a label of 40 and a badge of 22 the
        // total is 68, so the group starts 34 left of the tab's centre.
        const qreal left = tabCentre(tab).x() - total / 2;
        painter.setFont(font);
        painter.setPen(m_theme(selected ? colours::kPrimary : colours::kInkFaint));
        painter.drawText(QRectF(left, 0, labelWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, labels[tab]);
        if (badgeWidth > 0) {
            const QRectF badge(left + labelWidth + 6, height() / 2.0 - 9, badgeWidth, 18);
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(badges[tab]));
            painter.drawRoundedRect(badge, 9, 9);
            painter.setPen(Qt::white);
            painter.setFont(type::badge());
            painter.drawText(badge, Qt::AlignCenter, count);
        }
        // Runs from 43 to 45.5 in the 46-high bar, drawn after the bottom border so that it covers
        // it.
        if (selected)
            painter.fillRect(QRectF(left, height() - 3, labelWidth, 2.5), m_theme(colours::kPrimary));
        if (selected && hasFocus()) {
            painter.setPen(QPen(m_theme(colours::kPrimary), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(left - 10, 7, total + 20, height() - 14), 8, 8);
        }
    }
}

void DeliveryTabBar::mousePressEvent(QMouseEvent *event)
{
    // The halves split at the middle, with no dead zone between them. Unlike the keys, a press on
    // the tab already selected is emitted too.
    if (event->button() == Qt::LeftButton)
        emit tabPressed(event->position().x() < width() / 2.0 ? 0 : 1);
    event->accept();
}

void DeliveryTabBar::keyPressEvent(QKeyEvent *event)
{
    // -1 marks a key the bar has no use for; it goes to the base class, which lets the parent have
    // it.
    const int asked = event->key() == Qt::Key_Left ? 0 : event->key() == Qt::Key_Right ? 1 : -1;
    if (asked < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // An arrow towards the tab already selected is still accepted, but asks for nothing.
    if (asked != m_current)
        emit tabPressed(asked);
    event->accept();
}

void DeliveryTabBar::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void DeliveryTabBar::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace oz
