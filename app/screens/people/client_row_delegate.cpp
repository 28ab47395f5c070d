/*
 * Draws one company of the clients table into the rectangle the view gives it. paint finds the
 * company behind the index, asks for its current look and hands both to paintRow, which needs no
 * index and can be called with a rectangle alone. paintRow asks for the columns afresh each time
 * and takes its cells from ClientRowLayout, which also places the headings and the edit button's
 * hit area. No state is kept per row: hover, selection and fade arrive in the look.
 */
#include "screens/people/client_row_delegate.h"

#include "components/row_list_model.h"
#include "core/theme/app_fonts.h"
#include "screens/people/client_format.h"
#include "screens/people/client_marks.h"
#include "screens/people/icon_btn.h"
#include "screens/people/painted_frames.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

namespace oz::people {
namespace {

constexpr int kClientRowAvatar = 28;
constexpr int kClientRowAvatarGap = 10;

QFont clientRowNameFont()
{
    return AppFonts::ui(13, 600);
}

QFont clientRowDetailFont()
{
    return AppFonts::ui(12, 400);
}

// The line takes the last pixel column inside the cell, since QRect::right is left + width - 1: a
// cell at 16 that is 346 wide gets its divider at 361.
void paintClientCellDivider(QPainter &painter, const QRect &cell, const QColor &colour)
{
    painter.fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), colour);
}

// One or two lines in a cell, the first `strongFont` in `strong`, the rest muted; a dash when
// there are none.
void paintCellLines(QPainter &painter, const QRect &cell, const QStringList &lines, const QFont &strongFont,
                    const QColor &strong, const T &t)
{
    // The metrics must come from the same fonts that draw the lines, or the text would be elided
    // at the wrong place.
    const QFontMetricsF first(strongFont);
    const QFontMetricsF detail(clientRowDetailFont());
    if (lines.isEmpty()) {
        painter.setFont(clientRowDetailFont());
        painter.setPen(t.slate300());
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("\u2013"));
        return;
    }
    // The lines are centred as one block: a single line sits in the middle, and a second one moves
    // the first up by half the detail height. Lines after the second are not drawn.
    const qreal height = first.height() + (lines.size() > 1 ? detail.height() : 0);
    const QRectF top(cell.left(), cell.top() + (cell.height() - height) / 2, cell.width(), first.height());
    painter.setFont(strongFont);
    painter.setPen(strong);
    painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, first.elidedText(lines.front(), Qt::ElideRight, cell.width()));
    if (lines.size() > 1) {
        painter.setFont(clientRowDetailFont());
        painter.setPen(t.slate500());
        painter.drawText(QRectF(cell.left(), top.bottom(), cell.width(), detail.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         detail.elidedText(lines.at(1), Qt::ElideRight, cell.width()));
    }
}

} // namespace

ClientRowDelegate::ClientRowDelegate(LookOf lookOf, ColumnsNow columns, ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent), m_lookOf(std::move(lookOf)), m_columns(std::move(columns)), m_theme(std::move(theme))
{
}

// The height does not depend on the company, so a row with one line is as high as one with two.
QSize ClientRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), kRowHeight};
}

void ClientRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Company *company = RowListModel<Company, QString>::rowAt(index);
    // An index with no company behind it leaves its row unpainted.
    if (!company)
        return;
    paintRow(*painter, option.rect, *company, m_lookOf(*company));
}

void ClientRowDelegate::paintRow(QPainter &painter, const QRect &row, const Company &company, const ClientRowLook &look) const
{
    const T t(m_theme);
    // Paired with the restore at the end, so that this row's opacity, pen and fonts do not carry
    // over to the next row drawn with the same painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintRowFrame(painter, row, look.hover, look.selected, m_theme);
    // Set after the frame is painted, so the dimming applies to the contents and not to the hover
    // or selected fill.
    if (!company.isActive)
        painter.setOpacity(kInactiveOpacity);

    const ClientRowLayout cells = ClientRowLayout::of(row, m_columns());
    const QColor divider = t.colDivider();

    // The client: avatar, then the name over the e-mail.
    const QRect clientCell = ClientRowLayout::content(cells.client);
    // 28 in a row of 52 leaves 12 above and below. For a row at x 0 the content starts at 24
    // (inset 16, padding 8), the avatar ends at 52 and the text starts at 62.
    const QRectF avatar(clientCell.left(), row.top() + (row.height() - kClientRowAvatar) / 2.0, kClientRowAvatar, kClientRowAvatar);
    paintClientAvatar(painter, avatar, company, m_theme);
    const int textLeft = int(avatar.right()) + kClientRowAvatarGap;
    // The name is in the list even when it is empty, so this cell does not fall back to the dash.
    QStringList nameLines{company.name};
    if (const std::optional<QString> email = val(company.email))
        nameLines << *email;
    // QRect::right is inclusive, hence the + 1. A cell too narrow for the avatar gives the text a
    // width of 0 rather than a negative one.
    paintCellLines(painter, QRect(textLeft, row.top(), std::max(0, clientCell.right() + 1 - textLeft), row.height()), nameLines,
                   clientRowNameFont(), t.ink(), t);
    paintClientCellDivider(painter, cells.client, divider);

    if (cells.contact) {
        paintCellLines(painter, ClientRowLayout::content(*cells.contact), contactLines(company), clientRowDetailFont(), t.ink3(), t);
        paintClientCellDivider(painter, *cells.contact, divider);
    }
    if (cells.industry) {
        const std::optional<QString> industry = val(company.industry);
        paintCellLines(painter, ClientRowLayout::content(*cells.industry), industry ? QStringList{*industry} : QStringList{},
                       clientRowDetailFont(), t.slate500(), t);
        paintClientCellDivider(painter, *cells.industry, divider);
    }
    paintStatusBadge(painter, ClientRowLayout::content(cells.status), company.isActive, m_theme);
    paintClientCellDivider(painter, cells.status, divider);
    if (cells.added) {
        painter.setFont(clientRowDetailFont());
        painter.setPen(t.slate500());
        // An unknown creation date leaves the cell blank, without the dash that the contact and
        // industry cells show.
        const std::optional<DateTime> &created = company.createdAtIfKnown();
        const QString added = created ? fmtDate(*created) : QString();
        painter.drawText(ClientRowLayout::content(*cells.added), Qt::AlignLeft | Qt::AlignVCenter, added);
        paintClientCellDivider(painter, *cells.added, divider);
    }
    if (cells.editButton)
        paintIconBtn(painter, *cells.editButton, AppIcon::Edit, look.editUnderPointer, look.edit, m_theme);
    painter.restore();
}

} // namespace oz::people
