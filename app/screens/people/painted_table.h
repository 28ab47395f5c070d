#pragma once
// The table view the people tables (members, clients) paint their rows in: one painted column
// of fixed-height rows under a heading of their own, selecting nothing itself and scrolling by
// pixels, white below the last row in either look. Its columns follow its own width and, for
// the action column, its window's: a subclass hears of both through widthsChanged.
#include "components/screen_theme.h"

#include <QTableView>

#include <optional>

namespace oz::people {

class PaintedTable : public QTableView
{
    Q_OBJECT
public:
    PaintedTable(const QString &objectName, int rowHeight, ScreenTheme theme, QWidget *parent = nullptr);

protected:
    // The table or its window may have changed width.
    virtual void widthsChanged() = 0;
    // The band of the row at `row` across the whole viewport; none when the row is not shown.
    [[nodiscard]] std::optional<QRect> rowBand(int row) const;
    // The heading and the rows, after a change of columns.
    void repaintColumns();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    ScreenTheme m_theme;
};

} // namespace oz::people
