/*
 * Holds icons as fragments of SVG path markup, with no svg element, colour or stroke width, so
 * those have to come from whatever draws them. Being inline constexpr, each pointer has one value
 * across the program and its text lives as long as the program does. The raw strings spare the
 * quotes their escapes, but the markup must not contain a closing bracket followed by a quote,
 * which ends the string.
 */
#pragma once
// Line drawings on the 24-point grid of paintLineDrawing for the task list's header, toolbar,
// column picker and connection pill.
namespace oz::taskListIcons {

inline constexpr const char *kWorkspaces =
    R"(<path d="M4 4h7v7H4z"/><path d="M13 4h7v7h-7z"/><path d="M4 13h7v7H4z"/><path d="M13 13h7v7h-7z"/>)";
inline constexpr const char *kList = R"(<path d="M9 6h11"/><path d="M9 12h11"/><path d="M9 18h11"/><path d="M4 6h1"/><path d="M4 12h1"/><path d="M4 18h1"/>)";
inline constexpr const char *kProduction =
    R"(<path d="M3 20V10l5 3V10l5 3V10l5 3V4h3v16z"/><path d="M7 17h2"/><path d="M12 17h2"/>)";
inline constexpr const char *kKanban = R"(<path d="M4 4h4v16H4z"/><path d="M10 4h4v10h-4z"/><path d="M16 4h4v13h-4z"/>)";
// The outline stays open between x 7 and 17.5 at y 18, and the arrow's stem runs down through that
// gap to y 19. The crossed-out cloud below closes the same outline with z.
inline constexpr const char *kCloudSync =
    R"(<path d="M7 18a4.5 4.5 0 0 1-.5-9A6 6 0 0 1 18 9.5a4 4 0 0 1-.5 8.5"/><path d="M10 14l2-2l2 2"/><path d="M12 12v7"/>)";
inline constexpr const char *kCloudOff =
    R"(<path d="M7 18a4.5 4.5 0 0 1-.5-9A6 6 0 0 1 18 9.5a4 4 0 0 1-.5 8.5z"/><path d="M3 3l18 18"/>)";
inline constexpr const char *kColumns = R"(<path d="M4 4h16v16H4z"/><path d="M9.5 4v16"/><path d="M14.5 4v16"/>)";
inline constexpr const char *kChevronDown = R"(<path d="M6 9l6 6l6-6"/>)";
inline constexpr const char *kSidePanel = R"(<path d="M4 4h16v16H4z"/><path d="M14 4v16"/>)";
inline constexpr const char *kClose = R"(<path d="M6 6l12 12"/><path d="M18 6L6 18"/>)";
inline constexpr const char *kLock = R"(<path d="M6 11h12v9H6z"/><path d="M8.5 11V8a3.5 3.5 0 0 1 7 0v3"/>)";
inline constexpr const char *kEye = R"(<path d="M2.5 12s3.5-6.5 9.5-6.5s9.5 6.5 9.5 6.5s-3.5 6.5-9.5 6.5S2.5 12 2.5 12z"/><path d="M12 9a3 3 0 1 0 0 6a3 3 0 1 0 0-6z"/>)";
// The same two paths as the open eye plus a stroke from corner to corner, so a change to one eye
// belongs in both.
inline constexpr const char *kEyeOff =
    R"(<path d="M2.5 12s3.5-6.5 9.5-6.5s9.5 6.5 9.5 6.5s-3.5 6.5-9.5 6.5S2.5 12 2.5 12z"/><path d="M12 9a3 3 0 1 0 0 6a3 3 0 1 0 0-6z"/><path d="M4 4l16 16"/>)";
// The arrowhead's corner sits at 4,11, where the arc starts, so the arrow reads as turning
// anticlockwise.
inline constexpr const char *kReset = R"(<path d="M4 11a8 8 0 1 1 2.3 5.7"/><path d="M4 4v7h7"/>)";
// The circle is two half arcs, from 12,3 down to 12,21 and back, because an SVG arc whose ends
// coincide draws nothing. The last path is only 0.3 long: a dot whose size comes from the pen.
inline constexpr const char *kError = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M12 7.5v5.5"/><path d="M12 16.2v.3"/>)";
// The empty table's.
inline constexpr const char *kClipboard =
    R"(<path d="M6 4.5h12v16H6z"/><path d="M9 3h6v3H9z"/><path d="M9 11h6"/><path d="M9 15h4"/>)";
// The catalogue's columns.
inline constexpr const char *kCalendar = R"(<path d="M4 6h16v14H4z"/><path d="M4 10h16"/><path d="M8 3v5"/><path d="M16 3v5"/>)";
inline constexpr const char *kFolder = R"(<path d="M3 6h6l2 2h10v11H3z"/>)";
inline constexpr const char *kRename = R"(<path d="M4 20h4L19 9l-4-4L4 16z"/><path d="M13 7l4 4"/>)";
inline constexpr const char *kTag = R"(<path d="M3 12V4h8l10 10l-8 8z"/><path d="M7.5 7.5h.5"/>)";
inline constexpr const char *kFlag = R"(<path d="M5 21V4"/><path d="M5 4h12l-2 4l2 4H5"/>)";
inline constexpr const char *kRuler = R"(<path d="M3 15L15 3l6 6L9 21z"/><path d="M7 11l2 2"/><path d="M10 8l2 2"/><path d="M13 5l2 2"/>)";
inline constexpr const char *kBoxes = R"(<path d="M3 12h8v8H3z"/><path d="M13 12h8v8h-8z"/><path d="M8 4h8v8H8z"/>)";
inline constexpr const char *kReceipt = R"(<path d="M6 2.5h12v19l-3-2l-3 2l-3-2l-3 2z"/><path d="M9 7.5h6"/><path d="M9 11.5h6"/>)";

} // namespace oz::taskListIcons
