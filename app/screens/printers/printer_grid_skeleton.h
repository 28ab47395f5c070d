#pragma once
// The board's placeholder while the first load runs: six card outlines laid out by the card
// grid rule, whose grey bars pulse between two greys (ease in and out, 1,100 ms each way) on a
// tk::Timer, until the placeholder goes away.
#include "components/screen_theme.h"

#include <QDateTime>
#include <QWidget>

#include <chrono>

namespace tk {
class Timer;
}

namespace oz {

class PrinterGridSkeleton final : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kHalfPeriod{1100};
    static constexpr int kCards = 6;

    explicit PrinterGridSkeleton(ScreenTheme theme, QWidget *parent = nullptr);

    // Where the swing stands after the curve: 0 at the first grey, 1 at the second.
    [[nodiscard]] qreal swing() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QDateTime m_started;
    tk::Timer *m_tick;
};

} // namespace oz
