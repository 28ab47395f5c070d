/*
 * Draws one employee row per paint call and holds no row state of its own. paint finds the record
 * through the model index, asks one callback for its hover look and another for the columns shown
 * now, then places everything with EmployeeRowLayout, the layout the table also hit-tests against.
 * The avatar and the two text lines come first, paintCell fills the optional columns, and the
 * action buttons go on last.
 */
#include "screens/people/employee_row_delegate.h"

#include "components/row_list_model.h"
#include "core/theme/app_fonts.h"
#include "screens/people/client_marks.h"
#include "screens/people/employee_directory_rules.h"
#include "screens/people/icon_btn.h"
#include "screens/people/painted_frames.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

namespace oz::people {
namespace {

constexpr int kEmployeeRowAvatar = 28;
constexpr int kEmployeeRowAvatarGap = 10;
constexpr qreal kEmployeeRowDot = 7;

// Text too long for the cell ends in an ellipsis at its right edge. The font and pen stay set on
// the painter afterwards, so whatever is drawn next has to set its own.
void paintEmployeeText(QPainter &painter, const QRectF &cell, const QString &text, const QFont &font, const QColor &colour)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(font).elidedText(text, Qt::ElideRight, cell.width()));
}

// The disc is the department's colour at 15 % alpha and the initials use the same colour at full
// strength. The fill is a separate copy so that lowering its alpha leaves the text colour alone.
void paintEmployeeAvatar(QPainter &painter, const QRectF &bounds, const EmployeeWithAttendance &employee, const ScreenTheme &theme)
{
    QColor colour = employeeDeptColor(employee.department, theme);
    QColor fill = colour;
    fill.setAlphaF(0.15);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(bounds);
    painter.setFont(AppFonts::ui(11, 700));
    painter.setPen(colour);
    painter.drawText(bounds, Qt::AlignCenter, initials(employee.name));
}

} // namespace

// Both callbacks are called on each paint without a check for empty, so they must be set. Asking
// at paint time means a change of hover or columns needs only a repaint.
EmployeeRowDelegate::EmployeeRowDelegate(LookOf lookOf, ColumnsNow columns, ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent), m_lookOf(std::move(lookOf)), m_columns(std::move(columns)), m_theme(std::move(theme))
{
}

// This is the constant the table also hands to PaintedTable, so both work with one row height.
QSize EmployeeRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), kRowHeight};
}

void EmployeeRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // An index without a record draws nothing; returning before save() keeps save and restore
    // paired.
    const EmployeeWithAttendance *employee = RowListModel<EmployeeWithAttendance, QString>::rowAt(index);
    if (!employee)
        return;
    const EmployeeRowLook look = m_lookOf(*employee);
    const T t(m_theme);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The frame is painted before the opacity drops, so an inactive row keeps a full-strength
    // background while its contents fade.
    paintRowFrame(*painter, option.rect, look.hovered ? 1 : 0, 0, m_theme);
    if (!employee->isActive)
        painter->setOpacity(kInactiveOpacity);
    // Kept for the buttons below: setOpacity replaces the current value, it does not multiply it,
    // so the row's own opacity has to be put back before each one.
    const qreal rowOpacity = painter->opacity();

    const EmployeeRowLayout layout = EmployeeRowLayout::of(option.rect, m_columns());
    const QRect first = EmployeeRowLayout::content(layout.employee);
    const QRectF avatar(first.left(), option.rect.top() + (option.rect.height() - kEmployeeRowAvatar) / 2.0, kEmployeeRowAvatar,
                        kEmployeeRowAvatar);
    paintEmployeeAvatar(*painter, avatar, *employee, m_theme);
    const qreal textLeft = avatar.right() + kEmployeeRowAvatarGap;
    // QRect::right() is the last pixel inside, hence the + 1. For a row at x 0 the content starts
    // at 16 + 8 = 24, the avatar ends at 52 and the text starts at 62. The max stops the width
    // going negative when the employee column is squeezed.
    const QRectF text(textLeft, option.rect.top(), std::max<qreal>(0, first.right() + 1 - textLeft), option.rect.height());
    const QFont nameFont = AppFonts::ui(13, 600);
    const QFont detailFont = AppFonts::ui(12, 400);
    const qreal nameHeight = QFontMetricsF(nameFont).height();
    const qreal detailHeight = QFontMetricsF(detailFont).height();
    // Name and detail are centred as one block: line heights of 16 and 14 in a row of 52 would
    // leave 11 above and below.
    const qreal top = text.top() + (text.height() - nameHeight - detailHeight) / 2;
    paintEmployeeText(*painter, QRectF(text.left(), top, text.width(), nameHeight), shownName(employee->name), nameFont, t.ink());
    paintEmployeeText(*painter, QRectF(text.left(), top + nameHeight, text.width(), detailHeight),
                      employee->email.isEmpty() ? employee->id : employee->email, detailFont, t.slate500());
    painter->fillRect(QRect(layout.employee.right(), option.rect.top(), 1, option.rect.height()), t.colDivider());

    for (const EmployeeRowLayout::Cell &cell : layout.cells) {
        paintCell(*painter, cell, *employee);
        if (cell.column.id != QLatin1String("actions"))
            painter->fillRect(QRect(cell.rect.right(), cell.rect.top(), 1, cell.rect.height()), t.colDivider());
    }
    // The order must match the rectangles in layout.actions, since both are read with the same
    // index. Without the actions column that list is empty and the loop draws nothing.
    static const std::array<std::pair<AppIcon, EmployeeRowAction>, 3> buttons{
        {{AppIcon::Edit, EmployeeRowAction::edit}, {AppIcon::Eye, EmployeeRowAction::view}, {AppIcon::Delete, EmployeeRowAction::remove}}};
    for (std::size_t i = 0; i < layout.actions.size(); ++i) {
        const auto [icon, action] = buttons.at(i);
        painter->setOpacity(rowOpacity);
        paintIconBtn(*painter, layout.actions.at(i), icon, look.actionUnderPointer == action,
                     look.hovered ? 1.0 : kRestingActionOpacity, m_theme);
    }
    painter->restore();
}

// The column id picks the content. An id with no branch draws nothing, which is how "actions"
// passes through here while paint draws its buttons.
void EmployeeRowDelegate::paintCell(QPainter &painter, const EmployeeRowLayout::Cell &cell, const EmployeeWithAttendance &employee) const
{
    const T t(m_theme);
    const QRect box = EmployeeRowLayout::content(cell.rect);
    const QFont font = AppFonts::ui(12, 400);
    const QString &id = cell.column.id;
    if (id == QLatin1String("department")) {
        // A department made only of spaces counts as blank too and gets the paler ink.
        const bool blank = employee.department.trimmed().isEmpty();
        painter.setPen(Qt::NoPen);
        painter.setBrush(employeeDeptColor(employee.department, m_theme));
        // center() is a whole pixel and the half moves the dot to that pixel's middle: in a row of
        // 52 at y 0 it gives 25, so the dot spans 22 to 29.
        painter.drawEllipse(QRectF(box.left(), box.center().y() - kEmployeeRowDot / 2 + 0.5, kEmployeeRowDot, kEmployeeRowDot));
        const QRectF label = QRectF(box).adjusted(kEmployeeRowDot + 8, 0, 0, 0);
        paintEmployeeText(painter, label, employeeDeptLabel(employee.department), font, blank ? t.slate400() : t.ink3());
    } else if (id == QLatin1String("role")) {
        paintEmployeeText(painter, box, employee.role.isEmpty() ? QStringLiteral("\u2013") : employee.role, font, t.ink3());
    } else if (id == QLatin1String("status")) {
        paintStatusBadge(painter, box, employee.isActive, m_theme);
    } else if (id == QLatin1String("shift") || id == QLatin1String("week")) {
        // Neither the shift nor the week is carried by the record: nothing to claim.
        paintEmployeeText(painter, box, QStringLiteral("\u2013"), font, t.slate400());
    }
}

} // namespace oz::people
