#pragma once
// Paints the plain materials table of the production list: "Material" (wide), "Stock level"
// and "Unit" (narrow) and "Barcode" (wide), the header row and each material's row the same
// way, so the columns line up.
#include "components/screen_theme.h"
#include "core/models/material_model.h"

#include <QStyledItemDelegate>

#include <array>

namespace oz {

inline constexpr int kMaterialListRowHeight = 44;

// The four cells of a row of that width, 16 points in from each side.
[[nodiscard]] std::array<QRect, 4> materialListCells(const QRect &row);
// A material's four texts: its name, its stock as a plain decimal ("12.0"), its long unit, its
// barcode.
[[nodiscard]] std::array<QString, 4> materialListTexts(const MaterialModel &material);

class MaterialListRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit MaterialListRowDelegate(ScreenTheme theme, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ScreenTheme m_theme;
};

// The header over the rows.
class MaterialListHeader final : public QWidget
{
    Q_OBJECT
public:
    explicit MaterialListHeader(ScreenTheme theme, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
