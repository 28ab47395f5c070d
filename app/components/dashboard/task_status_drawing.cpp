/*
 * Maps icon names to line drawings, held as strings of path elements, through a fixed table
 * searched from the top. A few drawings are defined here and the rest come from dashIcons. The
 * result points to a constant, so the caller must not free it.
 */
#include "components/dashboard/task_status_drawing.h"

#include "components/dashboard/dash_icons.h"

#include <array>
#include <utility>

namespace oz {

namespace {

constexpr const char *kStatusBlock = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M5.6 5.6l12.8 12.8"/>)";
constexpr const char *kStatusPause = R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M10 9v6"/><path d="M14 9v6"/>)";
constexpr const char *kStatusWrench = R"(<path d="M14.5 4a4.5 4.5 0 0 0-4.2 6.1L4 16.4L7.6 20l6.3-6.3A4.5 4.5 0 0 0 20 9.5l-3 3l-3.5-1l-1-3.5l3-3z"/>)";

// The size is spelled out: one entry too many fails to compile, while a size larger than the list
// would leave null entries at the end.
constexpr std::array<std::pair<const char *, const char *>, 18> kStatusDrawings{{
    {"schedule", dashIcons::kClock},
    {"design_services", dashIcons::kBrush},
    {"mark_email_unread", dashIcons::kChatUnread},
    {"verified", dashIcons::kVerified},
    {"hourglass_top", dashIcons::kHourglass},
    {"print", dashIcons::kPrinter},
    {"print_disabled", dashIcons::kPrinterOff},
    {"auto_fix_high", dashIcons::kBolt},
    {"inventory_2", dashIcons::kInventory},
    {"inventory", dashIcons::kInventory},
    {"local_shipping", dashIcons::kTruck},
    {"move_to_inbox", dashIcons::kInbox},
    {"pending_actions", dashIcons::kCalendarNote},
    {"construction", kStatusWrench},
    {"check_circle", dashIcons::kCheckCircle},
    {"block", kStatusBlock},
    {"pause_circle", kStatusPause},
    {"edit_note", dashIcons::kDocument},
}};

} // namespace

const char *taskStatusDrawing(const QString &iconName)
{
    // The match is exact and case-sensitive, so "Print" misses "print" and ends at the clock.
    for (const auto &[name, drawing] : kStatusDrawings)
        if (iconName == QLatin1String(name))
            return drawing;
    return dashIcons::kClock;
}

} // namespace oz
