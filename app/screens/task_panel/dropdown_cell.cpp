/*
 * Holds what the dropdown cells share, whatever their value: size, painting, input and the open
 * menu. A subclass supplies pill() and openMenu(); size and paint ask for the pill afresh, and
 * clicks and keys both end in toggleMenu.
 */
#include "screens/task_panel/dropdown_cell.h"

#include "screens/task_panel/dropdown_cell_menu.h"
#include "screens/task_panel/dropdown_cell_painter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <chrono>

namespace oz {
namespace {

constexpr std::chrono::milliseconds kPillTransition{600};

} // namespace

DropdownCell::DropdownCell(bool dimmed, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_dimmed(dimmed)
    , m_hover(this)
    , m_fill(this, kPillTransition)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

DropdownCellMenu *DropdownCell::menu() const
{
    // The QPointer turns null when the menu is deleted; isOpen() covers one that has closed but
    // still exists.
    return m_menu && m_menu->isOpen() ? m_menu.data() : nullptr;
}

void DropdownCell::toggleMenu()
{
    if (DropdownCellMenu *open = menu()) {
        open->dismiss();
        return;
    }
    m_menu = openMenu();
}

void DropdownCell::valueChanged()
{
    updateGeometry();
    update();
}

QSize DropdownCell::sizeHint() const
{
    return {dropdownCellWidthFor(pill()), kHeight};
}

void DropdownCell::paintEvent(QPaintEvent *)
{
    CellPill shown = pill();
    // The pill's colour eases from the last value's; a value without a pill eases from clear.
    const QColor fill = m_fill.follow(shown.fill.value_or(QColor(Qt::transparent)));
    // Without a pill the fill stays unset, yet the transition has still been led to clear, ready
    // for the next value.
    if (shown.fill)
        shown.fill = fill;
    QPainter painter(this);
    paintDropdownCell(painter, rect(), {.pill = shown, .hovered = m_hover.isOn(), .dimmed = m_dimmed});
}

void DropdownCell::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the cell calls the click off.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        toggleMenu();
}

void DropdownCell::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        toggleMenu();
    else
        QWidget::keyPressEvent(event);
}

} // namespace oz
