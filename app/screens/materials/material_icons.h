/*
 * Holds the icons as fragments of SVG path elements without a surrounding svg element, colour or
 * stroke width, so whatever draws them has to supply these. Within a path, capital commands take
 * absolute coordinates and small ones are relative to the current point. The constants point to
 * string literals, which live as long as the program, so a widget's parameters can carry the bare
 * pointer without owning it.
 */
#pragma once
// The materials workspace's line icons, drawn on the kit's 24-point grid (paintLineDrawing).
namespace oz::materialIcons {

// The outline starts at the top corner (12, 3) and runs clockwise; the other two paths meet at
// (12, 12), the near corner of the cube.
inline constexpr const char *kCube = R"(<path d="M12 3l8 4.5v9L12 21l-8-4.5v-9z"/><path d="M4 7.5l8 4.5l8-4.5"/><path d="M12 12v9"/>)";
inline constexpr const char *kReceive = R"(<path d="M4 10h16v10H4z"/><path d="M4 10l2-5h12l2 5"/><path d="M12 13v5"/><path d="M9.5 15.5h5"/>)";
inline constexpr const char *kPencil = R"(<path d="M4 20h4L19 9l-4-4L4 16z"/><path d="M13.5 6.5l4 4"/>)";
inline constexpr const char *kChevronRight = R"(<path d="M10 6l6 6l-6 6"/>)";
inline constexpr const char *kClose = R"(<path d="M6 6l12 12"/><path d="M18 6L6 18"/>)";
inline constexpr const char *kArrowBack = R"(<path d="M19 12H5"/><path d="M11 6l-6 6l6 6"/>)";
// The lens is two half circles, from y = 4 down to 17 and back, because an SVG arc that ends where
// it starts draws nothing. The other round icons are built the same way.
inline constexpr const char *kSearch = R"(<path d="M10.5 4a6.5 6.5 0 1 0 0 13a6.5 6.5 0 1 0 0-13z"/><path d="M15.5 15.5L20 20"/>)";
inline constexpr const char *kFilterOff = R"(<path d="M4 5h16l-6 7v6l-4 2v-8z"/><path d="M3 3l18 18"/>)";
inline constexpr const char *kCloudOff = R"(<path d="M3 3l18 18"/><path d="M8.5 8.6A5 5 0 0 0 7 18h10"/><path d="M10.2 5.3A6 6 0 0 1 18 10a4 4 0 0 1 2.6 6.7"/>)";
// The half-point stroke at the end stands for the dot of the exclamation mark, so its look depends
// on the pen's width and caps.
inline constexpr const char *kWarning = R"(<path d="M12 3l10 18H2z"/><path d="M12 10v5"/><path d="M12 18v.5"/>)";

inline constexpr const char *kInbox = R"(<path d="M4 13l2.5-8h11l2.5 8v6H4z"/><path d="M4 13h5l1 2h4l1-2h5"/>)";
inline constexpr const char *kCheckCircle = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M8 12.5l2.5 2.5L16 9.5"/>)";
inline constexpr const char *kCalendar = R"(<path d="M4 6h16v14H4z"/><path d="M4 10h16"/><path d="M8 3v4"/><path d="M16 3v4"/>)";
inline constexpr const char *kPlusCircle = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M12 8v8"/><path d="M8 12h8"/>)";
// The plus circle without its upright stroke; change the ring in both to keep them a pair.
inline constexpr const char *kMinusCircle = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M8 12h8"/>)";
inline constexpr const char *kNote = R"(<path d="M5 4h14v11l-5 5H5z"/><path d="M14 20v-5h5"/><path d="M8 8h8"/><path d="M8 12h5"/>)";
inline constexpr const char *kOutgoing = R"(<path d="M7 17L17 7"/><path d="M9 7h8v8"/>)";
inline constexpr const char *kBuilding = R"(<path d="M4 21V5h10v16"/><path d="M14 10h6v11"/><path d="M2.5 21h19"/><path d="M7.5 8h3"/><path d="M7.5 12h3"/><path d="M7.5 16h3"/>)";
inline constexpr const char *kHash = R"(<path d="M9 4L7 20"/><path d="M17 4l-2 16"/><path d="M4 9h16"/><path d="M3.5 15h16"/>)";
inline constexpr const char *kPayments = R"(<path d="M3 7h18v11H3z"/><path d="M12 10a2.5 2.5 0 1 0 0 5a2.5 2.5 0 1 0 0-5z"/><path d="M6 10v.5"/><path d="M18 14.5v.5"/>)";

inline constexpr const char *kInfo = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M12 11v5"/><path d="M12 7.5v.5"/>)";

// The top sheet is a closed diamond, while the two beneath show just their front edges, 4 points
// apart.
inline constexpr const char *kLayers = R"(<path d="M12 3l9 5l-9 5l-9-5z"/><path d="M3 12.5l9 5l9-5"/><path d="M3 16.5l9 5l9-5"/>)";
// Numbers here run together as SVG allows: "c0-.9.4-1.6 1-2.1" reads as 0 -0.9, 0.4 -1.6, 1 -2.1.
// Adding or dropping a sign or point shifts the pairs that follow.
inline constexpr const char *kBulb = R"(<path d="M9 18h6"/><path d="M10 21h4"/><path d="M12 3a6 6 0 0 0-3.5 10.9c.6.5 1 1.2 1 2.1h5c0-.9.4-1.6 1-2.1A6 6 0 0 0 12 3z"/>)";

inline constexpr const char *kBrokenImage = R"(<path d="M4 4h16v16H4z"/><path d="M4 15l4-4l3 3"/><path d="M13 4l-2 6l3 3l-2 7"/><path d="M15 13l2-2l3 3"/>)";
inline constexpr const char *kSweep = R"(<path d="M15 3l-4 8"/><path d="M7 11h8l2 9H5z"/><path d="M9 15v5"/><path d="M13 15v5"/>)";
inline constexpr const char *kEditNote = R"(<path d="M4 6h10"/><path d="M4 10h10"/><path d="M4 14h6"/><path d="M13 20h3l6-6l-3-3l-6 6z"/>)";
inline constexpr const char *kHourglassOff = R"(<path d="M7 3h10"/><path d="M7 21h10"/><path d="M8 3c0 5 8 5 8 9s-8 4-8 9"/><path d="M16 3c0 3-2 4-3.5 5"/><path d="M3 3l18 18"/>)";
inline constexpr const char *kDots = R"(<path d="M5 12h.5"/><path d="M12 12h.5"/><path d="M19 12h.5"/>)";

inline constexpr const char *kPlus = R"(<path d="M12 5v14"/><path d="M5 12h14"/>)";

// The stem starts at the bottom and the head peaks at y = 10.5, so the arrow points up; kDownload
// has its tip at the lower end.
inline constexpr const char *kUploadFile = R"(<path d="M6 3h8l4 4v14H6z"/><path d="M14 3v4h4"/><path d="M12 18v-7"/><path d="M9 13.5l3-3l3 3"/>)";
inline constexpr const char *kDownload = R"(<path d="M12 4v11"/><path d="M7.5 10.5L12 15l4.5-4.5"/><path d="M5 19h14"/>)";
// The reverse of kInfo inside the same ring: long stroke above, dot below.
inline constexpr const char *kErrorCircle = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M12 7.5v5.5"/><path d="M12 16.2v.3"/>)";

} // namespace oz::materialIcons
