/*
 * Draws a filter button and drives the menu behind it. The owner supplies the label, options,
 * current value and active flag through setInputs; a left click or a key opens a FilterMenu built
 * from them, and the picked value goes out through m_chosen. A pick does not alter the button's
 * own inputs, so its label changes only when the owner calls setInputs again.
 */
#include "screens/reports/filter_dropdown.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_icons.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/filter_menu.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace oz {
namespace {

constexpr int kDropdownIconSide = 15;
constexpr int kDropdownChevronSide = 14;
constexpr int kDropdownPadding = 10;
constexpr int kDropdownGap = 6;
constexpr int kDropdownMaxLabel = 180;

QFont dropdownFont()
{
    return AppFonts::ui(12, 600);
}

} // namespace

FilterDropdown::FilterDropdown(const QString &objectName, const char *icon, QRgb accent, std::function<void(const QString &)> chosen,
                               ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_accent(accent)
    , m_chosen(std::move(chosen))
    , m_theme(std::move(theme))
{
    setObjectName(objectName);
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt send the hover events on which event() repaints.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

FilterDropdown::~FilterDropdown() = default;

void FilterDropdown::setInputs(Inputs inputs)
{
    // Equal inputs stop here, so an owner may pass them on every render without causing a new
    // layout or repaint.
    if (inputs == m_inputs)
        return;
    m_inputs = std::move(inputs);
    setAccessibleName(m_inputs.buttonLabel);
    // sizeHint depends on the label, so the layout has to ask for it again.
    updateGeometry();
    update();
}

FilterMenu *FilterDropdown::openMenu()
{
    // A menu deletes itself once closed and the QPointer then turns null, so this branch runs only
    // while an earlier menu still exists.
    if (m_menu)
        m_menu->close();
    // The menu takes its own copy of the options, so a later setInputs does not change a menu
    // already open.
    auto *menu = new FilterMenu(m_inputs.options, m_inputs.current, m_accent, m_theme, this);
    m_menu = menu;
    connect(menu, &FilterMenu::chosen, this, [this](const QString &value) {
        if (m_chosen)
            m_chosen(value);
    });
    // Opens 4 pixels below the button and at least as wide as it.
    menu->popup(mapToGlobal(QPoint(0, height() + 4)), width());
    return menu;
}

FilterMenu *FilterDropdown::menu() const
{
    return m_menu;
}

QSize FilterDropdown::sizeHint() const
{
    // Measured on this widget, as painting measures it, and a pixel of room for rounding.
    const int label = std::min(QFontMetrics(dropdownFont(), this).horizontalAdvance(m_inputs.buttonLabel) + 2, kDropdownMaxLabel);
    // A label measuring 100 becomes 102, and the width is 10 + 15 + 6 + 102 + 6 + 14 + 10 = 163.
    return {kDropdownPadding + kDropdownIconSide + kDropdownGap + label + kDropdownGap + kDropdownChevronSide + kDropdownPadding, kHeight};
}

QSize FilterDropdown::minimumSizeHint() const
{
    // Keeps 24 pixels for the label, 85 in all; painting then shortens the text with an ellipsis.
    return {kDropdownPadding + kDropdownIconSide + kDropdownGap + 24 + kDropdownGap + kDropdownChevronSide + kDropdownPadding, kHeight};
}

void FilterDropdown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = m_theme(m_accent);
    const bool lit = underMouse();
    QColor fill = m_theme(lit ? colours::kSurfaceMuted : colours::kSurface);
    QColor border = m_theme(hasFocus() ? colours::kBorderStrong : colours::kBorder);
    QColor ink = m_theme(colours::kInkMuted);
    if (m_inputs.active) {
        fill = faded(accent, lit ? 0.16 : 0.10);
        border = faded(accent, 0.45);
        ink = accent;
    }
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k8, radius::k8);
    const QRectF icon(kDropdownPadding, (height() - kDropdownIconSide) / 2.0, kDropdownIconSide, kDropdownIconSide);
    paintLineDrawing(painter, m_icon, icon, ink);
    const QRectF chevron(width() - kDropdownPadding - kDropdownChevronSide, (height() - kDropdownChevronSide) / 2.0, kDropdownChevronSide,
                         kDropdownChevronSide);
    paintLineDrawing(painter, dashIcons::kChevronDown, chevron, ink);
    painter.setFont(dropdownFont());
    painter.setPen(m_inputs.active ? accent : m_theme(colours::kInk));
    // The space between icon and chevron less a gap on each side. At a width of 163 it runs from
    // 31 to 133, the 102 that sizeHint allowed.
    const QRectF label(icon.right() + kDropdownGap, 0, chevron.left() - kDropdownGap - icon.right() - kDropdownGap, height());
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(m_inputs.buttonLabel, Qt::ElideRight, int(label.width())));
}

void FilterDropdown::mouseReleaseEvent(QMouseEvent *event)
{
    // Acting on release inside the button lets a user cancel a press by dragging off it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openMenu();
}

void FilterDropdown::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Down) {
        openMenu();
        return;
    }
    // Other keys go to the base class, so that they can still reach the parent.
    QWidget::keyPressEvent(event);
}

bool FilterDropdown::event(QEvent *event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    // The base class must still get the event, as it hands paint, mouse and key events to their
    // handlers.
    return QWidget::event(event);
}

} // namespace oz
