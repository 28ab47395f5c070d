/*
 * Places the printer tiles by hand, without a layout object. The constructor makes them as
 * children, and tileSize() feeds both the height asked for and the geometry set on a resize, so
 * the two agree.
 */
#include "screens/shell/overview/production/production_printer_board.h"

#include "components/dashboard/dash_printer_tile.h"

#include <cmath>

namespace oz {

ProductionPrinterBoard::ProductionPrinterBoard(const std::vector<PrinterSummary> &fleet, ScreenTheme theme, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("productionPrinterBoard"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (const PrinterSummary &printer : fleet)
        m_tiles.push_back(new DashPrinterTile(printer, theme, this));
}

QSize ProductionPrinterBoard::tileSize(int width) const
{
    // At a width of 900 the three gaps take 42, and 858 / 4 gives tiles 214 wide and lround(164.6)
    // = 165 high. The clamp keeps widths below the gaps from going negative.
    const int tileWidth = std::max(0, (width - (kColumns - 1) * kGap) / kColumns);
    return {tileWidth, int(std::lround(tileWidth / kRatio))};
}

int ProductionPrinterBoard::heightForWidth(int width) const
{
    // Rounds up to whole rows: 5 tiles give (5 + 3) / 4 = 2.
    const int rows = (int(m_tiles.size()) + kColumns - 1) / kColumns;
    return rows == 0 ? 0 : rows * tileSize(width).height() + (rows - 1) * kGap;
}

void ProductionPrinterBoard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize tile = tileSize(width());
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        const int column = int(i) % kColumns;
        const int row = int(i) / kColumns;
        m_tiles[i]->setGeometry(column * (tile.width() + kGap), row * (tile.height() + kGap), tile.width(), tile.height());
    }
}

} // namespace oz
