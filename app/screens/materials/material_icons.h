#pragma once
// The materials workspace's line icons, drawn on the kit's 24-point grid (paintLineDrawing).
namespace oz::materialIcons {

inline constexpr const char *kCube = R"(<path d="M12 3l8 4.5v9L12 21l-8-4.5v-9z"/><path d="M4 7.5l8 4.5l8-4.5"/><path d="M12 12v9"/>)";
inline constexpr const char *kReceive = R"(<path d="M4 10h16v10H4z"/><path d="M4 10l2-5h12l2 5"/><path d="M12 13v5"/><path d="M9.5 15.5h5"/>)";
inline constexpr const char *kPencil = R"(<path d="M4 20h4L19 9l-4-4L4 16z"/><path d="M13.5 6.5l4 4"/>)";
inline constexpr const char *kChevronRight = R"(<path d="M10 6l6 6l-6 6"/>)";
inline constexpr const char *kClose = R"(<path d="M6 6l12 12"/><path d="M18 6L6 18"/>)";
inline constexpr const char *kArrowBack = R"(<path d="M19 12H5"/><path d="M11 6l-6 6l6 6"/>)";
inline constexpr const char *kSearch = R"(<path d="M10.5 4a6.5 6.5 0 1 0 0 13a6.5 6.5 0 1 0 0-13z"/><path d="M15.5 15.5L20 20"/>)";
inline constexpr const char *kFilterOff = R"(<path d="M4 5h16l-6 7v6l-4 2v-8z"/><path d="M3 3l18 18"/>)";
inline constexpr const char *kCloudOff = R"(<path d="M3 3l18 18"/><path d="M8.5 8.6A5 5 0 0 0 7 18h10"/><path d="M10.2 5.3A6 6 0 0 1 18 10a4 4 0 0 1 2.6 6.7"/>)";
inline constexpr const char *kWarning = R"(<path d="M12 3l10 18H2z"/><path d="M12 10v5"/><path d="M12 18v.5"/>)";

} // namespace oz::materialIcons
