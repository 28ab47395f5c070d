#pragma once
// A chart's vertical scale: its ticks (major units) laid from the plot's top to its bottom, with
// the labelled grid positions snapped to whole pixels so that 1-pixel lines stay sharp.
#include <QString>
#include <QtGlobal>

#include <vector>

class QPainter;

namespace oz::accounting {
class Money;
}

namespace oz::accounting::charts {

class AxisText;

// Minor units in one major unit of `money`: ticks and plot positions are in major units.
[[nodiscard]] double minorPerMajor(const Money &money);

class ChartScale final
{
public:
    // Ticks chosen for lo to hi (major units) over the plot from `top` to `bottom`.
    ChartScale(const Money &money, double lo, double hi, double top, double bottom);

    [[nodiscard]] const std::vector<double> &ticks() const { return m_ticks; }
    // Minor units in one major unit of the money.
    [[nodiscard]] double unit() const { return m_unit; }
    // The height of a value in major units; of an amount in minor units.
    [[nodiscard]] double y(double value) const;
    [[nodiscard]] double yMinor(qint64 amount) const { return y(double(amount) / m_unit); }
    // y rounded to the nearest whole pixel, plus half a pixel.
    [[nodiscard]] double snapped(double value) const;

    // Every tick's compact amount without the currency code, right-aligned at `labelRight`.
    void drawLabels(QPainter &painter, double labelRight, const AxisText &axis) const;

private:
    const Money &m_money;
    std::vector<double> m_ticks;
    double m_unit;
    double m_top;
    double m_bottom;
};

} // namespace oz::accounting::charts
