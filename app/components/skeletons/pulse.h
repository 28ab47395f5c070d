#pragma once
// The shell's loading placeholders: boxes whose opacity swings between two bounds, 1100 ms each
// way on an ease-in-out curve, for as long as the box exists. Each box keeps its own timer on
// tk::Clock, so boxes made at different moments pulse out of step and a removed box leaves no
// timer behind. Pulse is for the dark sidebar, PulseLight for light surfaces.
//
//   auto *bar = new PulseLight(80, 11, 6);   // an 80 × 11 bar with corners of radius 6
#include "components/screen_theme.h"

#include <QDateTime>
#include <QWidget>

#include <chrono>

class QPainterPath;

namespace tk {
class Timer;
}

namespace oz {

class PulseBox : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kHalfPeriod{1100}; // of the dashboard's boxes
    static constexpr std::chrono::milliseconds kTick{16};

    // The opacity now, between the box's two bounds.
    [[nodiscard]] qreal opacity() const;
    // Where the swing stands, 0 to 1 and back, before the curve.
    [[nodiscard]] qreal progress() const;
    [[nodiscard]] qint64 elapsedMs() const;

protected:
    PulseBox(qreal from, qreal to, ScreenTheme theme, QWidget *parent, std::chrono::milliseconds halfPeriod = kHalfPeriod);
    ~PulseBox() override;

    const ScreenTheme m_theme;

private:
    qreal m_from;
    qreal m_to;
    std::chrono::milliseconds m_halfPeriod;
    QDateTime m_started;
    tk::Timer *m_tick;
};

// White at alpha 0x22 on the navy sidebar, 0.35 to 0.85: a circle when `circle` is set, else a
// rectangle with corners of radius 6.
class Pulse final : public PulseBox
{
    Q_OBJECT
public:
    Pulse(int width, int height, bool circle = false, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isCircle() const { return m_circle; }
    // The outline the box fills, in its own coordinates.
    [[nodiscard]] QPainterPath shape() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_circle;
};

// The look of a module whose light placeholders sweep instead of pulse (the books'): a band of
// `band` crossing a box of `fill` from left to right once every `period`, at full opacity. A
// preset is a static value that outlives every box that wears it.
struct SkeletonSweep {
    QColor (*fill)();
    QColor (*band)();
    std::chrono::milliseconds period;
};

// A slate box on light surfaces, 0.5 to 1.0, with corners of the given radius, or in a module's
// sweep. A negative width leaves the width to the layout.
class PulseLight final : public PulseBox
{
    Q_OBJECT
public:
    PulseLight(int width, int height, qreal radius, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setSweep(const SkeletonSweep *sweep);
    // Where the sweep is, 0 to 1.
    [[nodiscard]] qreal sweepPhase() const;

    // The fill as the theme stands now: a lighter slate in the light look.
    [[nodiscard]] QColor fill() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_radius;
    const SkeletonSweep *m_sweep = nullptr;
};

} // namespace oz
