/*
 * Paints the materials list as four text columns, for a header widget and for the rows of an item
 * view. Both use the same cell painter, which takes its rectangles from materialListCells, so a
 * header and a row with the same left edge and width share their column edges. Row texts come from
 * the model's material through materialListTexts, while the header passes fixed titles. Colours
 * are resolved through the stored theme at paint time.
 */
#include "screens/materials/material_list_row_delegate.h"

#include "core/theme/theme_tokens.h"
#include "extensions/fmt_num.h"
#include "screens/materials/material_table_model.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {

namespace {

// Relative widths: wide, narrow, narrow, wide.
constexpr std::array<int, 4> kMaterialListShares{2, 1, 1, 2};

void paintMaterialListCells(QPainter &painter, const QRect &row, const std::array<QString, 4> &texts, const QFont &font, const QColor &ink)
{
    painter.setFont(font);
    painter.setPen(ink);
    const QFontMetrics metrics(font);
    const std::array<QRect, 4> cells = materialListCells(row);
    for (std::size_t column = 0; column < cells.size(); ++column)
        painter.drawText(cells[column], Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         metrics.elidedText(texts[column], Qt::ElideRight, cells[column].width()));
}

} // namespace

std::array<QRect, 4> materialListCells(const QRect &row)
{
    const QRect inner = row.adjusted(space::k16, 0, -space::k16, 0);
    int total = 0;
    for (const int share : kMaterialListShares)
        total += share;
    std::array<QRect, 4> cells;
    int left = inner.left();
    int used = 0;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        used += kMaterialListShares[column];
        // The right edge comes from the running share, not from adding up rounded widths, so
        // rounding does not build up. The shares total 6, so an inner width of 100 puts the edges
        // at 33, 50, 66 and 100 from the left, and the last one meets the inner edge.
        const int right = inner.left() + inner.width() * used / total;
        // The k8 taken off is the gap before the next column; left still moves on to the full
        // edge.
        cells[column] = QRect(left, row.top(), right - left - space::k8, row.height());
        left = right;
    }
    return cells;
}

std::array<QString, 4> materialListTexts(const MaterialModel &material)
{
    return {material.name(), shortestDecimalText(material.currentStock), material.unit(), material.barcode.value_or(QString())};
}

MaterialListRowDelegate::MaterialListRowDelegate(ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_theme(std::move(theme))
{
}

void MaterialListRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const MaterialModel *material = MaterialTableModel::rowAt(index);
    // An index without a material draws nothing, and returning before save() keeps save and
    // restore paired.
    if (!material)
        return;
    painter->save();
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, m_theme(colours::kSurfaceMuted));
    // Drawn after the hover fill, which covers the whole rectangle and would hide it. bottom() is
    // the last pixel row inside the rectangle.
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), m_theme(colours::kBorder));
    paintMaterialListCells(*painter, option.rect, materialListTexts(*material), type::body(), m_theme(colours::kInk));
    painter->restore();
}

QSize MaterialListRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), kMaterialListRowHeight};
}

MaterialListHeader::MaterialListHeader(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("materialListHeader"));
    setFixedHeight(40);
}

void MaterialListHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurfaceMuted));
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
    paintMaterialListCells(painter, rect(),
                           {QStringLiteral("Material"), QStringLiteral("Stock level"), QStringLiteral("Unit"), QStringLiteral("Barcode")},
                           type::heading(), m_theme(colours::kInkMuted));
}

} // namespace oz
