/*
 * Holds the icons as SVG path elements in string literals, which painters hand to paintLineDrawing
 * together with a box and a colour. The literals live as long as the program, so widgets such as
 * the label chip and the figure tile keep the bare pointer and own nothing. In a path, capital
 * letters give absolute points and small ones steps from the current point, so changing one number
 * also moves the small-letter steps that follow it.
 */
#pragma once
// Line drawings on the 24-point grid of paintLineDrawing for the dashboards and the inbox.
namespace oz::dashIcons {

// Three squares of 7 leave the lower right quarter to a plus centred on (16.5, 16.5). The figure
// tile falls back to this drawing when it is given no icon.
inline constexpr const char *kDashboardCustomize =
    R"(<path d="M4 4h7v7H4z"/><path d="M13 4h7v7h-7z"/><path d="M4 13h7v7H4z"/><path d="M16.5 13v7"/><path d="M13 16.5h7"/>)";
// The circle is two half arcs, (12, 3) to (12, 21) and back, because an SVG arc that ends where it
// starts draws nothing. The last path, 0.3 long, is the dot of the mark.
inline constexpr const char *kError = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M12 7.5v5.5"/><path d="M12 16.2v.3"/>)";
// The arc stops at (17.7, 16.7) to leave the ring open, and the corner at (20, 11) sits on its
// start as the arrowhead.
inline constexpr const char *kRefresh = R"(<path d="M20 11a8 8 0 1 0-2.3 5.7"/><path d="M20 4v7h-7"/>)";
inline constexpr const char *kInbox = R"(<path d="M4 13l2.5-8h11l2.5 8v6H4z"/><path d="M4 13h5l1 2h4l1-2h5"/>)";
inline constexpr const char *kBell =
    R"(<path d="M6 17V11a6 6 0 0 1 12 0v6l1.5 1.5h-15z"/><path d="M10 20.5a2 2 0 0 0 4 0"/>)";
// Only the last bit of the second tick's short arm is drawn, since a full one would cross the
// first tick.
inline constexpr const char *kDoneAll = R"(<path d="M2 12.5l4.5 4.5L17 6.5"/><path d="M11.5 16.5l.5.5L22 6.5"/>)";
inline constexpr const char *kArrowUp = R"(<path d="M12 19V5"/><path d="M6 11l6-6l6 6"/>)";
inline constexpr const char *kArrowDown = R"(<path d="M12 5v14"/><path d="M6 13l6 6l6-6"/>)";
inline constexpr const char *kArrowForward = R"(<path d="M5 12h14"/><path d="M13 6l6 6l-6 6"/>)";
inline constexpr const char *kArrowBack = R"(<path d="M19 12H5"/><path d="M11 6l-6 6l6 6"/>)";
inline constexpr const char *kOpenInNew = R"(<path d="M14 4h6v6"/><path d="M20 4l-9 9"/><path d="M18 14v6H4V6h6"/>)";
inline constexpr const char *kReply = R"(<path d="M10 8L4 13l6 5"/><path d="M4 13h10a6 6 0 0 1 6 6"/>)";
inline constexpr const char *kPrinter = R"(<path d="M7 9V3h10v6"/><path d="M7 17H4v-8h16v8h-3"/><path d="M7 14h10v7H7z"/>)";
inline constexpr const char *kTrendingUp = R"(<path d="M3 17l6-6l4 4l8-8"/><path d="M15 7h6v6"/>)";
// kTrendingUp turned upside down: each height y becomes 24 - y, so 17, 11, 15, 7 turn into 7, 13,
// 9, 17.
inline constexpr const char *kTrendingDown = R"(<path d="M3 7l6 6l4-4l8 8"/><path d="M15 17h6v-6"/>)";
inline constexpr const char *kCheckCircle = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M8 12l3 3l5-6"/>)";
inline constexpr const char *kPersonAdd = R"(<path d="M9 4a4 4 0 1 0 0 8a4 4 0 1 0 0-8z"/><path d="M2 20a7 7 0 0 1 14 0"/><path d="M19 8v6"/><path d="M16 11h6"/>)";
inline constexpr const char *kFlag = R"(<path d="M5 21V4"/><path d="M5 4h12l-2 4l2 4H5"/>)";
inline constexpr const char *kChatBubble = R"(<path d="M4 5h16v11H9l-5 4z"/>)";
inline constexpr const char *kChevronDown = R"(<path d="M6 9l6 6l6-6"/>)";
inline constexpr const char *kClock = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M12 7v5l3.5 2"/>)";
// The three inner edges meet at (12, 11), which makes the outline read as a box seen from above.
inline constexpr const char *kInventory = R"(<path d="M3 7l9-4l9 4v10l-9 4l-9-4z"/><path d="M3 7l9 4l9-4"/><path d="M12 11v10"/>)";
// An octagon around the same stroke and dot as kError; change the mark in both to keep them alike.
inline constexpr const char *kReport = R"(<path d="M8.5 3h7L21 8.5v7L15.5 21h-7L3 15.5v-7z"/><path d="M12 7.5v5.5"/><path d="M12 16.2v.3"/>)";
// Nine relative steps run down the right side, then the absolute L12 21 pins the lower tip, so an
// edit on the right does not shift the left side.
inline constexpr const char *kVerified = R"(<path d="M12 3l2.4 1.8l3 .1l.9 2.9l2.4 1.8l-.9 2.9l.9 2.9l-2.4 1.8l-.9 2.9l-3 .1L12 21l-2.4-1.8l-3-.1l-.9-2.9l-2.4-1.8l.9-2.9l-.9-2.9l2.4-1.8l.9-2.9l3-.1z"/><path d="M8.5 12l2.5 2.5l4.5-5"/>)";
inline constexpr const char *kBolt = R"(<path d="M13 3L5 13.5h6L10 21l8-10.5h-6z"/>)";
// The ring runs the long way round from (4, 12) to (6.3, 6.3). kReplay repeats this ring and its
// corner around a triangle.
inline constexpr const char *kHistory = R"(<path d="M4 12a8 8 0 1 0 2.3-5.7"/><path d="M4 4v4.5h4.5"/><path d="M12 8v4.5l3 2"/>)";
// The second figure is made of open arcs only, so it seems to stand partly behind the first.
inline constexpr const char *kPeople =
    R"(<path d="M9 5a3.5 3.5 0 1 0 0 7a3.5 3.5 0 1 0 0-7z"/><path d="M2.5 20a6.5 6.5 0 0 1 13 0"/><path d="M16 5.5a3.2 3.2 0 0 1 0 6"/><path d="M18 14.2a6.5 6.5 0 0 1 3.5 5.8"/>)";
inline constexpr const char *kBuilding = R"(<path d="M4 21V4h10v17"/><path d="M14 9h6v12"/><path d="M2.5 21h19"/><path d="M7.5 8h3"/><path d="M7.5 12h3"/><path d="M7.5 16h3"/><path d="M17 13v.5"/><path d="M17 17v.5"/>)";
// The three paths of kPrinter and a diagonal stroke. The paths are copied, so a change to the
// printer has to be made in both.
inline constexpr const char *kPrinterOff =
    R"(<path d="M7 9V3h10v6"/><path d="M7 17H4v-8h16v8h-3"/><path d="M7 14h10v7H7z"/><path d="M3 3l18 18"/>)";
inline constexpr const char *kPlay = R"(<path d="M8 5.5v13l10.5-6.5z"/>)";
inline constexpr const char *kChecklist = R"(<path d="M4 6l1.5 1.5L8 5"/><path d="M4 12l1.5 1.5L8 11"/><path d="M4 18l1.5 1.5L8 17"/><path d="M11 6.5h9"/><path d="M11 12.5h9"/><path d="M11 18.5h9"/>)";
inline constexpr const char *kFolder = R"(<path d="M3 6h6l2 2h10v11H3z"/><path d="M3 11h18"/>)";
// The outline of kFolder without its inner line, crossed by the same diagonal as kPrinterOff.
inline constexpr const char *kFolderOff = R"(<path d="M3 6h6l2 2h10v11H3z"/><path d="M3 3l18 18"/>)";
inline constexpr const char *kAssignment = R"(<path d="M6 4h12v17H6z"/><path d="M9 4v-1h6v1"/><path d="M9 10h6"/><path d="M9 14h6"/><path d="M9 18h3"/>)";
// The s command mirrors the control point before it, (17, 8) about (17, 12) to (17, 16), which
// keeps the curve smooth at its turn. The second curve is the first with x taken as 24 - x.
inline constexpr const char *kHourglass = R"(<path d="M6 3h12"/><path d="M6 21h12"/><path d="M7 3c0 5 10 5 10 9s-10 4-10 9"/><path d="M17 3c0 5-10 5-10 9s10 4 10 9"/>)";
inline constexpr const char *kCalendarNote = R"(<path d="M4 5h16v15H4z"/><path d="M4 9h16"/><path d="M8 3v4"/><path d="M16 3v4"/><path d="M8 13h8"/><path d="M8 16.5h5"/>)";
inline constexpr const char *kTruck = R"(<path d="M2 6h12v10H2z"/><path d="M14 9h4l3 3v4h-7"/><path d="M6 16a2 2 0 1 0 0 4a2 2 0 1 0 0-4z"/><path d="M17 16a2 2 0 1 0 0 4a2 2 0 1 0 0-4z"/>)";
inline constexpr const char *kWarning = R"(<path d="M12 3L2 20h20z"/><path d="M12 9.5v5"/><path d="M12 17.3v.3"/>)";
inline constexpr const char *kBrush =
    R"(<path d="M20 4l-7.5 7.5"/><path d="M10.5 11.5l2 2"/><path d="M10 12c-2.2 0-3.5 1.5-3.5 3.5c0 1.5-1 2.5-2.5 3c3.5 1.2 8.5 .5 8.5-3.5"/>)";
inline constexpr const char *kReplay = R"(<path d="M4 12a8 8 0 1 0 2.3-5.7"/><path d="M4 4v4.5h4.5"/><path d="M10.5 9.5v5l4-2.5z"/>)";
inline constexpr const char *kChatUnread = R"(<path d="M20 11v5H9l-5 4V5h9"/><path d="M19 3a2 2 0 1 0 0 4a2 2 0 1 0 0-4z"/>)";
// The lower sheet is an open V from (3, 14) to (21, 14); its upper edges are left out, as the top
// sheet would hide them.
inline constexpr const char *kLayers = R"(<path d="M12 4l9 5l-9 5l-9-5z"/><path d="M3 14l9 5l9-5"/>)";
// Uses the board and clip of kAssignment, with a tick in place of the text lines.
inline constexpr const char *kTaskDone = R"(<path d="M6 4h12v17H6z"/><path d="M9 4v-1h6v1"/><path d="M9 13l2 2l4-4.5"/>)";
inline constexpr const char *kMeditation =
    R"(<path d="M12 3a2 2 0 1 0 0 4a2 2 0 1 0 0-4z"/><path d="M5 11.5c2.5 0 4.5-1.5 7-1.5s4.5 1.5 7 1.5"/><path d="M12 10v5"/><path d="M5 19c2-1.5 4.5-3 7-4c2.5 1 5 2.5 7 4"/><path d="M4 20.5h16"/>)";
// Shares its frame, header line and two rings with kCalendarNote.
inline constexpr const char *kCalendarCheck = R"(<path d="M4 5h16v15H4z"/><path d="M4 9h16"/><path d="M8 3v4"/><path d="M16 3v4"/><path d="M9 14.5l2 2l4-4"/>)";
// The torn edge swings between 20 and 18.5. Its relative steps cover 11.7 of the width of 14, and
// the absolute L5 20 covers the rest.
inline constexpr const char *kReceipt = R"(<path d="M5 4h14v16l-2.3-1.5l-2.4 1.5l-2.3-1.5l-2.3 1.5l-2.4-1.5L5 20z"/><path d="M9 9h6"/><path d="M9 13h6"/>)";
inline constexpr const char *kReceiptLong =
    R"(<path d="M6 2.5h12v19l-2-1.5l-2 1.5l-2-1.5l-2 1.5l-2-1.5l-2 1.5z"/><path d="M9 7h6"/><path d="M9 11h6"/><path d="M9 15h4"/>)";
inline constexpr const char *kPayments = R"(<path d="M3 6h16v10H3z"/><path d="M11 8.5a2.5 2.5 0 1 0 0 5a2.5 2.5 0 1 0 0-5z"/><path d="M6 19h15V9"/>)";
inline constexpr const char *kDocument = R"(<path d="M6 3h8l4 4v14H6z"/><path d="M14 3v4h4"/><path d="M9 12h6"/><path d="M9 16h6"/>)";
inline constexpr const char *kThumbUp =
    R"(<path d="M7 10v10H4V10z"/><path d="M7 10l4-7c1.5 0 2.5 1 2.2 2.5L12.5 9H19a2 2 0 0 1 2 2.3l-1.2 6.8A2 2 0 0 1 17.8 20H7"/>)";

} // namespace oz::dashIcons
