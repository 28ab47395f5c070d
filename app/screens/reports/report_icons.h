#pragma once
// The material reports' own line icons on the kit's 24-point grid (paintLineDrawing); the others
// come from the dashboard kit's set.
namespace oz::reportIcons {

inline constexpr const char *kBarChart = R"(<path d="M4 20h16"/><path d="M7 16v-5"/><path d="M12 16V6"/><path d="M17 16v-8"/>)";
inline constexpr const char *kStackedBars =
    R"(<path d="M4 20h16"/><path d="M6 17h4V9H6z"/><path d="M6 13h4"/><path d="M14 17h4V5h-4z"/><path d="M14 11h4"/>)";
inline constexpr const char *kDonut = R"(<path d="M12 3a9 9 0 1 0 9 9h-5a4 4 0 1 1-4-4z"/><path d="M15 3.5A9 9 0 0 1 20.5 9H15z"/>)";
inline constexpr const char *kAnalytics = R"(<path d="M4 4h16v16H4z"/><path d="M8 16v-3"/><path d="M12 16V8"/><path d="M16 16v-5"/>)";
inline constexpr const char *kSpeed = R"(<path d="M4 17a8 8 0 1 1 16 0"/><path d="M12 17l4-5"/><path d="M6.5 13.5l1 .5"/><path d="M17.5 13.5l-1 .5"/>)";
inline constexpr const char *kDateRange = R"(<path d="M4 5h16v15H4z"/><path d="M4 9h16"/><path d="M8 3v4"/><path d="M16 3v4"/><path d="M8 13h8"/>)";
inline constexpr const char *kCheck = R"(<path d="M5 12.5l4.5 4.5L19 7"/>)";

} // namespace oz::reportIcons
