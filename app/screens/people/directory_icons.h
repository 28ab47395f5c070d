/*
 * Holds each icon as bare SVG path elements with no root element and no colour, so whoever draws
 * one supplies the box and the colour. The strings are literals that live as long as the program,
 * which lets a widget keep just the pointer.
 */
#pragma once
// The people directories' line icons, drawn on the kit's 24-point grid (paintLineDrawing).
namespace oz::people::directoryIcons {

// The circle is two half arcs, down from y = 4 to 17 and back, because an SVG arc that ends where
// it starts draws nothing.
inline constexpr const char *kSearch = R"(<path d="M10.5 4a6.5 6.5 0 1 0 0 13a6.5 6.5 0 1 0 0-13z"/><path d="M15.5 15.5L20 20"/>)";
inline constexpr const char *kClose = R"(<path d="M7 7l10 10"/><path d="M17 7L7 17"/>)";
inline constexpr const char *kFilterOff = R"(<path d="M4 5h16l-6 7v6l-4 2v-8z"/><path d="M3 3l18 18"/>)";
inline constexpr const char *kList = R"(<path d="M9 6h11"/><path d="M9 12h11"/><path d="M9 18h11"/><path d="M4 6h1"/><path d="M4 12h1"/><path d="M4 18h1"/>)";
inline constexpr const char *kGrid = R"(<path d="M4 4h7v7H4z"/><path d="M13 4h7v7h-7z"/><path d="M4 13h7v7H4z"/><path d="M13 13h7v7h-7z"/>)";
inline constexpr const char *kPersonAdd = R"(<path d="M9 4a4 4 0 1 0 0 8a4 4 0 1 0 0-8z"/><path d="M2 20a7 7 0 0 1 14 0"/><path d="M19 8v6"/><path d="M16 11h6"/>)";
inline constexpr const char *kAt = R"(<path d="M12 8a4 4 0 1 0 0 8a4 4 0 1 0 0-8z"/><path d="M16 12v1.5a2.5 2.5 0 0 0 5 0V12a9 9 0 1 0-3.5 7.1"/>)";
inline constexpr const char *kSend = R"(<path d="M4 12L20 4l-5 16l-3-7z"/><path d="M12 13l8-9"/>)";
inline constexpr const char *kCheckCircle = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M8 12.5l2.5 2.5L16 9.5"/>)";

} // namespace oz::people::directoryIcons
