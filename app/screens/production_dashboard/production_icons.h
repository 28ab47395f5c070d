#pragma once
// Line drawings of the production dashboard that the dashboard kit lacks, on paintLineDrawing's
// 24-point grid.
namespace oz::productionIcons {

inline constexpr const char *kSearch = R"(<path d="M11 4.5a6.5 6.5 0 1 0 0 13a6.5 6.5 0 1 0 0-13z"/><path d="M20 20l-4.2-4.2"/>)";
inline constexpr const char *kPerson = R"(<path d="M12 4a4 4 0 1 0 0 8a4 4 0 1 0 0-8z"/><path d="M4.5 20a7.5 7.5 0 0 1 15 0"/>)";
inline constexpr const char *kChevronRight = R"(<path d="M9 6l6 6l-6 6"/>)";
inline constexpr const char *kTimer = R"(<path d="M12 6a7.5 7.5 0 1 0 0 15a7.5 7.5 0 1 0 0-15z"/><path d="M12 10v3.5"/><path d="M10 2.5h4"/>)";

} // namespace oz::productionIcons
