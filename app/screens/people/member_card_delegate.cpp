/*
 * Draws member cards straight onto the view's painter, with no widget per card. The row gives the
 * member, m_lookOf is asked at paint time for the hover, selection and edit button state, and
 * m_cellSize gives the size of the cell. paint() works downwards from the card's frame: avatar and
 * edit button, name, e-mail, then the bottom line.
 */
#include "screens/people/member_card_delegate.h"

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

constexpr int kCardAvatar = 36;
constexpr int kCardNameGap = 10;

QFont cardNameFont()
{
    return AppFonts::ui(14, 700);
}

QFont cardDetailFont()
{
    return AppFonts::ui(12, 400);
}

} // namespace

MemberCardDelegate::MemberCardDelegate(LookOf lookOf, CellSize cellSize, ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent), m_lookOf(std::move(lookOf)), m_cellSize(std::move(cellSize)), m_theme(std::move(theme))
{
}

QRect MemberCardDelegate::cardIn(const QRect &cell)
{
    return cardInCell(cell);
}

QRect MemberCardDelegate::editButtonIn(const QRect &card)
{
    return cardEditButtonIn(card, kCardAvatar);
}

// The index is ignored: every cell gets the size the callback returns at that moment.
QSize MemberCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_cellSize();
}

void MemberCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Member *member = RowListModel<Member, QString>::rowAt(index);
    // Without a member there is nothing to draw, and leaving here, before save(), keeps save() and
    // restore() paired.
    if (!member)
        return;
    const MemberCardLook look = m_lookOf(*member);
    const T t(m_theme);
    const QRect card = cardIn(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintCardFrame(*painter, card, look.hover, look.selected, m_theme);

    const QRect inside = card.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    paintMemberAvatar(*painter, QRectF(inside.left(), inside.top(), kCardAvatar, kCardAvatar), *member, m_theme);
    if (look.editable)
        paintIconBtn(*painter, editButtonIn(card), AppIcon::Edit, look.editUnderPointer, look.edit, m_theme);

    const QFontMetricsF nameMetrics(cardNameFont());
    const QFontMetricsF detailMetrics(cardDetailFont());
    const qreal nameTop = inside.top() + kCardAvatar + kCardNameGap;
    // The tag's room is taken off before the name is elided: with 200 inside and 30 for tag and
    // gap, the name gets 170. On a very narrow card the width stops at 0 and does not go negative.
    const qreal tagRoom = look.own ? youTagSize().width() + space::k6 : 0;
    const QString name = nameMetrics.elidedText(shownName(member->name), Qt::ElideRight, std::max<qreal>(0, inside.width() - tagRoom));
    const QRectF nameLine(inside.left(), nameTop, inside.width(), nameMetrics.height());
    painter->setFont(cardNameFont());
    painter->setPen(t.ink());
    painter->drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter, name);
    // Placed by the width of the elided name, so the tag follows the text as drawn.
    if (look.own)
        paintYouTag(*painter, nameLine.adjusted(nameMetrics.horizontalAdvance(name) + space::k6, 0, 0, 0), m_theme);
    painter->setFont(cardDetailFont());
    painter->setPen(t.slate500());
    painter->drawText(QRectF(inside.left(), nameLine.bottom(), inside.width(), detailMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      detailMetrics.elidedText(member->email, Qt::ElideRight, inside.width()));

    // The bottom line: the badge at the left, the join date at the right.
    const QString joined = fmtDate(member->createdAt);
    const qreal joinedWidth = detailMetrics.horizontalAdvance(joined);
    // QRect::bottom() is one less than the real edge, hence the + 1: an inside from 14 with height
    // 120 has bottom() 133, so this line runs from 112 to 134.
    const QRectF bottom(inside.left(), inside.bottom() + 1 - 22, inside.width(), 22);
    // The badge's room ends short of the date, so the two cannot share pixels on a narrow card.
    paintRoleBadge(*painter, bottom.adjusted(0, 0, -(joinedWidth + space::k8), 0), member->role, m_theme);
    painter->setPen(t.slate400());
    painter->drawText(bottom, Qt::AlignRight | Qt::AlignVCenter, joined);
    painter->restore();
}

} // namespace oz::people
