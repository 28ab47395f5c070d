/*
 * Paints one material per row, either as a wide table row or as a compact two-line row, depending
 * on the compact flag. In wide mode the columns set from outside decide both the cells and the
 * width left for the name, and the action icons are placed by the same function that hit-testing
 * can call. Selection and hover are stored state that the painting reads; the setters only assign
 * it, so the owner has to trigger the repaint or new layout. The stock pill is a free function,
 * usable outside the delegate.
 */
#include "screens/materials/material_row_delegate.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/material_table_model.h"
#include "screens/materials/stock_dates.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace oz {
namespace {

constexpr QRgb kRowRule = 0xFFF1F5F9;
constexpr QRgb kSelectedRule = 0xFFBFDBFE;
constexpr QRgb kHoveredRow = 0xFFFAFAFB;
constexpr QRgb kSuccessInk = 0xFF166534; // the in-stock pill's text on its green tint
constexpr int kActionGap = 4;

// The three colours of one pill as raw values; they pass through the theme only when painted.
struct PillLook {
    QRgb fill;
    QRgb ink;
    QRgb dot;
};

PillLook pillLook(Stock stock)
{
    switch (stock) {
    case Stock::out:
        return {colours::kDangerTint, colours::kDangerInk, colours::kDanger};
    case Stock::low:
        return {colours::kWarningSoft, colours::kWarningInk, colours::kWarning};
    case Stock::ok:
        break;
    }
    return {colours::kSuccessSoft, kSuccessInk, colours::kSuccess};
}

const char *actionIcon(RowAction action)
{
    switch (action) {
    case RowAction::receive:
        return materialIcons::kReceive;
    case RowAction::edit:
        return materialIcons::kPencil;
    case RowAction::view:
        break;
    }
    return materialIcons::kChevronRight;
}

// Draws `text` cut to `rect`'s width with an ellipsis.
void drawElided(QPainter &painter, const QRectF &rect, const QString &text, int flags = Qt::AlignLeft | Qt::AlignVCenter)
{
    // Measured with the painter's current font, so the caller must set the font before calling.
    const QString shown = QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, flags, shown);
}

} // namespace

qreal paintStockPill(QPainter &painter, const ScreenTheme &theme, Stock stock, qreal left, qreal centreY)
{
    const PillLook look = pillLook(stock);
    const QFont font = AppFonts::ui(11, 700);
    const QString label = stockLabel(stock);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(label);
    // Left padding 8, dot 6, gap 5, the label, right padding 9: a label 40 wide gives a pill 68
    // wide. The label therefore starts at 19, the sum of the first three. paintCompact repeats
    // this sum and must change with it.
    const qreal width = 8 + 6 + 5 + textWidth + 9;
    const QRectF pill(left, centreY - 11, width, 22);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(look.fill));
    // A radius of 11 is half the height of 22, which makes the ends full half circles.
    painter.drawRoundedRect(pill, 11, 11);
    painter.setBrush(theme(look.dot));
    painter.drawEllipse(QRectF(pill.left() + 8, centreY - 3, 6, 6));
    painter.setFont(font);
    painter.setPen(theme(look.ink));
    painter.drawText(QRectF(pill.left() + 19, pill.top(), textWidth + 1, pill.height()), Qt::AlignLeft | Qt::AlignVCenter, label);
    painter.restore();
    return width;
}

// Until setColumns is called, the columns are those kept at width 0, stock and status, so no
// actions are shown.
MaterialRowDelegate::MaterialRowDelegate(ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_theme(std::move(theme))
    , m_columns(materialColsForWidth(0))
{
}

int MaterialRowDelegate::materialWidth(int rowWidth, const std::vector<MaterialColumn> &columns)
{
    const int taken = std::accumulate(columns.begin(), columns.end(), 0, [](int sum, const MaterialColumn &column) { return sum + column.width; });
    // The name cell gets what the columns and both side margins leave. A row 800 wide with stock,
    // min, status and actions (458 together) leaves 800 - 32 - 458 = 310. The clamp keeps a narrow
    // row from giving a negative width.
    return std::max(0, rowWidth - 2 * kSideMargin - taken);
}

std::optional<std::array<QRect, 3>> MaterialRowDelegate::actionRects(const QRect &row) const
{
    // The squares are laid out from the row's right edge, which only fits when the actions are the
    // last column. Compact rows have no action icons.
    if (m_compact || m_columns.empty() || m_columns.back().id != MaterialColumnId::actions)
        return std::nullopt;
    // QRect::right() is the last pixel inside, so 1 is added to get the true edge.
    const int right = row.right() + 1 - kSideMargin - kCellPadding;
    const int top = row.top() + (row.height() - kActionSide) / 2;
    std::array<QRect, 3> rects;
    // The order follows RowAction: receive, edit, view. In a row from 0 to 800 the right limit is
    // 776, and the squares start at 690, 720 and 750, each 26 wide with a gap of 4. Together they
    // take 86 of the 88 that the column's padding leaves.
    for (int i = 0; i < 3; ++i)
        rects[std::size_t(i)] = QRect(right - (3 - i) * kActionSide - (2 - i) * kActionGap, top, kActionSide, kActionSide);
    return rects;
}

QString MaterialRowDelegate::actionTooltip(RowAction action)
{
    switch (action) {
    case RowAction::receive:
        return QStringLiteral("Receive batch");
    case RowAction::edit:
        return QStringLiteral("Edit");
    case RowAction::view:
        break;
    }
    return QStringLiteral("View batches");
}

QSize MaterialRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), m_compact ? kCompactRowHeight : kRowHeight};
}

void MaterialRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const MaterialModel *material = MaterialTableModel::rowAt(index);
    if (!material)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Compact rows show neither hover nor selection. The default hover row of -1 matches no valid
    // index.
    if (m_compact)
        paintCompact(*painter, option.rect, *material);
    else
        paintWide(*painter, option.rect, *material, index.row() == m_hover.row);
    painter->restore();
}

// Leaves the painter without a pen and with the tile's brush, so callers must set a pen before
// drawing text.
void MaterialRowDelegate::paintTile(QPainter &painter, const QRectF &tile, MeasureType type, bool selected) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(selected ? colours::kPrimaryTint : colours::kSurfaceMuted));
    painter.drawRoundedRect(tile, radius::k8, radius::k8);
    // The icon scales with the tile: about 16 in the wide row's tile of 28, about 19 in the
    // compact one of 34.
    const qreal icon = tile.width() * 0.57;
    paintLineDrawing(painter, measureTypeIcon(type),
                     QRectF(tile.center().x() - icon / 2, tile.center().y() - icon / 2, icon, icon),
                     m_theme(selected ? colours::kPrimary : colours::kInkMuted));
}

void MaterialRowDelegate::paintWide(QPainter &painter, const QRect &row, const MaterialModel &material, bool hovered) const
{
    // Without a selected id the first test already fails, so no row counts as selected.
    const bool selected = m_selectedId && material.id == m_selectedId;
    // Selection wins over hover for the background, yet a selected row under the pointer still
    // passes its hovered action on to the cells below.
    if (selected) {
        painter.fillRect(row, m_theme(colours::kPrimarySoft));
        painter.fillRect(QRect(row.left(), row.bottom(), row.width(), 1), m_theme(kSelectedRule));
    } else if (hovered) {
        painter.fillRect(row, m_theme(kHoveredRow));
        painter.fillRect(QRect(row.left(), row.top(), row.width(), 1), m_theme(colours::kBorder));
        painter.fillRect(QRect(row.left(), row.bottom(), row.width(), 1), m_theme(colours::kBorder));
    } else {
        painter.fillRect(row, m_theme(colours::kSurface));
        painter.fillRect(QRect(row.left(), row.bottom(), row.width(), 1), m_theme(kRowRule));
    }
    // "MATERIAL": the type tile, the name and the trimmed description below it.
    const int nameWidth = materialWidth(row.width(), m_columns);
    const QRectF cell(row.left() + kSideMargin, row.top(), nameWidth, row.height());
    const QRectF tile(cell.left() + kCellPadding, cell.center().y() - 14, 28, 28);
    paintTile(painter, tile, material.measureType, selected);
    const QString description = material.description.value_or(QString()).trimmed();
    const qreal textLeft = tile.right() + 10;
    // The text runs from 10 past the tile to the cell's right padding. A name cell 250 wide loses
    // 8 + 28 + 10 + 8, which leaves 196.
    const QRectF text(textLeft, cell.top(), cell.right() - kCellPadding - textLeft, cell.height());
    painter.setFont(AppFonts::ui(13.5, 600));
    painter.setPen(m_theme(selected ? colours::kPrimary : colours::kInk));
    // A missing or blank description lets the name centre on the full row height. Otherwise the
    // name takes 8 to 27 and the description 27 to 44, which leaves 8 free above and below in a
    // row of 52.
    if (description.isEmpty()) {
        drawElided(painter, text, material.name());
    } else {
        drawElided(painter, QRectF(text.left(), text.top() + 8, text.width(), 19), material.name());
        painter.setFont(type::caption());
        painter.setPen(m_theme(colours::kInkMuted));
        drawElided(painter, QRectF(text.left(), text.top() + 27, text.width(), 17), description);
    }
    qreal left = cell.right();
    const QColor divider = m_theme(kRowRule);
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        // The divider covers the last pixel of the cell to its left, so it takes no width from the
        // column and the positions still add up to those of materialWidth.
        painter.fillRect(QRectF(left - 1, row.top(), 1, row.height()), divider);
        const QRectF columnCell(left, row.top(), m_columns[i].width, row.height());
        paintCell(painter, columnCell, m_columns[i].id, material, row, selected || hovered,
                  hovered ? m_hover.action : std::nullopt);
        left += m_columns[i].width;
    }
}

void MaterialRowDelegate::paintCell(QPainter &painter, const QRectF &cell, MaterialColumnId id, const MaterialModel &material,
                                    const QRect &row, bool lit, std::optional<RowAction> hotAction) const
{
    const QRectF content = cell.adjusted(kCellPadding, 0, -kCellPadding, 0);
    switch (id) {
    case MaterialColumnId::type:
        painter.setFont(type::bodySmall());
        painter.setPen(m_theme(colours::kInkSoft));
        drawElided(painter, content, measureTypeLabel(material.measureType));
        return;
    case MaterialColumnId::stock:
    case MaterialColumnId::min: {
        const double value = id == MaterialColumnId::stock ? material.currentStock : material.minStockLevel;
        // A minimum of zero or less shows as a dash, while a stock of zero is still written as a
        // figure.
        if (id == MaterialColumnId::min && value <= 0) {
            painter.setFont(type::bodySmall());
            painter.setPen(m_theme(colours::kInkFaint));
            painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("–"));
            return;
        }
        const QFont figure = AppFonts::ui(13, id == MaterialColumnId::stock ? 600 : 500);
        const QString number = fmtStock(value);
        painter.setFont(figure);
        painter.setPen(m_theme(id == MaterialColumnId::stock ? colours::kInk : colours::kInkSoft));
        painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter, number);
        // Measured in the figure's font with a trailing space, so the unit starts one such space
        // after the number. Only the unit is shortened when the cell is too narrow.
        const qreal used = QFontMetricsF(figure).horizontalAdvance(number + QLatin1Char(' '));
        painter.setFont(type::caption());
        painter.setPen(m_theme(colours::kInkMuted));
        drawElided(painter, content.adjusted(used, 0, 0, 0), material.unitShort());
        return;
    }
    case MaterialColumnId::status:
        paintStockPill(painter, m_theme, stockOf(material), content.left(), content.center().y());
        return;
    case MaterialColumnId::updated:
        painter.setFont(type::bodySmall());
        painter.setPen(m_theme(colours::kInkMuted));
        drawElided(painter, content, material.updatedAt ? dayMonthYear(*material.updatedAt) : QString());
        return;
    case MaterialColumnId::actions:
        break;
    }
    // Reached only for the actions column, since the other cases return. The rectangles come from
    // the whole row, not from this cell, so the icons lie exactly where actionRects reports them.
    const std::optional<std::array<QRect, 3>> rects = actionRects(row);
    if (!rects)
        return;
    painter.save();
    // Faint until the row is pointed at or chosen; clickable either way.
    painter.setOpacity(lit ? 1.0 : 0.35);
    for (int i = 0; i < 3; ++i) {
        const auto action = RowAction(i);
        const QRect rect = (*rects)[std::size_t(i)];
        // False for each icon when no action is hovered, as an empty optional equals no action.
        const bool hot = hotAction == action;
        if (hot) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(colours::kSurfaceMuted));
            painter.drawRoundedRect(rect, radius::k6, radius::k6);
        }
        // Insetting by 5 on each side leaves a 16 square for the icon inside the 26 target.
        paintLineDrawing(painter, actionIcon(action), QRectF(rect).adjusted(5, 5, -5, -5),
                         m_theme(hot ? colours::kInkSoft : colours::kInkMuted));
    }
    painter.restore();
}

void MaterialRowDelegate::paintCompact(QPainter &painter, const QRect &row, const MaterialModel &material) const
{
    painter.fillRect(row, m_theme(colours::kSurface));
    painter.fillRect(QRect(row.left(), row.bottom(), row.width(), 1), m_theme(kRowRule));
    const QRectF tile(row.left() + kSideMargin, row.center().y() - 17, 34, 34);
    paintTile(painter, tile, material.measureType, false);
    // Right: the chevron, and left of it the stock over its pill.
    const QRectF chevron(row.right() - kSideMargin - 16, row.center().y() - 8, 16, 16);
    paintLineDrawing(painter, materialIcons::kChevronRight, chevron, m_theme(colours::kInkFaint));
    const Stock stock = stockOf(material);
    const QString figure = fmtStock(material.currentStock) + QLatin1Char(' ') + material.unitShort();
    const QFont figureFont = AppFonts::ui(13, 600);
    const QFont pillFont = AppFonts::ui(11, 700);
    // The pill is right-aligned, so its width is needed before paintStockPill can return it. Font
    // and sums must match that function, or the pill misses the right edge.
    const qreal pillWidth = 8 + 6 + 5 + QFontMetricsF(pillFont).horizontalAdvance(stockLabel(stock)) + 9;
    // The wider of figure and pill sets the space taken from the name. In a row 390 wide the
    // chevron starts at 357 and the right edge is 347; with 80 taken here, the name gets 347 - 80
    // - 12 - 62 = 193.
    const qreal rightWidth = std::max(pillWidth, QFontMetricsF(figureFont).horizontalAdvance(figure));
    const qreal rightEdge = chevron.left() - 10;
    painter.setFont(figureFont);
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRectF(rightEdge - rightWidth, row.top() + 10, rightWidth, 18), Qt::AlignRight | Qt::AlignVCenter, figure);
    // Centred on 41 with a height of 22, the pill spans 30 to 52, just below the figure, which
    // ends at 28.
    paintStockPill(painter, m_theme, stock, rightEdge - pillWidth, row.top() + 41);
    // Middle: the name over the description, or the type when there is none.
    const qreal left = tile.right() + 12;
    const QRectF middle(left, row.top(), rightEdge - rightWidth - 12 - left, row.height());
    painter.setFont(AppFonts::ui(14, 600));
    painter.setPen(m_theme(colours::kInk));
    drawElided(painter, QRectF(middle.left(), row.top() + 12, middle.width(), 20), material.name());
    const QString description = material.description.value_or(QString()).trimmed();
    painter.setFont(type::caption());
    painter.setPen(m_theme(colours::kInkMuted));
    drawElided(painter, QRectF(middle.left(), row.top() + 33, middle.width(), 18),
               description.isEmpty() ? measureTypeLabel(material.measureType) : description);
}

} // namespace oz
