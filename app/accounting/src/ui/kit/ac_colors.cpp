/*
 * Turns the colour tokens of the accounting palette into QColors for the current look. Each named
 * accessor hands its token pair to pick, which asks the one ScreenTheme held by applicationTheme;
 * isDark reads the same object, so the flag and the colours come from one source.
 */
#include "accounting/src/ui/kit/ac_colors.h"

#include "components/screen_theme.h"
#include "core/theme/accounting_tokens.h"

namespace oz::accounting {

namespace {

// The theme of the running application: its dark flag picks a pair's value.
const ScreenTheme &applicationTheme()
{
    // Fetched at the first call and kept until the program ends, so the returned reference stays
    // valid. Only the theme object is kept; no picked colour is cached here.
    static const ScreenTheme theme = ScreenTheme::current();
    return theme;
}

} // namespace

bool AcColors::isDark()
{
    return applicationTheme().dark();
}

// The parameter is a reference to an array of exactly two, so a single value or a longer table
// does not compile.
QColor AcColors::pick(const QRgb (&pair)[2])
{
    return applicationTheme().pick(pair);
}

// These return by value: a QColor that a caller stores keeps the look it was picked in, and has to
// be fetched again after a change. A new colour needs its pair in colours::ac, a declaration in
// the class and a line here.
QColor AcColors::ink() { return pick(colours::ac::kInk); }
QColor AcColors::ink2() { return pick(colours::ac::kInk2); }
QColor AcColors::ink3() { return pick(colours::ac::kInk3); }
QColor AcColors::slate50() { return pick(colours::ac::kSlate50); }
QColor AcColors::slate100() { return pick(colours::ac::kSlate100); }
QColor AcColors::slate400() { return pick(colours::ac::kSlate400); }
QColor AcColors::slate500() { return pick(colours::ac::kSlate500); }
QColor AcColors::slate600() { return pick(colours::ac::kSlate600); }
QColor AcColors::line() { return pick(colours::ac::kLine); }
QColor AcColors::lineStrong() { return pick(colours::ac::kLineStrong); }
QColor AcColors::rowLine() { return pick(colours::ac::kRowLine); }
QColor AcColors::surface() { return pick(colours::ac::kSurface); }
QColor AcColors::surfaceAlt() { return pick(colours::ac::kSurfaceAlt); }
QColor AcColors::zebra() { return pick(colours::ac::kZebra); }
QColor AcColors::groupedCanvas() { return pick(colours::ac::kGroupedCanvas); }
QColor AcColors::blue() { return pick(colours::ac::kBlue); }
QColor AcColors::blueHover() { return pick(colours::ac::kBlueHover); }
QColor AcColors::blue50() { return pick(colours::ac::kBlue50); }
QColor AcColors::blue100() { return pick(colours::ac::kBlue100); }
QColor AcColors::green() { return pick(colours::ac::kGreen); }
QColor AcColors::green700() { return pick(colours::ac::kGreen700); }
QColor AcColors::green50() { return pick(colours::ac::kGreen50); }
QColor AcColors::red() { return pick(colours::ac::kRed); }
QColor AcColors::red700() { return pick(colours::ac::kRed700); }
QColor AcColors::red50() { return pick(colours::ac::kRed50); }
QColor AcColors::dangerLine() { return pick(colours::ac::kDangerLine); }
QColor AcColors::amber() { return pick(colours::ac::kAmber); }
QColor AcColors::amber700() { return pick(colours::ac::kAmber700); }
QColor AcColors::amber50() { return pick(colours::ac::kAmber50); }
QColor AcColors::purple() { return pick(colours::ac::kPurple); }
QColor AcColors::sidebar() { return pick(colours::ac::kSidebar); }
QColor AcColors::sidebarLine() { return pick(colours::ac::kSidebarLine); }
QColor AcColors::navy() { return pick(colours::ac::kNavy); }
QColor AcColors::navy2() { return pick(colours::ac::kNavy2); }
QColor AcColors::navyLine() { return pick(colours::ac::kNavyLine); }

// Does not go through pick, so the look has no effect on it. The opacity runs from 0, invisible,
// to 1, solid.
QColor acWhite(qreal opacity)
{
    QColor white(Qt::white);
    white.setAlphaF(opacity);
    return white;
}

} // namespace oz::accounting
