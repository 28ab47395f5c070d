#pragma once
// The colours every people page (members, invitations, clients, employees, the attendance desk)
// takes its roles from, one value per role for all of them. Each accessor passes the light
// value through the theme's tone as it is read, so a colour read while painting follows a change
// of look; nothing is kept. The small card shadow is the one exception: it stays black at 2 %.
//
//   const T t(m_theme);
//   painter.fillRect(row, t.hoverBg());
#include "components/screen_theme.h"
#include "components/soft_shadow.h"

#include <QColor>

namespace oz::people {

class T
{
public:
    // The light look's values.
    static constexpr QRgb kWhite = 0xFFFFFFFF;
    static constexpr QRgb kSlate50 = 0xFFF8FAFC;
    static constexpr QRgb kSlate100 = 0xFFF1F5F9;
    static constexpr QRgb kSlate200 = 0xFFE2E8F0;
    static constexpr QRgb kSlate300 = 0xFFCBD5E1;
    static constexpr QRgb kSlate400 = 0xFF94A3B8;
    static constexpr QRgb kSlate500 = 0xFF64748B;
    static constexpr QRgb kSlate600 = 0xFF475569;
    static constexpr QRgb kInk = 0xFF0F172A;
    static constexpr QRgb kInk2 = 0xFF1E293B;
    static constexpr QRgb kInk3 = 0xFF334155;
    static constexpr QRgb kBlue = 0xFF2563EB;
    static constexpr QRgb kBlue50 = 0xFFEFF6FF;
    static constexpr QRgb kBlue100 = 0xFFDBEAFE;
    static constexpr QRgb kGreen = 0xFF10B981;
    static constexpr QRgb kGreen50 = 0xFFECFDF5;
    static constexpr QRgb kGreenText = 0xFF166534;
    static constexpr QRgb kRed = 0xFFEF4444;
    static constexpr QRgb kRed50 = 0xFFFEE2E2;
    static constexpr QRgb kAmber = 0xFFF59E0B;
    static constexpr QRgb kAmber50 = 0xFFFEF3C7;
    static constexpr QRgb kAmber700 = 0xFFB45309;
    static constexpr QRgb kPurple = 0xFF8B5CF6;
    static constexpr QRgb kPurple50 = 0xFFF3E8FF;
    static constexpr QRgb kColDivider = 0xFFEDF0F3;
    static constexpr QRgb kHoverBorder = 0xFFBDC5CF;
    static constexpr QRgb kHoverBg = 0xFFFAFAFB;

    explicit T(ScreenTheme theme = ScreenTheme::current()) : m_theme(std::move(theme)) {}

    [[nodiscard]] QColor white() const { return m_theme(kWhite); }
    [[nodiscard]] QColor slate50() const { return m_theme(kSlate50); }
    [[nodiscard]] QColor slate100() const { return m_theme(kSlate100); }
    [[nodiscard]] QColor slate200() const { return m_theme(kSlate200); }
    [[nodiscard]] QColor slate300() const { return m_theme(kSlate300); }
    [[nodiscard]] QColor slate400() const { return m_theme(kSlate400); }
    [[nodiscard]] QColor slate500() const { return m_theme(kSlate500); }
    [[nodiscard]] QColor slate600() const { return m_theme(kSlate600); }
    [[nodiscard]] QColor ink() const { return m_theme(kInk); }
    [[nodiscard]] QColor ink2() const { return m_theme(kInk2); }
    [[nodiscard]] QColor ink3() const { return m_theme(kInk3); }
    [[nodiscard]] QColor blue() const { return m_theme(kBlue); }
    [[nodiscard]] QColor blue50() const { return m_theme(kBlue50); }
    [[nodiscard]] QColor blue100() const { return m_theme(kBlue100); }
    [[nodiscard]] QColor green() const { return m_theme(kGreen); }
    [[nodiscard]] QColor green50() const { return m_theme(kGreen50); }
    [[nodiscard]] QColor greenText() const { return m_theme(kGreenText); }
    [[nodiscard]] QColor red() const { return m_theme(kRed); }
    [[nodiscard]] QColor red50() const { return m_theme(kRed50); }
    [[nodiscard]] QColor amber() const { return m_theme(kAmber); }
    [[nodiscard]] QColor amber50() const { return m_theme(kAmber50); }
    [[nodiscard]] QColor amber700() const { return m_theme(kAmber700); }
    [[nodiscard]] QColor purple() const { return m_theme(kPurple); }
    [[nodiscard]] QColor purple50() const { return m_theme(kPurple50); }
    [[nodiscard]] QColor colDivider() const { return m_theme(kColDivider); }
    [[nodiscard]] QColor hoverBorder() const { return m_theme(kHoverBorder); }
    [[nodiscard]] QColor hoverBg() const { return m_theme(kHoverBg); }
    // Any other light value (a role's colour, a record's own) through the same filter.
    [[nodiscard]] QColor toned(QRgb argb) const { return m_theme(argb); }

    // Black at 2 %, 1 down, blurred 2: the same in both looks.
    [[nodiscard]] static SoftShadow shadowSm() { return {QColor::fromRgbF(0, 0, 0, 0.02f), QPointF(0, 1), 2, 0}; }

private:
    ScreenTheme m_theme;
};

// `from` moved `share` (0..1) of the way to `to`, alpha included: a look changing over time.
[[nodiscard]] inline QColor blended(const QColor &from, const QColor &to, qreal share)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share, from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share,
                            from.alphaF() + (to.alphaF() - from.alphaF()) * share);
}

// `colour` at `alpha` opacity.
[[nodiscard]] inline QColor withAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

} // namespace oz::people
