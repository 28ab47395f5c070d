#pragma once
// What a people table shows while the first list loads: on white, eight still placeholder rows
// 52 high, each a grey mark (the members' disc, the clients' rounded square) and a bar whose
// width cycles at the left and two shorter bars at the right.
#include "components/screen_theme.h"

#include <QWidget>

#include <array>

namespace oz::people {

struct LoadingRowsShape {
    bool squareMark = false;
    std::array<int, 3> nameBarWidths;
    int rightBarA = 0; // the inner of the two right bars
    int rightBarB = 0; // the outer one, at the right edge
    int rightBarsApart = 0;
};

// A disc, bars of 140, 170 and 200, then 72 and 80 wide, 60 apart.
[[nodiscard]] LoadingRowsShape memberLoadingRows();
// A rounded square, bars of 150, 180 and 210, then 110 and 64 wide, 48 apart.
[[nodiscard]] LoadingRowsShape clientLoadingRows();

class LoadingTable final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = 8;
    static constexpr int kRowHeight = 52;

    explicit LoadingTable(LoadingRowsShape shape = memberLoadingRows(), ScreenTheme theme = ScreenTheme::current(),
                          QWidget *parent = nullptr);

    // The width of the bar after the mark of row `row` (from 0).
    [[nodiscard]] int nameBarWidth(int row) const;
    [[nodiscard]] const LoadingRowsShape &shape() const { return m_shape; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LoadingRowsShape m_shape;
    ScreenTheme m_theme;
};

} // namespace oz::people
