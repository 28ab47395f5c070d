#pragma once
// What the members table shows while the first list loads: on white, eight still placeholder
// rows 52 high, each a grey disc and a bar (140, 170 or 200 wide in turn) at the left and two
// shorter bars at the right.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz::people {

class LoadingTable final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = 8;
    static constexpr int kRowHeight = 52;

    explicit LoadingTable(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The width of the bar after the disc of row `row` (from 0).
    [[nodiscard]] static int nameBarWidth(int row);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz::people
