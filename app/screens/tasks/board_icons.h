#pragma once
// Line drawings on the 24-point grid of paintLineDrawing for the task board's cards, lanes,
// stage sheet and empty states; the task list's own set (task_list_icons.h) has the others.
namespace oz::boardIcons {

inline constexpr const char *kChat = R"(<path d="M4 5h16v11H9l-5 4z"/>)";
inline constexpr const char *kChatUnread = R"(<path d="M4 5h11"/><path d="M20 11v5H9l-5 4V5"/><path d="M19 3a2 2 0 1 0 0 4a2 2 0 1 0 0-4z"/>)";
inline constexpr const char *kQuote = R"(<path d="M5 3h10l4 4v14H5z"/><path d="M9 10h6"/><path d="M9 14h6"/><path d="M9 18h3"/>)";
inline constexpr const char *kBlock = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M5.6 5.6l12.8 12.8"/>)";
inline constexpr const char *kQuestion =
    R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M9.5 9.5a2.5 2.5 0 1 1 3.5 2.3c-.7.3-1 .9-1 1.7"/><path d="M12 17v.3"/>)";
inline constexpr const char *kInbox = R"(<path d="M4 13l2.5-8h11L20 13v6H4z"/><path d="M4 13h5l1 2h4l1-2h5"/>)";
inline constexpr const char *kFilter = R"(<path d="M4 5h16l-6 7.5V19l-4 1v-7.5z"/>)";
// The phone board's stages button: three sliders.
inline constexpr const char *kTune = R"(<path d="M4 6h9"/><path d="M17 6h3"/><path d="M15 4v4"/><path d="M4 12h3"/><path d="M11 12h9"/><path d="M9 10v4"/><path d="M4 18h11"/><path d="M19 18h1"/><path d="M17 16v4"/>)";
inline constexpr const char *kFilterOff = R"(<path d="M4 5h16l-6 7.5V19l-4 1v-7.5z"/><path d="M3 3l18 18"/>)";

} // namespace oz::boardIcons
