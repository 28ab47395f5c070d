#pragma once
// The line drawings of the settings page that the kit's icon sets lack, on the kit's 24-point
// grid (paintLineDrawing).
namespace oz::settings::icons {

inline constexpr const char *kCopy =
    R"(<rect x="8.5" y="8.5" width="11" height="11" rx="2"/><path d="M15.5 8.5V6a1.5 1.5 0 0 0-1.5-1.5H6A1.5 1.5 0 0 0 4.5 6v8A1.5 1.5 0 0 0 6 15.5h2.5"/>)";
inline constexpr const char *kInfo = R"(<circle cx="12" cy="12" r="8.5"/><path d="M12 11v5.5M12 7.7v.2"/>)";
inline constexpr const char *kError = R"(<circle cx="12" cy="12" r="8.5"/><path d="M12 7.5v5.5M12 16.3v.2"/>)";
inline constexpr const char *kWarning =
    R"(<path d="M12 4l9 15.5H3z"/><path d="M12 10v4.5M12 17v.2"/>)";
inline constexpr const char *kLock =
    R"(<rect x="5" y="10.5" width="14" height="10" rx="2.5"/><path d="M8.5 10.5V7.5a3.5 3.5 0 0 1 7 0v3"/>)";
inline constexpr const char *kBell =
    R"(<path d="M6 16.5V11a6 6 0 0 1 12 0v5.5l1.5 2h-15z"/><path d="M10 20.5a2 2 0 0 0 4 0"/>)";
inline constexpr const char *kSliders =
    R"(<path d="M4 7h9M17 7h3M4 17h3M11 17h9"/><circle cx="15" cy="7" r="2"/><circle cx="9" cy="17" r="2"/>)";

// A picture (a frame, a sun, a hill) and the same picture torn, for a logo that failed to load.
inline constexpr const char *kImage =
    R"(<rect x="3.5" y="4.5" width="17" height="15" rx="2"/><circle cx="9" cy="9.5" r="1.6"/><path d="M4 17l5-4.5 4 3.5 3-2.5 4 3.5"/>)";
inline constexpr const char *kBrokenImage =
    R"(<path d="M12.5 4.5H5.5a2 2 0 0 0-2 2v11a2 2 0 0 0 2 2h5l1.5-4-2-3 2.5-3z"/><path d="M15 4.5h3.5a2 2 0 0 1 2 2v11a2 2 0 0 1-2 2H14l1-3.5-1.5-2.5 2-3.5z"/>)";
} // namespace oz::settings::icons
