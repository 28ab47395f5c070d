/*
 * Builds the stock list from a model, a delegate that paints whole rows, and a table around them.
 * The materials are sorted once, when the model is filled; the delegate then works out the health
 * of its row afresh on each paint, with the same function the sort and the row text use, so badge,
 * bar and order agree. Layout is done by hand in pixels: one text line at the top, the bar at the
 * bottom of the row's 34, then a gap of 12.
 */
#include "screens/reports/stock_health_chart.h"

#include "components/row_list_model.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/no_data.h"
#include "screens/reports/report_format.h"
#include "screens/reports/report_table.h"
#include "screens/reports/stock_health.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace oz {
namespace {

constexpr int kStockHealthRowHeight = 34;
constexpr int kStockHealthRowSpacing = 12;
constexpr int kStockHealthBarHeight = 8;
constexpr QRgb kStockHealthMarker = 0xFF94A3B8;

// Compares just what a row shows; a further field painted by the delegate has to be added here
// too, or a change in it would pass as no change.
struct SameStockHealthRow {
    bool operator()(const MaterialModel &a, const MaterialModel &b) const
    {
        return a.name() == b.name() && a.currentStock == b.currentStock && a.minStockLevel == b.minStockLevel &&
               a.unitShort() == b.unitShort();
    }
};
using StockHealthRows = RowListModel<MaterialModel, QString, SameStockHealthRow>;

QString stockHealthFigures(const MaterialModel &material)
{
    return fmtQty(material.currentStock) + QStringLiteral(" / ") + fmtQty(material.minStockLevel) + QLatin1Char(' ') + material.unitShort();
}

class StockHealthRowDelegate final : public QStyledItemDelegate
{
public:
    explicit StockHealthRowDelegate(ScreenTheme theme) : m_theme(std::move(theme)) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), kStockHealthRowHeight + kStockHealthRowSpacing};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const MaterialModel *material = StockHealthRows::rowAt(index);
        if (!material)
            return;
        const StockHealth health = stockHealthOf(material->currentStock, material->minStockLevel);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect row = option.rect;
        const QFont badgeFont = AppFonts::ui(10, 700);
        const QFont nameFont = AppFonts::ui(12, 600);
        const QFont figureFont = AppFonts::ui(11, 500);
        const int badgeWidth = QFontMetrics(badgeFont).horizontalAdvance(health.badge) + 14;
        const QRectF badge(row.left(), row.top(), badgeWidth, 18);
        const QColor colour = m_theme(health.colour);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_theme(health.badgeBackground));
        painter->drawRoundedRect(badge, 9, 9);
        painter->setFont(badgeFont);
        painter->setPen(colour);
        painter->drawText(badge, Qt::AlignCenter, health.badge);

        const QString figures = stockHealthFigures(*material);
        painter->setFont(figureFont);
        const int figuresWidth = QFontMetrics(figureFont).horizontalAdvance(figures);
        // The pen is still the status colour from the badge. QRect::right() is the last pixel
        // inside the row, hence a width of one more than the text, which ends the box exactly
        // there.
        painter->drawText(QRect(row.right() - figuresWidth, row.top(), figuresWidth + 1, 18), Qt::AlignRight | Qt::AlignVCenter, figures);
        painter->setFont(nameFont);
        painter->setPen(m_theme(colours::kInk));
        const int nameLeft = int(badge.right()) + 8;
        // The name gets what badge and figures leave: in a row from 0 to 299 with a badge 40 wide
        // and figures 80 wide it starts at 48 and has 299 − 80 − 12 − 48 = 159. In a narrow row
        // the width stops at 0.
        const int nameWidth = std::max(0, row.right() - figuresWidth - 12 - nameLeft);
        painter->drawText(QRect(nameLeft, row.top(), nameWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(nameFont).elidedText(material->name(), Qt::ElideRight, nameWidth));

        const QRectF track(row.left(), row.top() + kStockHealthRowHeight - kStockHealthBarHeight, row.width(), kStockHealthBarHeight);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_theme(colours::kSurfaceMuted));
        painter->drawRoundedRect(track, 4, 4);
        // The health's fill is scaled by the progress read from the option, while the marker below
        // stands at its final place from the start.
        if (const double fill = health.fill * reportFillProgress(option); fill > 0) {
            painter->setBrush(colour);
            painter->drawRoundedRect(QRectF(track.left(), track.top(), track.width() * fill, track.height()), 4, 4);
        }
        // Shifting by 1 centres the line, which is 2 wide: on a track of 300 with marker 0.5 it
        // covers 149 to 151. It is drawn after the fill so that a longer bar does not cover it.
        if (health.marker)
            painter->fillRect(QRectF(track.left() + track.width() * *health.marker - 1, track.top() - 2, 2, track.height() + 4),
                              m_theme(kStockHealthMarker));
        painter->restore();
    }

private:
    ScreenTheme m_theme;
};

} // namespace

QWidget *makeStockHealthChart(const std::vector<MaterialModel> &materials, const ScreenTheme &theme)
{
    if (materials.empty())
        return noData(QStringLiteral("No materials configured"), theme);
    // Materials without an id share the empty string as their key.
    auto *model = new StockHealthRows([](const MaterialModel &material) { return material.id.value_or(QString()); },
                                      [](const MaterialModel &material) {
                                          return stockHealthOf(material.currentStock, material.minStockLevel).badge + QLatin1Char(' ') +
                                                 material.name() + QLatin1Char(' ') + stockHealthFigures(material);
                                      });
    model->setRows(sortedByStockHealth(materials));
    auto *rows = new ReportRowsView(model, new StockHealthRowDelegate(theme), kStockHealthRowHeight, kStockHealthRowSpacing);
    rows->growFills();
    auto *table = new ReportTable({}, {}, rows, theme);
    table->setObjectName(QStringLiteral("stockHealthChart"));
    return table;
}

} // namespace oz
