#include "accounting/src/ui/kit/ac_colors.h"

namespace oz::accounting {
namespace {

bool darkPalette = false;

constexpr AcColorPair kInk{0xFF16202C, 0xFFF1F5F9};
constexpr AcColorPair kInk2{0xFF253140, 0xFFE2E8F0};
constexpr AcColorPair kInk3{0xFF3B4859, 0xFFCBD5E1};
constexpr AcColorPair kSlate50{0xFFF6F7F9, 0xFF111A2A};
constexpr AcColorPair kSlate100{0xFFEDF0F3, 0xFF1A2335};
constexpr AcColorPair kSlate400{0xFF94A0AF, 0xFF7D8CA3};
constexpr AcColorPair kSlate500{0xFF677486, 0xFF94A3B8};
constexpr AcColorPair kSlate600{0xFF4C596A, 0xFFAAB6C8};
constexpr AcColorPair kLine{0xFFDDE2E8, 0xFF263247};
constexpr AcColorPair kLineStrong{0xFFC3CBD5, 0xFF3A475F};
constexpr AcColorPair kRowLine{0xFFEDF0F3, 0xFF202B3E};
constexpr AcColorPair kSurface{0xFFFFFFFF, 0xFF151E2E};
constexpr AcColorPair kSurfaceAlt{0xFFF7F8FA, 0xFF1A2335};
constexpr AcColorPair kZebra{0xFFFAFBFC, 0xFF172133};
constexpr AcColorPair kGroupedCanvas{0xFFF2F2F7, 0xFF0B1120};
constexpr AcColorPair kBlue{0xFF2563EB, 0xFF3B82F6};
constexpr AcColorPair kBlueHover{0xFF1D4ED8, 0xFF60A5FA};
constexpr AcColorPair kBlue50{0xFFEFF6FF, 0xFF172A4D};
constexpr AcColorPair kBlue100{0xFFDBEAFE, 0xFF1E3A6E};
constexpr AcColorPair kGreen{0xFF2B8A57, 0xFF34D399};
constexpr AcColorPair kGreen700{0xFF1C6B41, 0xFF6EE7B7};
constexpr AcColorPair kGreen50{0xFFE7F3EC, 0xFF0F2A22};
constexpr AcColorPair kRed{0xFFC0392B, 0xFFF87171};
constexpr AcColorPair kRed700{0xFFA12A1F, 0xFFFCA5A5};
constexpr AcColorPair kRed50{0xFFFAEAE8, 0xFF2E1416};
constexpr AcColorPair kDangerLine{0xFFE2B4AE, 0xFF5B2A2A};
constexpr AcColorPair kAmber{0xFFC48A12, 0xFFFBBF24};
constexpr AcColorPair kAmber700{0xFF8A5B00, 0xFFFCD34D};
constexpr AcColorPair kAmber50{0xFFFAF2DF, 0xFF2E2410};
constexpr AcColorPair kPurple{0xFF55609E, 0xFFA5B4FC};
constexpr AcColorPair kSidebar{0xFF0F172A, 0xFF080D19};
constexpr AcColorPair kSidebarLine{0x10FFFFFF, 0x14FFFFFF};
constexpr AcColorPair kNavy{0xFF0B1F33, 0xFF2A3650};
constexpr AcColorPair kNavy2{0xFF15304D, 0xFF1A2335};
constexpr AcColorPair kNavyLine{0xFF243D5A, 0xFF263247};

} // namespace

QColor AcColorPair::resolve(bool dark) const
{
    return QColor::fromRgba(dark ? this->dark : light);
}

bool AcColors::isDark()
{
    return darkPalette;
}

void AcColors::setDark(bool dark)
{
    darkPalette = dark;
}

QColor AcColors::pick(AcColorPair pair)
{
    return pair.resolve(darkPalette);
}

QColor AcColors::ink() { return pick(kInk); }
QColor AcColors::ink2() { return pick(kInk2); }
QColor AcColors::ink3() { return pick(kInk3); }
QColor AcColors::slate50() { return pick(kSlate50); }
QColor AcColors::slate100() { return pick(kSlate100); }
QColor AcColors::slate400() { return pick(kSlate400); }
QColor AcColors::slate500() { return pick(kSlate500); }
QColor AcColors::slate600() { return pick(kSlate600); }
QColor AcColors::line() { return pick(kLine); }
QColor AcColors::lineStrong() { return pick(kLineStrong); }
QColor AcColors::rowLine() { return pick(kRowLine); }
QColor AcColors::surface() { return pick(kSurface); }
QColor AcColors::surfaceAlt() { return pick(kSurfaceAlt); }
QColor AcColors::zebra() { return pick(kZebra); }
QColor AcColors::groupedCanvas() { return pick(kGroupedCanvas); }
QColor AcColors::blue() { return pick(kBlue); }
QColor AcColors::blueHover() { return pick(kBlueHover); }
QColor AcColors::blue50() { return pick(kBlue50); }
QColor AcColors::blue100() { return pick(kBlue100); }
QColor AcColors::green() { return pick(kGreen); }
QColor AcColors::green700() { return pick(kGreen700); }
QColor AcColors::green50() { return pick(kGreen50); }
QColor AcColors::red() { return pick(kRed); }
QColor AcColors::red700() { return pick(kRed700); }
QColor AcColors::red50() { return pick(kRed50); }
QColor AcColors::dangerLine() { return pick(kDangerLine); }
QColor AcColors::amber() { return pick(kAmber); }
QColor AcColors::amber700() { return pick(kAmber700); }
QColor AcColors::amber50() { return pick(kAmber50); }
QColor AcColors::purple() { return pick(kPurple); }
QColor AcColors::sidebar() { return pick(kSidebar); }
QColor AcColors::sidebarLine() { return pick(kSidebarLine); }
QColor AcColors::navy() { return pick(kNavy); }
QColor AcColors::navy2() { return pick(kNavy2); }
QColor AcColors::navyLine() { return pick(kNavyLine); }

QColor acWhite(qreal opacity)
{
    QColor white(Qt::white);
    white.setAlphaF(opacity);
    return white;
}

} // namespace oz::accounting
