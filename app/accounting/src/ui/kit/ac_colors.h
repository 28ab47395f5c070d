#pragma once
// The accounting module's palette in the application's look: each colour is its token pair
// (colours::ac) picked through the theme, made afresh at each call, so a view that reads it while
// it paints, or again on a change of look (keepToned), shows the other palette at once.
//
//   painter.fillRect(rect(), AcColors::surface());
//   painter.setPen(AcColors::ink());
#include <QColor>

namespace oz::accounting {

class AcColors final
{
public:
    AcColors() = delete;

    // Whether the application shows its dark look.
    [[nodiscard]] static bool isDark();

    [[nodiscard]] static QColor ink();
    [[nodiscard]] static QColor ink2();
    [[nodiscard]] static QColor ink3();
    [[nodiscard]] static QColor slate50();
    [[nodiscard]] static QColor slate100();
    [[nodiscard]] static QColor slate400();
    [[nodiscard]] static QColor slate500();
    [[nodiscard]] static QColor slate600();
    [[nodiscard]] static QColor line();
    [[nodiscard]] static QColor lineStrong();
    [[nodiscard]] static QColor rowLine();
    [[nodiscard]] static QColor surface();
    [[nodiscard]] static QColor surfaceAlt();
    [[nodiscard]] static QColor zebra();
    [[nodiscard]] static QColor groupedCanvas();
    [[nodiscard]] static QColor blue();
    [[nodiscard]] static QColor blueHover();
    [[nodiscard]] static QColor blue50();
    [[nodiscard]] static QColor blue100();
    [[nodiscard]] static QColor green();
    [[nodiscard]] static QColor green700();
    [[nodiscard]] static QColor green50();
    [[nodiscard]] static QColor red();
    [[nodiscard]] static QColor red700();
    [[nodiscard]] static QColor red50();
    [[nodiscard]] static QColor dangerLine();
    [[nodiscard]] static QColor amber();
    [[nodiscard]] static QColor amber700();
    [[nodiscard]] static QColor amber50();
    [[nodiscard]] static QColor purple();
    [[nodiscard]] static QColor sidebar();
    [[nodiscard]] static QColor sidebarLine();
    [[nodiscard]] static QColor navy();
    [[nodiscard]] static QColor navy2();
    [[nodiscard]] static QColor navyLine();

    // The colour of a {light, dark} token in the current look.
    [[nodiscard]] static QColor pick(const QRgb (&pair)[2]);
};

// White at `opacity`: the texts and icons drawn on the sidebar and the top bar, the same in
// both palettes.
[[nodiscard]] QColor acWhite(qreal opacity = 1.0);

} // namespace oz::accounting
