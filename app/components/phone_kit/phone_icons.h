#pragma once
// Line drawings on the 24-point grid of paintLineDrawing for the phone kit's own marks.
namespace oz::phoneIcons {

inline constexpr const char *kCopy = R"(<path d="M9 9h11v11H9z"/><path d="M5 15H4V4h11v1"/>)";
inline constexpr const char *kChevronRight = R"(<path d="M9 5l7 7l-7 7"/>)";
inline constexpr const char *kBackChevron = R"(<path d="M15 4l-8 8l8 8"/>)";
inline constexpr const char *kArrowBack = R"(<path d="M20 12H4"/><path d="M10 6l-6 6l6 6"/>)";
inline constexpr const char *kCheck = R"(<path d="M5 12.5l4.5 4.5L19 7.5"/>)";

} // namespace oz::phoneIcons
