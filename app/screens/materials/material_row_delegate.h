#pragma once
// Paints the rows of the materials table: wide, the "MATERIAL" cell (type tile, name, the
// description below) and one cell per kept column, with the row actions at the right; compact
// (the phone list), the tile, name and description or type, and the stock above its pill.
// Where the actions lie is `actionRects`, which the view's hit-testing shares.
#include "components/screen_theme.h"
#include "screens/materials/material_list_rules.h"

#include <QStyledItemDelegate>

#include <array>
#include <optional>

namespace oz {

enum class RowAction { receive, edit, view };

class MaterialRowDelegate final : public QStyledItemDelegate
{
public:
    static constexpr int kRowHeight = 52;
    static constexpr int kCompactRowHeight = 64;
    static constexpr int kSideMargin = 16;
    static constexpr int kActionSide = 26;
    static constexpr int kCellPadding = 8; // inside every cell, left and right

    struct Hover {
        int row = -1;
        std::optional<RowAction> action;
    };

    MaterialRowDelegate(ScreenTheme theme, QObject *parent = nullptr);

    void setColumns(std::vector<MaterialColumn> columns) { m_columns = std::move(columns); }
    [[nodiscard]] const std::vector<MaterialColumn> &columns() const { return m_columns; }
    void setCompact(bool compact) { m_compact = compact; }
    [[nodiscard]] bool isCompact() const { return m_compact; }
    void setSelectedId(std::optional<QString> id) { m_selectedId = std::move(id); }
    void setHover(Hover hover) { m_hover = hover; }

    // The width of "MATERIAL" in a row `rowWidth` wide.
    [[nodiscard]] static int materialWidth(int rowWidth, const std::vector<MaterialColumn> &columns);
    // Where the three actions of a row lie, when the row shows them.
    [[nodiscard]] std::optional<std::array<QRect, 3>> actionRects(const QRect &row) const;
    [[nodiscard]] static QString actionTooltip(RowAction action);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintWide(QPainter &painter, const QRect &row, const MaterialModel &material, bool hovered) const;
    void paintCompact(QPainter &painter, const QRect &row, const MaterialModel &material) const;
    void paintCell(QPainter &painter, const QRectF &cell, MaterialColumnId id, const MaterialModel &material, const QRect &row,
                   bool lit, std::optional<RowAction> hotAction) const;
    void paintTile(QPainter &painter, const QRectF &tile, MeasureType type, bool selected) const;

    ScreenTheme m_theme;
    std::vector<MaterialColumn> m_columns;
    bool m_compact = false;
    std::optional<QString> m_selectedId;
    Hover m_hover;
};

// Paints the stock state as its pill (dot and label) with its left edge at `left`, centred on
// `centreY`; returns its width.
qreal paintStockPill(QPainter &painter, const ScreenTheme &theme, Stock stock, qreal left, qreal centreY);

} // namespace oz
