/*
 * Paints the rows of the search list directly, without a widget per row. The view asks for a row's
 * height and then for its painting; both look the row up in the results model and split into group
 * heads and hits. Consecutive hits of a group are drawn as slices of one rounded card, so the
 * height and the painting must use the same extra edge at a group's first and last row. Icons are
 * rendered once per symbol and colour and then reused.
 */
#include "screens/admin/admin_search_delegate.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "screens/admin/admin_search_results.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace oz {

namespace {

// Holds an 18 pixel icon with 8 on each side: 8 + 18 + 8 = 34. Change it together with the offset
// and the icon size below.
constexpr int kAdminSearchTile = 34;
constexpr qreal kAdminSearchRadius = 14;

AppIcon adminSearchIcon(AdminHitIcon icon)
{
    switch (icon) {
    case AdminHitIcon::assignment: return AppIcon::Assignment;
    case AdminHitIcon::folder: return AppIcon::FolderOpen;
    case AdminHitIcon::printer: return AppIcon::Printer;
    case AdminHitIcon::person: return AppIcon::Person;
    }
    // Reached only by a value outside the enum, which is possible because the icon travels as an
    // int.
    return AppIcon::Assignment;
}

// A rounded pill of `text` with its left edge at `left`, centred on `middle`; gives its width.
qreal paintAdminSearchPill(QPainter &painter, qreal left, qreal middle, const QString &text, const QColor &ink, const QColor &fill)
{
    const QFont font = AppFonts::ui(11, 700);
    const QFontMetricsF metrics(font);
    // Eight pixels of padding on each side of the text and two above and below. The hit painting
    // repeats this font and the 16 to reserve room for a badge, so change them together.
    const QRectF box(left, middle - (metrics.height() + 4) / 2, metrics.horizontalAdvance(text) + 16, metrics.height() + 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 8, 8);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, text);
    return box.width();
}

// The title on one line, the first occurrence of the query in blue on a pale blue ground.
void paintAdminSearchTitle(QPainter &painter, const QPointF &at, qreal width, const QString &title,
                           const std::optional<AdminHighlight> &highlight, const QColor &ink, const QColor &mark)
{
    QTextLayout layout(title, AppFonts::ui(14, 600));
    if (highlight) {
        QTextCharFormat marked;
        marked.setForeground(mark);
        QColor ground = mark;
        ground.setAlphaF(0.10F);
        marked.setBackground(ground);
        layout.setFormats({QTextLayout::FormatRange{highlight->start, highlight->length, marked}});
    }
    layout.beginLayout();
    // Only one line is laid out, so a title that is too wide breaks at a word and the rest is not
    // drawn, without an ellipsis.
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    // The pen colours the text outside the marked range; the range brings its own foreground.
    painter.setPen(ink);
    layout.draw(&painter, at);
}

} // namespace

AdminSearchDelegate::AdminSearchDelegate(ScreenTheme theme, QObject *parent) : QStyledItemDelegate(parent), m_theme(std::move(theme)) {}

QSize AdminSearchDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The view has to use the results model directly. Behind a proxy the cast gives null, and the
    // row gets no size and no painting.
    const auto *model = qobject_cast<const AdminSearchResults *>(index.model());
    const AdminSearchRow *row = model ? model->rowAt(index.row()) : nullptr;
    if (!row)
        return {};
    if (row->isHead())
        return {option.rect.width(), kHeadHeight};
    // A group's only hit is both first and last and gets the edge twice.
    return {option.rect.width(), kHitHeight + (row->firstInGroup ? kCardEdge : 0) + (row->lastInGroup ? kCardEdge : 0)};
}

void AdminSearchDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const AdminSearchResults *>(index.model());
    const AdminSearchRow *row = model ? model->rowAt(index.row()) : nullptr;
    if (!row)
        return;
    // The view shares one painter among its rows, so the pen, brush and font set here must not
    // leak into the next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (row->isHead())
        paintHead(*painter, option.rect, model->hitOf(*row).group, row->groupCount);
    else
        paintHit(*painter, option.rect, index);
    painter->restore();
}

void AdminSearchDelegate::paintHead(QPainter &painter, const QRect &box, const QString &group, int count) const
{
    // 20 points above the group, 8 between its head and its card.
    const QFont font = AppFonts::ui(12, 700);
    const QFontMetricsF metrics(font);
    // QRect::bottom() is the last pixel inside, hence the + 1. For a box from 0 to 39 and a text
    // height of 16 the middle is 40 - 8 - 8 = 24.
    const qreal middle = box.bottom() + 1 - 8 - metrics.height() / 2;
    painter.setFont(font);
    painter.setPen(m_theme(0xFF64748B));
    // Drawing at a point places the baseline, so the ascent is added to the top of the text.
    painter.drawText(QPointF(box.left(), middle - metrics.height() / 2 + metrics.ascent()), group);
    paintAdminSearchPill(painter, box.left() + metrics.horizontalAdvance(group) + 8, middle, QString::number(count), m_theme(0xFF64748B),
                         m_theme(0xFFF1F5F9));
}

void AdminSearchDelegate::paintHit(QPainter &painter, const QRect &box, const QModelIndex &index) const
{
    // Unchecked, because paint() has already tested the model's type and the row.
    const auto &model = static_cast<const AdminSearchResults &>(*index.model());
    const AdminSearchRow &row = *model.rowAt(index.row());
    const AdminSearchHit &hit = model.hitOf(row);

    // The group's card: its slice of this row, rounded at the group's ends, with its border.
    QPainterPath card;
    // Where the group goes on, the shape reaches 14 pixels past the row, so its round corners and
    // end border fall outside the clip and only straight sides show. A middle row from 0 to 60 is
    // drawn from -14 to 74. The half pixel puts the one pixel border on whole pixels.
    const QRectF slab = QRectF(box).adjusted(0.5, row.firstInGroup ? 0.5 : -kAdminSearchRadius, -0.5,
                                             row.lastInGroup ? -0.5 : kAdminSearchRadius);
    card.addRoundedRect(slab, kAdminSearchRadius, kAdminSearchRadius);
    painter.save();
    painter.setClipRect(box);
    painter.setPen(QPen(m_theme(0xFFE2E8F0), 1));
    painter.setBrush(m_theme(0xFFFFFFFF));
    painter.drawPath(card);
    painter.restore();

    // Taking the edges off again leaves every hit the same inner height, so the contents sit alike
    // in all rows.
    const QRect inner = box.adjusted(12, row.firstInGroup ? kCardEdge : 0, -12, row.lastInGroup ? -kCardEdge : 0);
    // A filled rule: an antialiased line this far down a tall list costs more than the row.
    if (!row.lastInGroup)
        painter.fillRect(QRect(inner.left(), inner.bottom(), inner.width(), 1), m_theme(0xFFF1F5F9));
    const qreal middle = inner.top() + inner.height() / 2.0;

    QColor tint = hit.iconColour;
    tint.setAlphaF(0.10F);
    const QRectF tile(inner.left(), middle - kAdminSearchTile / 2.0, kAdminSearchTile, kAdminSearchTile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(tint.rgba()));
    painter.drawRoundedRect(tile, 10, 10);
    painter.drawPixmap(tile.topLeft() + QPointF(8, 8), iconPixmap(int(hit.icon), m_theme(hit.iconColour.rgba())));

    // From the right: the chevron, then the badge, then the texts take what is left.
    const QFont chevronFont = AppFonts::ui(18, 400);
    const QFontMetricsF chevronMetrics(chevronFont);
    const QString chevron = QStringLiteral("›");
    // This is the left end of the space already used and moves left with each item. With the inner
    // edge at 400, a chevron of 6 and a badge text of 40 it goes 394, 386, 330, 322, and the texts
    // end at 322. Without a badge they end at 386.
    qreal right = inner.right() + 1 - chevronMetrics.horizontalAdvance(chevron);
    painter.setFont(chevronFont);
    painter.setPen(m_theme(0xFF94A3B8));
    painter.drawText(QPointF(right, middle - chevronMetrics.height() / 2 + chevronMetrics.ascent()), chevron);
    right -= 8;
    if (hit.badge) {
        const QFontMetricsF badgeMetrics(AppFonts::ui(11, 700));
        right -= badgeMetrics.horizontalAdvance(*hit.badge) + 16;
        paintAdminSearchPill(painter, right, middle, *hit.badge, m_theme(hit.badgeColour.rgba()), m_theme(hit.badgeBackground.rgba()));
        right -= 8;
    }

    const qreal left = tile.right() + 12;
    const QFontMetricsF titleMetrics(AppFonts::ui(14, 600));
    const QFont subtitleFont = AppFonts::ui(12, 400);
    const QFontMetricsF subtitleMetrics(subtitleFont);
    // Centres both lines as one block: heights of 18 and 14 with the gap of 2 make 34, so the
    // title starts 17 above the middle.
    const qreal textTop = middle - (titleMetrics.height() + 2 + subtitleMetrics.height()) / 2;
    paintAdminSearchTitle(painter, QPointF(left, textTop), right - left, hit.title, model.highlightAt(index.row()), m_theme(0xFF0F172A),
                          m_theme(0xFF2563EB));
    painter.setFont(subtitleFont);
    painter.setPen(m_theme(0xFF64748B));
    painter.drawText(QPointF(left, textTop + titleMetrics.height() + 2 + subtitleMetrics.ascent()),
                     subtitleMetrics.elidedText(hit.subtitle, Qt::ElideRight, right - left));
}

// Use the returned reference at once, as a later call can insert into the cache it points into.
const QPixmap &AdminSearchDelegate::iconPixmap(int icon, const QColor &colour) const
{
    // The icon fills the upper 32 bits and the colour with its alpha the lower, so no two pairs
    // share a key. Icon 2 in 0xFF2563EB gives 0x2FF2563EB. The cast must come before the shift,
    // which would overflow an int.
    const quint64 key = (quint64(icon) << 32) | colour.rgba();
    auto found = m_icons.find(key);
    if (found == m_icons.end())
        found = m_icons.insert(key, appIcon(adminSearchIcon(AdminHitIcon(icon)), colour, 18).pixmap(18, 18));
    return *found;
}

} // namespace oz
