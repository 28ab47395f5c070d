#pragma once
// The production dashboard's printers: one tile per printer in the server's order, four to a
// row, 14 points apart, each 1.3 times as wide as it is high, so the board's height follows its
// width and it scrolls with the page.
#include "components/screen_theme.h"
#include "core/models/dashboard/admin_overview.h"

#include <QWidget>

#include <vector>

namespace oz {

class DashPrinterTile;

class ProductionPrinterBoard final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kColumns = 4;
    static constexpr int kGap = 14;
    static constexpr qreal kRatio = 1.3;

    ProductionPrinterBoard(const std::vector<PrinterSummary> &fleet, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const std::vector<DashPrinterTile *> &tiles() const { return m_tiles; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override { return {900, heightForWidth(900)}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QSize tileSize(int width) const;

    std::vector<DashPrinterTile *> m_tiles;
};

} // namespace oz
