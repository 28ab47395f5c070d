/*
 * Paints the sidebar's rows and headings by hand and turns mouse and key input into signals. The
 * base row holds the hover flag, the tooltip text and the input handling, while the two concrete
 * rows add a look and a paintEvent that reads it. Setting a look stores it and schedules a
 * repaint, so what is drawn follows from the look, the hover flag and the focus. A left click is
 * first offered to handleClick, and activated goes out if that declines; keys emit activated
 * directly.
 */
#include "screens/shell/sidebar/sidebar_row.h"

#include "components/screen_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

namespace oz {

QColor onSidebar(qreal opacity)
{
    return faded(QColor::fromRgba(colours::kOnSidebar), opacity);
}

SidebarRow::SidebarRow(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

bool SidebarRow::event(QEvent *event)
{
    // Returning true on both paths ends the event here, so QWidget's own tooltip handling does not
    // run for these rows.
    if (event->type() == QEvent::ToolTip) {
        if (m_tooltip.isEmpty()) {
            QToolTip::hideText();
        } else {
            // Beside the sidebar, level with the row, whatever the row's own width.
            const QWidget *sidebar = this;
            // The walk stops at the ancestor named adminSidebar or, if there is none, at the
            // topmost parent. Either way the result is this row or one of its ancestors, which
            // mapTo requires.
            while (sidebar->parentWidget() && sidebar->objectName() != QLatin1String("adminSidebar"))
                sidebar = sidebar->parentWidget();
            const QPoint rowTop = mapTo(sidebar, QPoint(0, 0));
            QToolTip::showText(sidebar->mapToGlobal(QPoint(kTooltipX, rowTop.y())), m_tooltip, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void SidebarRow::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    // The repaint is needed because painting reads the flag: the fill changes, and a pinned row
    // swaps its count for the unpin control.
    update();
    QWidget::enterEvent(event);
}

void SidebarRow::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

bool SidebarRow::handleClick(QPoint)
{
    return false;
}

void SidebarRow::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must fall inside the row, so a press dragged off it and let go elsewhere does
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        if (!handleClick(event->position().toPoint()))
            emit activated();
        // Skipping the base handler leaves the event accepted; QWidget's version would ignore it
        // and pass it on to the parent.
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SidebarRow::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter are separate keys in Qt, the latter on the keypad. Keys bypass handleClick,
    // so they activate a pinned row but cannot unpin it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit activated();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SidebarRow::paintBackground(QPainter &painter, bool selected, qreal selectedOpacity, qreal hoveredOpacity) const
{
    // Selection wins over hover, and focus shares the hover fill. A navigation row thus gets 0.06
    // when selected, 0.03 when hovered or focused, and otherwise 0, which paints nothing.
    const qreal opacity = selected ? selectedOpacity : (m_hovered || hasFocus()) ? hoveredOpacity : 0.0;
    if (opacity <= 0)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(onSidebar(opacity));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

SidebarNavItem::SidebarNavItem(Look look, QWidget *parent) : SidebarRow(parent)
{
    setObjectName(QStringLiteral("sidebarNavItem"));
    setFixedHeight(kHeight);
    setLook(std::move(look));
}

void SidebarNavItem::setLook(Look look)
{
    // While the stored label is still null, an equal look is applied too, so a row constructed
    // with a default Look still gets its accessible name and tooltip set.
    if (look == m_look && !m_look.label.isNull())
        return;
    m_look = std::move(look);
    setAccessibleName(m_look.label);
    // Expanded rows draw their label, so only collapsed ones need it as a tooltip; the empty
    // string makes event() hide any tooltip showing.
    setSideTooltip(m_look.collapsed ? m_look.label : QString());
    update();
}

void SidebarNavItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter, m_look.selected, 0.06, 0.03);
    const int iconX = m_look.collapsed ? (width() - 16) / 2 : 10;
    const QRectF iconBox(iconX, (height() - 16) / 2.0, 16, 16);
    // The dot is centred in the same 16-point box as the icon, so the label starts at the same
    // place with either.
    if (m_look.dot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*m_look.dot);
        painter.drawEllipse(QRectF(iconBox.center() - QPointF(4, 4), QSizeF(8, 8)));
    } else {
        paintAppIcon(painter, m_look.icon, iconBox, onSidebar(m_look.selected ? 0.9 : 0.4));
    }
    if (m_look.collapsed)
        return;
    // This is the right limit of the label, moved left when a badge is drawn. In a row 200 wide
    // with a badge 14 wide, it goes from 190 to 168, and the label gets 168 - 36 = 132 points
    // before it is elided.
    int right = width() - 10;
    if (!m_look.badge.isEmpty()) {
        painter.setFont(AppFonts::ui(11, 600));
        painter.setPen(onSidebar(0.25));
        const int badgeWidth = painter.fontMetrics().horizontalAdvance(m_look.badge);
        painter.drawText(QRect(right - badgeWidth, 0, badgeWidth, height()), Qt::AlignVCenter | Qt::AlignRight, m_look.badge);
        right -= badgeWidth + 8;
    }
    painter.setFont(AppFonts::ui(13, m_look.selected ? 600 : 500));
    painter.setPen(onSidebar(m_look.selected ? 0.9 : 0.55));
    const QRect labelBox(iconX + 16 + 10, 0, right - (iconX + 26), height());
    painter.drawText(labelBox, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(m_look.label, Qt::ElideRight, labelBox.width()));
}

SidebarLabel::SidebarLabel(QString text, bool collapsed, QWidget *parent)
    : QWidget(parent)
    , m_text(std::move(text))
    , m_collapsed(collapsed)
{
    setObjectName(QStringLiteral("sidebarLabel"));
    setCollapsed(collapsed);
}

void SidebarLabel::setCollapsed(bool collapsed)
{
    m_collapsed = collapsed;
    setFixedHeight(collapsed ? 10 : 28);
    update();
}

void SidebarLabel::paintEvent(QPaintEvent *)
{
    if (m_collapsed)
        return;
    QPainter painter(this);
    QFont font = AppFonts::ui(9, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    painter.setFont(font);
    painter.setPen(onSidebar(0.25));
    // Capitals are made only while painting, so text() still returns the heading as it was given.
    painter.drawText(rect().adjusted(10, 0, -10, -4), Qt::AlignLeft | Qt::AlignBottom, m_text.toUpper());
}

PinnedProjectRow::PinnedProjectRow(Look look, QWidget *parent) : SidebarRow(parent), m_look(std::move(look))
{
    setObjectName(QStringLiteral("pinnedProjectRow"));
    setAccessibleName(m_look.name);
    setFixedHeight(kHeight);
}

void PinnedProjectRow::setLook(Look look)
{
    if (look == m_look)
        return;
    m_look = std::move(look);
    setAccessibleName(m_look.name);
    update();
}

QRect PinnedProjectRow::unpinControl() const
{
    // Painting and hit testing both use this rectangle, so they cannot drift apart. A row 200 wide
    // and 32 high puts it at x 172, y 8.
    return {width() - 12 - 16, (height() - 16) / 2, 16, 16};
}

bool PinnedProjectRow::handleClick(QPoint position)
{
    // The control is drawn only while the row is hovered, so it takes clicks only then. The margin
    // of 4 on each side makes the target 24 by 24 points; a click outside it activates the row.
    if (!isHovered() || !unpinControl().adjusted(-4, -4, 4, 4).contains(position))
        return false;
    emit unpinRequested(m_look.projectId);
    return true;
}

void PinnedProjectRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter, m_look.selected, 0.10, 0.06);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.colour);
    painter.drawEllipse(QRectF(14, height() / 2.0 - 4, 8, 8));
    const QString count = QString::number(m_look.taskCount);
    painter.setFont(AppFonts::ui(11, 600));
    // The count is measured even when the unpin control replaces it, so the name keeps its width
    // as the pointer comes and goes.
    const int countWidth = painter.fontMetrics().horizontalAdvance(count);
    const QRect countBox(width() - 12 - countWidth, 0, countWidth, height());
    if (isHovered()) {
        paintAppIcon(painter, AppIcon::PinOff, unpinControl(), onSidebar(0.6));
    } else {
        painter.setPen(onSidebar(0.25));
        painter.drawText(countBox, Qt::AlignVCenter | Qt::AlignRight, count);
    }
    painter.setFont(AppFonts::ui(12.5, m_look.selected ? 600 : 500));
    painter.setPen(onSidebar(m_look.selected ? 0.9 : 0.55));
    // With a row 200 wide and a count 14 wide, the count starts at 174 and the name gets 174 - 8 -
    // 32 = 134 points. The lower bound of 0 keeps a very narrow row from giving a negative width.
    const QRect nameBox(32, 0, qMax(0, countBox.left() - 8 - 32), height());
    painter.drawText(nameBox, Qt::AlignVCenter | Qt::AlignLeft, painter.fontMetrics().elidedText(m_look.name, Qt::ElideRight, nameBox.width()));
}

} // namespace oz
