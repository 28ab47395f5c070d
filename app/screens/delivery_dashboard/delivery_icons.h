#pragma once
// Line drawings of the delivery dashboard that the dashboard kit has no counterpart for, on the
// 24-point grid of paintLineDrawing.
namespace oz::deliveryIcons {

inline constexpr const char *kSwipeRight = R"(<path d="M4 12h13"/><path d="M13 7l5 5l-5 5"/><path d="M4 8v8"/>)";
inline constexpr const char *kHighPriority = R"(<path d="M12 4v11"/><path d="M12 19v1"/>)";
inline constexpr const char *kSignOut = R"(<path d="M10 4H5v16h5"/><path d="M14 8l4 4l-4 4"/><path d="M18 12H9"/>)";
inline constexpr const char *kChevronRight = R"(<path d="M9 6l6 6l-6 6"/>)";
inline constexpr const char *kCheck = R"(<path d="M5 12.5l4.5 4.5L19 7.5"/>)";

} // namespace oz::deliveryIcons
