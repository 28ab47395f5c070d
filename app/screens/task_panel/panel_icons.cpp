/*
 * Paints each panel icon from one of two sources: an icon the kit already has, or a line drawing
 * held here as SVG elements. kitIconFor() is asked first, and its empty answer sends
 * paintPanelIcon() to panelDrawing(). panelKitIcon() wraps the same painting for controls that
 * take a ModuleIcon, so both routes give the same picture.
 */
#include "screens/task_panel/panel_icons.h"

#include "components/app_icon.h"
#include "components/form_kit/form_icon.h"

#include <optional>

namespace oz {
namespace {

// The icons the kit already draws.
std::optional<KitIcon> kitIconFor(PanelIcon icon)
{
    // The values come from two enums, FormIcon and AppIcon; KitIcon accepts either, which lets one
    // function answer for both.
    switch (icon) {
    case PanelIcon::Calendar:
        return FormIcon::Calendar;
    case PanelIcon::ChevronRight:
        return FormIcon::ChevronRight;
    case PanelIcon::ChevronDown:
        return FormIcon::ChevronDown;
    case PanelIcon::Close:
        return FormIcon::Close;
    case PanelIcon::Refresh:
        return FormIcon::Refresh;
    case PanelIcon::Person:
        return AppIcon::Person;
    case PanelIcon::Check:
        return FormIcon::Check;
    case PanelIcon::Lock:
        return AppIcon::Lock;
    case PanelIcon::Stop:
        return AppIcon::Stop;
    case PanelIcon::ArrowForward:
        return AppIcon::ArrowForward;
    case PanelIcon::Printer:
        return AppIcon::Printer;
    case PanelIcon::Error:
        return FormIcon::Error;
    case PanelIcon::Swap:
        return AppIcon::Swap;
    default:
        // Means "not in the kit", not "no icon": an icon that ends up here needs a drawing in
        // panelDrawing().
        return std::nullopt;
    }
}

const char *panelDrawing(PanelIcon icon)
{
    // The drawings are string literals, so the returned pointer stays valid for the whole run and
    // nobody frees it.
    switch (icon) {
    case PanelIcon::PrinterOff:
        // Neighbouring literals join into one string with nothing between them. Inside a raw
        // literal a closing bracket followed by a double quote ends the text, so an attribute such
        // as a transform ending in those two characters would cut the drawing short.
        return R"(<path d="M7 9V3.5h10V9M3 3l18 18"/><path d="M7 17H5a2 2 0 0 1-2-2v-4a2 2 0 0 1 2-2h4M13 9h6a2 2 0 0 1 2 2v4"/>)"
               R"(<path d="M7 14v6.5h10V17"/>)";
    case PanelIcon::Info:
        // The last segment, 0.2 units long, is the dot above the stem.
        return R"(<circle cx="12" cy="12" r="8.5"/><path d="M12 11v5.5M12 7.7v.2"/>)";
    case PanelIcon::Chat:
        return R"(<path d="M20.5 11.5a7.5 7 0 0 1-10.8 6.3L4 19.5l1.6-4.3a7 7 0 0 1-1.1-3.7 8 7 0 0 1 16 0z"/>)";
    case PanelIcon::Copy:
        return R"(<rect x="8.5" y="8.5" width="11.5" height="11.5" rx="2"/><path d="M15.5 8.5V6a2 2 0 0 0-2-2H6a2 2 0 0 0-2 2v7.5a2 2 0 0 0 2 2h2.5"/>)";
    case PanelIcon::Flag:
        return R"(<path d="M5 21V4M5 4h11l-2 4 2 4H5"/>)";
    case PanelIcon::Receipt:
        return R"(<path d="M6 3h12v18l-3-2-3 2-3-2-3 2z"/><path d="M9 8h6M9 12h6"/>)";
    case PanelIcon::Folder:
        return R"(<path d="M3.5 7a2 2 0 0 1 2-2H10l2 2.5h6.5a2 2 0 0 1 2 2V18a2 2 0 0 1-2 2h-13a2 2 0 0 1-2-2z"/>)";
    case PanelIcon::Ruler:
        return R"(<path d="M3.5 16.5l13-13 4 4-13 13z"/><path d="M7.5 12.5l2 2M10.5 9.5l2 2M13.5 6.5l2 2"/>)";
    case PanelIcon::Notes:
        return R"(<path d="M6 3.5h8.5L19 8v12.5H6z"/><path d="M14 3.5V8.5h5M9 13h7M9 16.5h5"/>)";
    case PanelIcon::Blocked:
        return R"(<circle cx="12" cy="12" r="8.5"/><path d="M6 6l12 12"/>)";
    case PanelIcon::Pause:
        return R"(<circle cx="12" cy="12" r="8.5"/><path d="M10 9v6M14 9v6"/>)";
    case PanelIcon::Replay:
        // The arc's flags 1 0 take the long way round anticlockwise, from (4.5, 12) to (6.7, 6.7).
        // Restart below uses 1 1 and runs clockwise, and the arrowheads match, so the flags and
        // the arrowhead have to change together.
        return R"(<path d="M4.5 12a7.5 7.5 0 1 0 2.2-5.3"/><path d="M4.5 4v4.5H9"/>)";
    case PanelIcon::PrintingOff:
        return R"(<path d="M7 9V3.5h10V9"/><rect x="3" y="9" width="18" height="8" rx="2"/><path d="M7 14h10v6.5H7z"/>)"
               R"(<path d="M2.5 2.5l19 19"/>)";
    case PanelIcon::BackChevron:
        // A capital letter is an absolute point and a small one an offset: from (15, 4.5) to (7.5,
        // 12), then by 7.5 and 7.5 to (15, 19.5), which mirrors the start about the middle line at
        // 12.
        return R"(<path d="M15 4.5L7.5 12l7.5 7.5"/>)";
    case PanelIcon::BackArrow:
        return R"(<path d="M19.5 12h-15M10.5 6l-6 6 6 6"/>)";
    case PanelIcon::Tag:
        return R"(<path d="M3.5 12.5V4.5a1 1 0 0 1 1-1h8l8 8-9 9z"/><path d="M8 8v.2"/>)";
    case PanelIcon::Layers:
        return R"(<path d="M12 3.5l8.5 4.5-8.5 4.5L3.5 8z"/><path d="M3.5 12l8.5 4.5 8.5-4.5M3.5 16l8.5 4.5 8.5-4.5"/>)";
    case PanelIcon::Undo:
        return R"(<path d="M9 14.5L4 9.5l5-5"/><path d="M4 9.5h10.5a5.5 5.5 0 0 1 0 11H11"/>)";
    case PanelIcon::Restart:
        return R"(<path d="M12 4.5a7.5 7.5 0 1 1-7.2 5.4"/><path d="M12 1.5l3 3-3 3"/>)";
    case PanelIcon::Verified:
        return R"(<path d="M12 2.8l2.4 1.8 3 .1.9 2.8 2.4 1.8-.9 2.7.9 2.7-2.4 1.8-.9 2.8-3 .1L12 21.2l-2.4-1.8-3-.1-.9-2.8-2.4-1.8.9-2.7-.9-2.7 2.4-1.8.9-2.8 3-.1z"/>)"
               R"(<path d="M8.5 12.2l2.4 2.4 4.6-4.8"/>)";
    case PanelIcon::Attach:
        return R"(<path d="M20 11.5l-7.8 7.8a5 5 0 0 1-7.1-7.1l8.1-8.1a3.3 3.3 0 0 1 4.7 4.7l-8.1 8.1a1.7 1.7 0 0 1-2.4-2.4l7.4-7.4"/>)";
    default:
        // Reached by an icon that neither switch knows. Because both have a default, a new
        // PanelIcon value compiles without a case and gets this empty drawing, so add it to one of
        // them.
        return "";
    }
}

} // namespace

void paintPanelIcon(QPainter &painter, PanelIcon icon, const QRectF &bounds, const QColor &colour)
{
    // The kit's version wins: a drawing added to panelDrawing() for an icon listed in kitIconFor()
    // would not be used.
    if (const std::optional<KitIcon> kit = kitIconFor(icon))
        paintKitIcon(painter, *kit, bounds, colour);
    else
        paintLineDrawing(painter, panelDrawing(icon), bounds, colour);
}

ModuleIcon panelKitIcon(PanelIcon icon)
{
    // The icon travels as a plain number and is cast back when painted: PanelIcon::Info goes in as
    // 1 and returns as Info. The lambda captures nothing, as the number reaches it as an argument.
    return ModuleIcon{int(icon), [](QPainter &painter, int id, const QRectF &bounds, const QColor &colour) {
                          paintPanelIcon(painter, PanelIcon(id), bounds, colour);
                      }};
}

} // namespace oz
