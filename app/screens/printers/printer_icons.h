/*
 * Keeps each icon as the text of SVG path elements, without an svg element around them. The
 * constants are pointers to literals that live as long as the program, so looks and menu entries
 * can hold them without owning anything. PrinterMenuItem's comparison compares the icon by address
 * and not by text, so entries should use these constants and not texts built on the fly. In the
 * raw strings quotes need no escape, but a closing bracket followed by a quote would end the text.
 */
#pragma once
// The printer workspace's line icons, drawn on the kit's 24-point grid (paintLineDrawing); the
// ones the dashboards draw too are theirs.
#include "components/dashboard/dash_icons.h"

namespace oz::printerIcons {

// An alias of the dashboards' drawing: a change there shows here too.
inline constexpr const char *kPrinter = dashIcons::kPrinter;
inline constexpr const char *kCheckCircle = dashIcons::kCheckCircle;
inline constexpr const char *kWrench = R"(<path d="M14.5 4a5 5 0 0 0-4.6 6.9L3.5 17.3a1.8 1.8 0 0 0 2.6 2.6l6.4-6.4A5 5 0 0 0 19.4 9l-3 3l-3-1l-1-3l3-3z"/>)";
// The large-arc flag takes the ring the long way round the bottom, from (6.3, 6.8) to (17.7, 6.8),
// which leaves the gap at the top for the upright stroke.
inline constexpr const char *kPower = R"(<path d="M12 3v9"/><path d="M6.3 6.8a8 8 0 1 0 11.4 0"/>)";
inline constexpr const char *kAlertCircle = dashIcons::kError;
// The pupil is two half circles, (12, 9) to (12, 15) and back, because an SVG arc that ends where
// it starts draws nothing. The other full rings are built the same way.
inline constexpr const char *kEye = R"(<path d="M2 12s3.6-7 10-7s10 7 10 7s-3.6 7-10 7S2 12 2 12z"/><path d="M12 9a3 3 0 1 0 0 6a3 3 0 1 0 0-6z"/>)";
inline constexpr const char *kPencil = R"(<path d="M4 20h4L19 9l-4-4L4 16z"/><path d="M13.5 6.5l4 4"/>)";
inline constexpr const char *kBin = R"(<path d="M4 7h16"/><path d="M10 11v6"/><path d="M14 11v6"/><path d="M6 7l1 13h10l1-13"/><path d="M9 7V4h6v3"/>)";
// Head and hole share the centre (12, 10), with radii 6 and 2; move them together.
inline constexpr const char *kPin = R"(<path d="M12 21s-6-5.6-6-11a6 6 0 0 1 12 0c0 5.4-6 11-6 11z"/><path d="M12 8a2 2 0 1 0 0 4a2 2 0 1 0 0-4z"/>)";
inline constexpr const char *kCheck = R"(<path d="M5 12.5l4.5 4.5L19 7.5"/>)";
// The ring is centred at y = 13.5 to leave room above it for the button.
inline constexpr const char *kStopwatch = R"(<path d="M12 6a7.5 7.5 0 1 0 0 15a7.5 7.5 0 1 0 0-15z"/><path d="M12 10v3.5l2 1.5"/><path d="M10 3h4"/><path d="M12 3v3"/>)";
// Each dot is a stroke half a unit long. Their middles lie at 5.75, 12 and 18.25, evenly spaced
// about the centre.
inline constexpr const char *kDots = R"(<path d="M12 5.5v.5"/><path d="M12 11.75v.5"/><path d="M12 18v.5"/>)";
inline constexpr const char *kSearch = R"(<path d="M10.5 4a6.5 6.5 0 1 0 0 13a6.5 6.5 0 1 0 0-13z"/><path d="M15.5 15.5L20 20"/>)";
// Repeats the paths of kSearch and adds a cross about the lens centre (10.5, 10.5); a change to
// the glass has to be made in both.
inline constexpr const char *kSearchOff = R"(<path d="M10.5 4a6.5 6.5 0 1 0 0 13a6.5 6.5 0 1 0 0-13z"/><path d="M15.5 15.5L20 20"/><path d="M8 8l5 5"/><path d="M13 8l-5 5"/>)";
// The cloud is two open pieces, so its outline breaks where the slash crosses.
inline constexpr const char *kCloudOff = R"(<path d="M3 3l18 18"/><path d="M8.5 8.6A5 5 0 0 0 7 18h10"/><path d="M10.2 5.3A6 6 0 0 1 18 10a4 4 0 0 1 2.6 6.7"/>)";
// Tiles of 9 and 5 on the left, 5 and 9 on the right, each pair 2 apart, so both columns run from
// 4 to 20.
inline constexpr const char *kBoard = R"(<path d="M4 4h7v9H4z"/><path d="M13 4h7v5h-7z"/><path d="M13 11h7v9h-7z"/><path d="M4 15h7v5H4z"/>)";
inline constexpr const char *kGrid = R"(<path d="M4 4h16v16H4z"/><path d="M4 12h16"/><path d="M12 4v16"/>)";
inline constexpr const char *kPlus = R"(<path d="M12 5v14"/><path d="M5 12h14"/>)";
inline constexpr const char *kCross = R"(<path d="M6 6l12 12"/><path d="M18 6L6 18"/>)";
inline constexpr const char *kInfo = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M12 11v5"/><path d="M12 7.5v.5"/>)";
// The paths of kGrid, repeated, under the corner-to-corner slash that kCloudOff and kPrinterOff
// also use.
inline constexpr const char *kGridOff = R"(<path d="M4 4h16v16H4z"/><path d="M4 12h16"/><path d="M12 4v16"/><path d="M3 3l18 18"/>)";
inline constexpr const char *kCalendar = R"(<path d="M4 6h16v14H4z"/><path d="M4 10h16"/><path d="M8 3v4"/><path d="M16 3v4"/>)";
inline constexpr const char *kTag = R"(<path d="M4 4h7l9 9l-7 7l-9-9z"/><path d="M8 8h.5"/>)";
// The ticks start on the upper left edge, where x + y = 18: (7, 11), (10, 8), (13, 5).
inline constexpr const char *kRuler = R"(<path d="M3 15L15 3l6 6L9 21z"/><path d="M7 11l2 2"/><path d="M10 8l2 2"/><path d="M13 5l2 2"/>)";
inline constexpr const char *kPlayCircle = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M10 8.5v7l5.5-3.5z"/>)";
inline constexpr const char *kQuestion = R"(<path d="M9.5 9a2.5 2.5 0 1 1 3.5 2.3c-.6.3-1 .9-1 1.6V14"/><path d="M12 17.5v.5"/>)";
inline constexpr const char *kInbox = R"(<path d="M4 13l2.5-8h11L20 13v6H4z"/><path d="M4 13h4.5l1 2.5h5l1-2.5H20"/>)";
inline constexpr const char *kBox = R"(<path d="M4 7.5L12 4l8 3.5v9L12 20l-8-3.5z"/><path d="M4 7.5l8 3.5l8-3.5"/><path d="M12 11v9"/>)";
inline constexpr const char *kClock = R"(<path d="M12 3.5a8.5 8.5 0 1 0 0 17a8.5 8.5 0 1 0 0-17z"/><path d="M12 7.5V12l3 2"/>)";
// The second arrow is the first turned half round (12, 12): (4, 11) becomes (20, 13).
inline constexpr const char *kRepeat = R"(<path d="M4 11V9a3 3 0 0 1 3-3h12"/><path d="M16 3l3 3l-3 3"/><path d="M20 13v2a3 3 0 0 1-3 3H5"/><path d="M8 21l-3-3l3-3"/>)";
inline constexpr const char *kAssignment = dashIcons::kAssignment;
inline constexpr const char *kArrowForward = dashIcons::kArrowForward;
inline constexpr const char *kChevronRight = R"(<path d="M9 6l6 6l-6 6"/>)";
// The slash ends on the ring: (6, 6) lies about 8.49 from the centre, and the radius is 8.5.
inline constexpr const char *kBlock = R"(<path d="M12 3.5a8.5 8.5 0 1 0 0 17a8.5 8.5 0 1 0 0-17z"/><path d="M6 6l12 12"/>)";
inline constexpr const char *kPrinterOff = R"(<path d="M7 8V4h10v4"/><path d="M7 17H5a2 2 0 0 1-2-2v-5a2 2 0 0 1 2-2h14a2 2 0 0 1 2 2v5a2 2 0 0 1-2 2h-2"/><path d="M7 14h10v6H7z"/><path d="M3 3l18 18"/>)";
inline constexpr const char *kSortAz = R"(<path d="M4 17l3-9l3 9"/><path d="M5 14h4"/><path d="M14 8h6l-6 9h6"/>)";
inline constexpr const char *kFlag = R"(<path d="M5 21V4"/><path d="M5 4h12l-2 4l2 4H5"/>)";
inline constexpr const char *kSort = R"(<path d="M4 7h16"/><path d="M7 12h10"/><path d="M10 17h4"/>)";
inline constexpr const char *kPeople = dashIcons::kPeople;
inline constexpr const char *kSensor = R"(<path d="M12 10.5a1.5 1.5 0 1 0 0 3a1.5 1.5 0 1 0 0-3z"/><path d="M8.5 8.5a5 5 0 0 0 0 7"/><path d="M15.5 8.5a5 5 0 0 1 0 7"/><path d="M5.6 5.6a9 9 0 0 0 0 12.8"/><path d="M18.4 5.6a9 9 0 0 1 0 12.8"/>)";
// The knob shares its centre (16, 12) with the round right end, so it sits in the "on" place.
inline constexpr const char *kToggle = R"(<path d="M8 7h8a5 5 0 0 1 0 10H8A5 5 0 0 1 8 7z"/><path d="M16 9.5a2.5 2.5 0 1 0 0 5a2.5 2.5 0 1 0 0-5z"/>)";
inline constexpr const char *kArrowBack = dashIcons::kArrowBack;
inline constexpr const char *kRefresh = dashIcons::kRefresh;

} // namespace oz::printerIcons
