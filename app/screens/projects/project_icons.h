#pragma once
// Line drawings on the 24-point grid of paintLineDrawing for the projects workspace, its menus
// and dialogs, and the filled push-pin of a pinned project.
#include <QColor>
#include <QRectF>

class QPainter;

namespace oz::projectIcons {

inline constexpr const char *kSearch = R"(<path d="M10.5 4a6.5 6.5 0 1 0 0 13a6.5 6.5 0 1 0 0-13z"/><path d="M15.5 15.5L20 20"/>)";
inline constexpr const char *kClose = R"(<path d="M7 7l10 10M17 7L7 17"/>)";
inline constexpr const char *kFolder =
    R"(<path d="M3.5 18.5V6a1.5 1.5 0 0 1 1.5-1.5h4l2 2h8A1.5 1.5 0 0 1 20.5 8v10.5a1.5 1.5 0 0 1-1.5 1.5H5a1.5 1.5 0 0 1-1.5-1.5z"/>)";
inline constexpr const char *kFolderOff =
    R"(<path d="M8 4.5h1l2 2h8A1.5 1.5 0 0 1 20.5 8v9"/><path d="M19 20H5a1.5 1.5 0 0 1-1.5-1.5V6"/><path d="M3 3l18 18"/>)";
inline constexpr const char *kFilterOff = R"(<path d="M8 5h12l-5 6.5"/><path d="M4 5h1l5 6.5V19l4-2v-3"/><path d="M3 3l18 18"/>)";
inline constexpr const char *kList = R"(<path d="M9 7h11M9 12h11M9 17h11"/><path d="M4.5 7h.5M4.5 12h.5M4.5 17h.5"/>)";
inline constexpr const char *kGrid = R"(<path d="M4 4h7v7H4z"/><path d="M13 4h7v7h-7z"/><path d="M4 13h7v7H4z"/><path d="M13 13h7v7h-7z"/>)";
inline constexpr const char *kMoreHoriz = R"(<path d="M5.5 12h.5M12 12h.5M18 12h.5"/>)";
inline constexpr const char *kOpenInNew = R"(<path d="M14 4h6v6"/><path d="M20 4l-9 9"/><path d="M18 14v6H4V6h6"/>)";
inline constexpr const char *kCopy = R"(<path d="M9 8h11v12H9z"/><path d="M6 16H4V4h11v2"/>)";
inline constexpr const char *kDelete = R"(<path d="M4.5 6.5h15"/><path d="M9.5 6.5V4h5v2.5"/><path d="M6.5 6.5l1 13.5h9l1-13.5"/><path d="M10 10.5v6M14 10.5v6"/>)";
inline constexpr const char *kWarning = R"(<path d="M12 3.5L2.5 20h19z"/><path d="M12 10v4.5"/><path d="M12 17.3v.2"/>)";
inline constexpr const char *kClock = R"(<path d="M12 3.5a8.5 8.5 0 1 0 0 17a8.5 8.5 0 1 0 0-17z"/><path d="M12 7.5V12l3 2"/>)";
inline constexpr const char *kCalendar = R"(<path d="M4 5.5h16v15H4z"/><path d="M4 10h16M8.5 3.5v4M15.5 3.5v4"/>)";
// The full-page project form's field marks: the clients' building and the three priorities.
inline constexpr const char *kBuilding =
    R"(<path d="M4.5 20.5V4.5h9v16"/><path d="M13.5 9.5h6v11"/><path d="M3 20.5h18"/><path d="M7.5 8h3M7.5 11.5h3M7.5 15h3M16.5 13h.5M16.5 16.5h.5"/>)";
inline constexpr const char *kLowPriority = R"(<path d="M12 5v13"/><path d="M6.5 12.5L12 18l5.5-5.5"/>)";
inline constexpr const char *kExclamation = R"(<path d="M12 4.5v10"/><path d="M12 19v.5"/>)";
// Two chain links: the overview timeline's links between stages.
inline constexpr const char *kLink =
    R"(<path d="M10 14a4 4 0 0 0 5.7 0l3-3a4 4 0 0 0-5.7-5.7l-1.5 1.5"/><path d="M14 10a4 4 0 0 0-5.7 0l-3 3a4 4 0 0 0 5.7 5.7l1.5-1.5"/>)";
inline constexpr const char *kArrowForward = R"(<path d="M5 12h14"/><path d="M13 6l6 6l-6 6"/>)";

// The push-pin: outlined, or filled for a pinned project.
void paintPin(QPainter &painter, const QRectF &bounds, const QColor &colour, bool filled);

} // namespace oz::projectIcons
