/*
 * Paints a card from the row's company in the model and a look fetched through a callback at each
 * paint. The cell size comes from a callback too, so the delegate stores nothing about single
 * rows. Everything drawn is placed from the card's rectangle inside the cell: the top and bottom
 * lines hang on its edges, and the text lines follow below the avatar.
 */
#include "screens/people/client_card_delegate.h"

#include "components/row_list_model.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/people/client_format.h"
#include "screens/people/client_marks.h"
#include "screens/people/icon_btn.h"
#include "screens/people/painted_frames.h"
#include "screens/people/people_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

namespace oz::people {
namespace {

constexpr int kClientCardNameGap = 10;

QFont clientCardNameFont()
{
    return AppFonts::ui(14, 700);
}

QFont clientCardDetailFont()
{
    return AppFonts::ui(12, 400);
}

} // namespace

ClientCardDelegate::ClientCardDelegate(LookOf lookOf, CellSize cellSize, ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent), m_lookOf(std::move(lookOf)), m_cellSize(std::move(cellSize)), m_theme(std::move(theme))
{
}

QSize ClientCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_cellSize();
}

void ClientCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Company *company = RowListModel<Company, QString>::rowAt(index);
    // An index without a company paints nothing; leaving before save keeps save and restore
    // paired.
    if (!company)
        return;
    const ClientCardLook look = m_lookOf(*company);
    const T t(m_theme);
    const QRect card = cardInCell(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Set ahead of the first drawing, so the frame fades along with its contents. restore undoes
    // it; otherwise the cards drawn after an inactive one with the same painter would be faint
    // too.
    if (!company->isActive)
        painter->setOpacity(kInactiveOpacity);
    paintCardFrame(*painter, card, look.hover, look.selected, m_theme);

    const QRect inside = card.adjusted(kCardPadding, kCardPadding, -kCardPadding, -kCardPadding);
    paintClientAvatar(*painter, QRectF(inside.left(), inside.top(), kAvatar, kAvatar), *company, m_theme);
    paintIconBtn(*painter, cardEditButtonIn(card, kAvatar), AppIcon::Edit, look.editUnderPointer, look.edit, m_theme);

    const QFontMetricsF nameMetrics(clientCardNameFont());
    const QFontMetricsF detailMetrics(clientCardDetailFont());
    // With a padding of 14 and a card starting at y 0, the name starts at 14 + 36 + 10 = 60.
    const QRectF nameLine(inside.left(), inside.top() + kAvatar + kClientCardNameGap, inside.width(), nameMetrics.height());
    painter->setFont(clientCardNameFont());
    painter->setPen(t.ink());
    painter->drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter, nameMetrics.elidedText(company->name, Qt::ElideRight, inside.width()));
    painter->setFont(clientCardDetailFont());
    painter->setPen(t.slate500());
    painter->drawText(QRectF(inside.left(), nameLine.bottom(), inside.width(), detailMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      detailMetrics.elidedText(cardContactLine(*company), Qt::ElideRight, inside.width()));

    // The bottom line: the badge, then the industry.
    const QSizeF badge = statusBadgeSize(company->isActive);
    // QRect's bottom is its last row of pixels, hence the + 1. A card covering y 0 to 155 with a
    // padding of 14 has its inside from 14 to 141, so a badge 22 high starts at 142 - 22 = 120.
    const QRectF bottom(inside.left(), inside.bottom() + 1 - badge.height(), inside.width(), badge.height());
    paintStatusBadge(*painter, bottom, company->isActive, m_theme);
    if (const std::optional<QString> industry = val(company->industry)) {
        const QRectF rest = bottom.adjusted(badge.width() + space::k8, 0, 0, 0);
        painter->setFont(clientCardDetailFont());
        painter->setPen(t.slate400());
        painter->drawText(rest, Qt::AlignLeft | Qt::AlignVCenter, detailMetrics.elidedText(*industry, Qt::ElideRight, rest.width()));
    }
    painter->restore();
}

} // namespace oz::people
