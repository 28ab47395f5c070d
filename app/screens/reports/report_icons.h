/*
 * Holds each icon as a compile-time string of bare SVG paths, without size or colour; whoever
 * draws one supplies both, as the report page frame does for its download button.
 */
#pragma once
// The material reports' own line icons on the kit's 24-point grid (paintLineDrawing); the others
// come from the dashboard kit's set.
namespace oz::reportIcons {

inline constexpr const char *kBarChart = R"(<path d="M4 20h16"/><path d="M7 16v-5"/><path d="M12 16V6"/><path d="M17 16v-8"/>)";
inline constexpr const char *kStackedBars =
    R"(<path d="M4 20h16"/><path d="M6 17h4V9H6z"/><path d="M6 13h4"/><path d="M14 17h4V5h-4z"/><path d="M14 11h4"/>)";
// Two separate shapes: three quarters of a ring, and the missing top-right quarter as a wedge
// moved slightly outwards.
inline constexpr const char *kDonut = R"(<path d="M12 3a9 9 0 1 0 9 9h-5a4 4 0 1 1-4-4z"/><path d="M15 3.5A9 9 0 0 1 20.5 9H15z"/>)";
inline constexpr const char *kAnalytics = R"(<path d="M4 4h16v16H4z"/><path d="M8 16v-3"/><path d="M12 16V8"/><path d="M16 16v-5"/>)";
// The arc spans 16 units at radius 8, so it is exactly a half circle, and the needle starts at its
// centre (12, 17).
inline constexpr const char *kSpeed = R"(<path d="M4 17a8 8 0 1 1 16 0"/><path d="M12 17l4-5"/><path d="M6.5 13.5l1 .5"/><path d="M17.5 13.5l-1 .5"/>)";
inline constexpr const char *kDateRange = R"(<path d="M4 5h16v15H4z"/><path d="M4 9h16"/><path d="M8 3v4"/><path d="M16 3v4"/><path d="M8 13h8"/>)";
inline constexpr const char *kDownload = R"(<path d="M12 4v11"/><path d="M7 10l5 5 5-5"/><path d="M5 20h14"/>)";
inline constexpr const char *kLightbulb =
    R"(<path d="M9 18h6"/><path d="M10 21h4"/><path d="M12 3a6 6 0 0 0-3.5 10.9c.6.5 1 1.2 1 2.1h5c0-.9.4-1.6 1-2.1A6 6 0 0 0 12 3z"/>)";
inline constexpr const char *kLeaderboard = R"(<path d="M4 20V12h5v8"/><path d="M9 20V6h6v14"/><path d="M15 20v-5h5v5"/><path d="M3 20h18"/>)";
// The circle is two half arcs because an SVG arc that ends where it starts draws nothing. The dot
// of the i is a half-unit line.
inline constexpr const char *kInfo = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M12 11v6"/><path d="M12 7.5v.5"/>)";
inline constexpr const char *kListCheck = R"(<path d="M4 6h10"/><path d="M4 12h10"/><path d="M4 18h6"/><path d="M14 17l2.5 2.5L21 15"/>)";
inline constexpr const char *kWork = R"(<path d="M4 8h16v11H4z"/><path d="M9 8V5h6v3"/><path d="M4 13h16"/>)";
inline constexpr const char *kWrench = R"(<path d="M14.5 5.5a4 4 0 0 0 4.9 4.9l-8.9 8.9a2 2 0 0 1-2.8-2.8l8.9-8.9a4 4 0 0 0-2.1-2.1z"/>)";
// The arc takes the long way round through the bottom, leaving the gap at the top for the vertical
// stroke.
inline constexpr const char *kPowerOff = R"(<path d="M12 3v8"/><path d="M7 6.3a7 7 0 1 0 10 0"/>)";
inline constexpr const char *kTimer = R"(<path d="M10 2h4"/><path d="M12 6a8 8 0 1 0 0 16a8 8 0 1 0 0-16z"/><path d="M12 10v4"/>)";
inline constexpr const char *kCheck = R"(<path d="M5 12.5l4.5 4.5L19 7"/>)";

} // namespace oz::reportIcons
