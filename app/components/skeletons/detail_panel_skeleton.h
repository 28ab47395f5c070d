#pragma once
// The task detail panel's loading placeholder, shown while the task itself is fetched: plain
// rounded blocks where the panel's toolbar, header, tabs, a section with four property rows, a
// second section with a card and the action bar will be, painted with a light slate whose
// near-white highlight sweeps from left to right once every 1.5 s (on tk::Clock, so tests step
// it). Compact (the phone task page): the whole width, no left border; otherwise 450 points
// wide with a light left border, like the panel.
#include "components/screen_theme.h"

#include <QDateTime>
#include <QWidget>

#include <chrono>
#include <vector>

namespace tk {
class Timer;
}

namespace oz {

class DetailPanelSkeleton final : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSweep{1500};
    static constexpr std::chrono::milliseconds kTick{16};
    static constexpr int kWidth = 450;

    explicit DetailPanelSkeleton(bool compact, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isCompact() const { return m_compact; }
    // Where the highlight stands in its sweep, 0 at the left to 1 at the right.
    [[nodiscard]] qreal sweep() const;
    // The blocks at this size, in the widget's coordinates.
    [[nodiscard]] std::vector<QRectF> blocks() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_compact;
    ScreenTheme m_theme;
    QDateTime m_started;
    tk::Timer *m_tick;
};

} // namespace oz
