/*
 * Lays out and paints the rows of the project list: section labels across the full width and
 * project cards as tiles in columns. tilesFor() derives the columns and tile widths from the
 * viewport width. sizeHint(), paint() and helpEvent() each call it afresh, so the space reserved,
 * the card drawn and the tooltip area agree as long as the width is the same. Hover, pointer
 * position and animation phase come from the view at paint time; the delegate keeps no state per
 * row.
 */
#include "screens/projects/project_card_delegate.h"

#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/project_icons.h"
#include "screens/projects/project_items_view.h"
#include "screens/projects/project_mark_painter.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace oz {
namespace {

// Inner margin at the sides and the bottom of a card; the name and the pin button have their own
// distances from the top.
constexpr int kCardPadding = 16;
constexpr qreal kStripHeight = 3;

// May return null; sizeHint(), paint() and helpEvent() check for that before using the row.
const ProjectListItem *cardItemOf(const QModelIndex &index)
{
    return RowListModel<ProjectListItem, QString>::rowAt(index);
}

// Up to two lines of `text` in `box`, the second cut with an ellipsis.
void paintTwoLines(QPainter &painter, const QRectF &box, const QString &text)
{
    // Measures with the painter's current font, so the caller must set the font first.
    const QFontMetricsF metrics(painter.font());
    QTextLayout layout(text, painter.font());
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (!first.isValid()) {
        layout.endLayout();
        return;
    }
    // The width decides how much text the first line takes, so its length can be read only after
    // this, and the second line begins where it ends.
    first.setLineWidth(box.width());
    const QString firstText = text.mid(first.textStart(), first.textLength());
    // Used just to learn whether text is left over. The second line drawn is the whole remainder
    // cut to the box width, not this line's own share.
    QTextLine second = layout.createLine();
    layout.endLayout();
    painter.drawText(QRectF(box.left(), box.top(), box.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, firstText.trimmed());
    if (second.isValid())
        painter.drawText(QRectF(box.left(), box.top() + metrics.height(), box.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(text.mid(first.textLength()).trimmed(), Qt::ElideRight, box.width()));
}

} // namespace

// Rounds the number of columns up. With a maximum tile of 300, a gap of 10 and a width of 1000,
// ceil(1000 / 310) gives 4 columns, (1000 - 30) / 4 gives tiles of 242, and the last tile gets 999
// - 3 * 252 = 243.
ProjectCardDelegate::Tiles ProjectCardDelegate::tilesFor(int width)
{
    Tiles tiles;
    // At least one column, even at width 0, as the column count is a divisor here and in the place
    // calculations.
    tiles.columns = std::max(1, int(std::ceil(double(width) / (kMaxTileWidth + kGap))));
    // The division drops the remainder; the last tile's width is worked out from the full width
    // and so takes up those pixels.
    tiles.width = std::max(0, (width - kGap * (tiles.columns - 1)) / tiles.columns);
    // A line of items that reaches the view's last pixel column wraps its last item onto the
    // next line (the list view ends a line at its right edge, not one past it): the last tile
    // leaves that column free.
    tiles.lastWidth = std::max(0, width - 1 - (tiles.columns - 1) * (tiles.width + kGap));
    return tiles;
}

ProjectCardDelegate::ProjectCardDelegate(std::function<int()> viewportWidth, ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_viewportWidth(std::move(viewportWidth))
    , m_theme(std::move(theme))
{
}

// The item's rectangle includes the gaps to its neighbours, the card's does not. Places count from
// zero: with 4 columns, places 3 and 7 end a line and get the last width.
QRect ProjectCardDelegate::cardRect(const QRect &item, int place, const Tiles &tiles)
{
    const bool last = place % tiles.columns == tiles.columns - 1;
    return {item.left(), item.top(), last ? tiles.lastWidth : tiles.width, kTileHeight};
}

QRect ProjectCardDelegate::pinButtonRect(const QRect &card)
{
    // QRect::right() is the last pixel inside, one less than left plus width, hence the + 1. It
    // leaves exactly 12 pixels free at the right of the button.
    return {card.right() - 12 - kIconActionSide + 1, card.top() + 12, kIconActionSide, kIconActionSide};
}

QSize ProjectCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int width = m_viewportWidth();
    const ProjectListItem *item = cardItemOf(index);
    if (!item)
        return {};
    // A label asks for the full width, so no tile shares its line. The label of the other projects
    // also reserves a gap above itself.
    if (item->isHeader())
        return {width, kLabelHeight + (item->kind == ProjectListItem::Kind::othersHeader ? kSectionGap : 0)};
    const Tiles tiles = tilesFor(width);
    const bool last = item->place % tiles.columns == tiles.columns - 1;
    // The last tile of a line carries no gap at its right. In the example of 1000 pixels the line
    // adds up to 3 * 252 + 243 = 999, one short of the edge.
    return {last ? tiles.lastWidth : tiles.width + kGap, kTileHeight + kGap};
}

void ProjectCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const ProjectListItem *item = cardItemOf(index);
    if (!item)
        return;
    if (item->isHeader()) {
        // Measured up from the bottom of the item, so the section gap, where there is one, falls
        // above the label.
        const QRectF label(option.rect.left(), option.rect.bottom() + 1 - kLabelHeight, option.rect.width(), kLabelHeight - space::k6);
        paintSectionLabel(*painter, label, item->kind == ProjectListItem::Kind::pinnedHeader, item->count, m_theme);
        return;
    }
    // Null when the widget is not a ProjectItemsView; the card is then drawn without hover and
    // with the animation at its start.
    const auto *view = qobject_cast<const ProjectItemsView *>(option.widget);
    const bool hovered = view && view->hoveredRow() == index.row() && !item->deleting;
    // A row that is not a header must carry a project, since it is dereferenced without a check.
    const Project &project = *item->project;
    const QRectF card = cardRect(option.rect, item->place, tilesFor(m_viewportWidth()));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(item->deleting ? 0.45 : 1.0);
    QPainterPath frame;
    frame.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
    painter->setPen(QPen(m_theme(hovered ? colours::kBorderStrong : colours::kBorder), 1));
    painter->setBrush(m_theme(colours::kSurface));
    painter->drawPath(frame);
    // The clip is confined to this inner save and restore. It rounds the strip's ends to the
    // card's corners and must be gone before the text is drawn.
    painter->save();
    painter->setClipPath(frame);
    painter->fillRect(QRectF(card.left(), card.top(), card.width(), kStripHeight), toQColor(project.color));
    if (item->deleting) {
        // A red run along the top edge, over the strip.
        const qreal run = card.width() * 0.3;
        // The run starts fully outside the left edge and leaves at the right. On a card 200 wide
        // starting at 0, the run is 60 wide and its left side goes from -60 at phase 0 through 70
        // at 0.5 to 200 at 1.
        const qreal left = card.left() - run + (card.width() + run) * (view ? view->motionPhase() : 0);
        painter->fillRect(QRectF(left, card.top(), run, kStripHeight), m_theme(colours::kDanger));
    }
    painter->restore();

    const QRect pin = pinButtonRect(card.toRect());
    // The name and the client line both stop short of the pin button; this holds while deleting
    // too, when the button is not drawn, so the text does not shift.
    const qreal textRight = pin.left() - space::k8;
    const qreal left = card.left() + kCardPadding;
    painter->setFont(AppFonts::ui(14, 700));
    painter->setPen(m_theme(colours::kInk));
    const QRectF nameLine(left, card.top() + 14, textRight - left, 20);
    painter->drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(painter->font()).elidedText(project.name, Qt::ElideRight, nameLine.width()));
    painter->setFont(AppFonts::ui(12, 400));
    painter->setPen(m_theme(colours::kInkMuted));
    const QRectF clientLine(left, nameLine.bottom() + 2, textRight - left, 16);
    painter->drawText(clientLine, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(painter->font()).elidedText(project.clientNames(), Qt::ElideRight, clientLine.width()));
    if (!item->deleting) {
        // The pointer position counts only while this row is hovered; without one the button is
        // painted in its normal state.
        const std::optional<QPoint> at = hovered && view ? view->hoverPoint() : std::nullopt;
        paintIconAction(*painter, pin, {.hovered = at && pin.contains(*at), .active = item->pinned}, m_theme,
                        [&](const QRectF &box, const QColor &ink) { projectIcons::paintPin(*painter, box, ink, item->pinned); });
    }
    if (project.description && !project.description->isEmpty()) {
        painter->setFont(AppFonts::ui(12.5, 400));
        painter->setPen(m_theme(colours::kInkSoft));
        paintTwoLines(*painter, QRectF(left, clientLine.bottom() + space::k10, card.right() - kCardPadding - left, 36), *project.description);
    }
    const qreal right = card.right() - kCardPadding;
    // The lower rows are measured up from the bottom edge, so they keep their place whether or not
    // the card has a description.
    const QRectF marks(left, card.bottom() - kCardPadding - 22, right - left, 22);
    paintProgress(*painter, QRectF(left, marks.top() - space::k10 - 12, right - left, 12), progressLook(project), m_theme);
    const PillLook pill = priorityPill(project.priority);
    const QRectF pillAt = pillBox(QPointF(left, marks.center().y()), pill);
    paintPill(*painter, pillAt, pill, m_theme);
    qreal statusLeft = pillAt.right() + space::k8;
    // The current time is read at each paint, so the chip can change between repaints without any
    // change to the project. Without a chip the status label moves up to the pill.
    if (const std::optional<DueChipLook> chip = dueChip(project, DateTime::now())) {
        const QRectF chipAt = dueChipBox(QPointF(statusLeft, marks.center().y()), *chip);
        paintDueChip(*painter, chipAt, *chip, m_theme);
        statusLeft = chipAt.right() + space::k8;
    }
    // The label gets whatever width is left. The lower bound of 0 keeps the rectangle from turning
    // negative when the pill and the chip already reach the right margin.
    paintStatusLabel(*painter, QRectF(statusLeft, marks.top(), std::max(0.0, right - statusLeft), marks.height()), statusLook(project.status),
                     m_theme, true);
    painter->restore();
}

bool ProjectCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const ProjectListItem *item = cardItemOf(index);
    if (!item || item->isHeader() || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QRect card = cardRect(option.rect, item->place, tilesFor(m_viewportWidth()));
    // Anywhere else on the card, and on a card being deleted, an open tip is hidden. Returning
    // true marks the event as handled, so the default tooltip handling does not run.
    if (item->deleting || !pinButtonRect(card).contains(event->pos())) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), item->pinned ? QStringLiteral("Unpin project") : QStringLiteral("Pin to sidebar"), view->viewport());
    return true;
}

} // namespace oz
