#pragma once
// The list view in icon mode that the people grids (members, clients) lay their cards out in:
// a still, wrapping grid that selects nothing and scrolls by pixels, with as many columns as fit
// tiles at most `maxTileWidth` wide, the cells sharing the width, each `tileHeight` high plus
// the gap below; `edge` stands between the cards and the view's sides.
#include "components/screen_theme.h"

#include <QListView>

namespace oz::people {

struct TileGridShape {
    int maxTileWidth = 0;
    int tileHeight = 0;
    int edge = 0;
};

class TileGrid : public QListView
{
    Q_OBJECT
public:
    TileGrid(const QString &objectName, TileGridShape shape, const ScreenTheme &theme, QWidget *parent = nullptr);

    [[nodiscard]] int columnCount() const { return m_columns; }

protected:
    // Fits the cells to the width; a subclass calls it once its model and delegate are set.
    void layOutTiles();
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    TileGridShape m_shape;
    int m_columns = 1;
};

} // namespace oz::people
