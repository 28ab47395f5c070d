/*
 * Paints one member per table row: frame, member cell, role badge, the optional columns and the
 * edit button. For each paint it asks one callback for the member's look and another for the
 * current columns, so a repaint is enough to show a change in either. The row layout turns the
 * columns into cell rectangles, and each cell's content is cut to or placed in its own rectangle.
 * It keeps no state per row.
 */
#include "screens/people/member_row_delegate.h"

#include "components/row_list_model.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/people/icon_btn.h"
#include "screens/people/member_marks.h"
#include "screens/people/painted_frames.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

namespace oz::people {
namespace {

constexpr int kRowAvatar = 28;
constexpr int kRowAvatarGap = 10;

QFont rowNameFont()
{
    return AppFonts::ui(13, 600);
}

QFont rowDetailFont()
{
    return AppFonts::ui(12, 400);
}

void paintCellDivider(QPainter &painter, const QRect &cell, const QColor &colour)
{
    // QRect::right() is the last column inside the rectangle, so the line belongs to the cell: a
    // cell from 0 with width 100 gets it at 99. A fill on whole pixels stays sharp with
    // antialiasing on.
    painter.fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), colour);
}

} // namespace

MemberRowDelegate::MemberRowDelegate(LookOf lookOf, ColumnsNow columns, ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent), m_lookOf(std::move(lookOf)), m_columns(std::move(columns)), m_theme(std::move(theme))
{
}

QSize MemberRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The width is taken as offered, because the columns divide it up; only the height is fixed
    // here.
    return {option.rect.width(), kRowHeight};
}

void MemberRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // An index without a member paints nothing.
    const Member *member = RowListModel<Member, QString>::rowAt(index);
    if (!member)
        return;
    paintRow(*painter, option.rect, *member, m_lookOf(*member));
}

void MemberRowDelegate::paintRow(QPainter &painter, const QRect &row, const Member &member, const MemberRowLook &look) const
{
    const T t(m_theme);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The frame goes first, since everything else is drawn on top of it.
    paintRowFrame(painter, row, look.hover, look.selected, m_theme);

    const MemberRowLayout cells = MemberRowLayout::of(row, m_columns());
    const QColor divider = t.colDivider();

    // The member: avatar, name (and "YOU"), e-mail.
    const QRect memberCell = MemberRowLayout::content(cells.member);
    const QRectF avatar(memberCell.left(), row.top() + (row.height() - kRowAvatar) / 2.0, kRowAvatar, kRowAvatar);
    paintMemberAvatar(painter, avatar, member, m_theme);
    const QFontMetricsF nameMetrics(rowNameFont());
    const QFontMetricsF detailMetrics(rowDetailFont());
    const qreal textLeft = avatar.right() + kRowAvatarGap;
    // The + 1 turns QRect's last pixel into the real edge, which QRectF::right() already gives for
    // the avatar. A content cell from 10 with width 200 has right() 209; the avatar ends at 38 and
    // the text starts at 48, leaving 210 - 48 = 162.
    const qreal textWidth = std::max<qreal>(0, memberCell.right() + 1 - textLeft);
    // Centres the two lines as one block: heights of 16 and 14 in a row of 48 leave 9 above.
    const qreal textTop = row.top() + (row.height() - nameMetrics.height() - detailMetrics.height()) / 2;
    // Reserved before the name is cut, so that a long name on the user's own row gives way to the
    // tag.
    const qreal tagRoom = look.own ? youTagSize().width() + space::k6 : 0;
    const QString name = nameMetrics.elidedText(shownName(member.name), Qt::ElideRight, std::max<qreal>(0, textWidth - tagRoom));
    const QRectF nameLine(textLeft, textTop, textWidth, nameMetrics.height());
    painter.setFont(rowNameFont());
    painter.setPen(t.ink());
    painter.drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter, name);
    // Placed by the width of the shortened name, so the tag follows the text actually drawn.
    if (look.own)
        paintYouTag(painter, nameLine.adjusted(nameMetrics.horizontalAdvance(name) + space::k6, 0, 0, 0), m_theme);
    painter.setFont(rowDetailFont());
    painter.setPen(t.slate500());
    painter.drawText(QRectF(textLeft, nameLine.bottom(), textWidth, detailMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     detailMetrics.elidedText(member.email, Qt::ElideRight, textWidth));
    paintCellDivider(painter, cells.member, divider);

    // The badge shortens its own label to fit the cell and restores the painter, so antialiasing
    // stays on for what follows.
    paintRoleBadge(painter, MemberRowLayout::content(cells.role), member.role, m_theme);
    paintCellDivider(painter, cells.role, divider);

    // This cell and the next two are absent when the layout has no place for them, and are then
    // skipped together with their dividers.
    if (cells.openTasks) {
        // A member without open tasks gets paler text, so the rows with work stand out.
        const bool none = member.activeTaskIds.empty();
        painter.setFont(rowDetailFont());
        painter.setPen(none ? t.slate300() : t.slate500());
        painter.drawText(MemberRowLayout::content(*cells.openTasks), Qt::AlignLeft | Qt::AlignVCenter, openTasksText(member));
        paintCellDivider(painter, *cells.openTasks, divider);
    }
    if (cells.joined) {
        painter.setFont(rowDetailFont());
        painter.setPen(t.slate500());
        painter.drawText(MemberRowLayout::content(*cells.joined), Qt::AlignLeft | Qt::AlignVCenter, fmtDate(member.createdAt));
        paintCellDivider(painter, *cells.joined, divider);
    }
    // The layout decides whether the button has a place; the look says how far it has faded in and
    // whether the pointer is on it.
    if (cells.editButton)
        paintIconBtn(painter, *cells.editButton, AppIcon::Edit, look.editUnderPointer, look.edit, m_theme);
    // The view paints its other rows with the same painter, so the fonts and pens set here must
    // not carry over.
    painter.restore();
}

} // namespace oz::people
