/*
 * Turns icon values into painted line drawings. drawing() gives the SVG shapes of a FormIcon,
 * which paintFormIcon() and formIcon() pass on with the colour and size they were given.
 * paintKitIcon() finds out which kind of icon the variant holds and sends it to the painter of
 * that kind.
 */
#include "components/form_kit/form_icon.h"


namespace oz {
namespace {

// The shapes carry no colour, and their coordinates lie on a 24-point grid: the two strokes of
// Plus cross at 12, 12. The strings are literals, so the pointer stays valid for the whole run.
const char *drawing(FormIcon icon)
{
    // There is no default label, so that a compiler can warn about an icon without a drawing.
    switch (icon) {
    case FormIcon::Calendar:
        return R"(<rect x="3.5" y="5" width="17" height="15.5" rx="2.5"/><path d="M3.5 10h17M8 3v4M16 3v4"/>)";
    case FormIcon::CalendarEdit:
        return R"(<path d="M11 20.5H6a2.5 2.5 0 0 1-2.5-2.5V7.5A2.5 2.5 0 0 1 6 5h12a2.5 2.5 0 0 1 2.5 2.5V11"/>)"
               R"(<path d="M3.5 10h17M8 3v4M16 3v4M14 21l.6-2.6 4.6-4.6 2 2-4.6 4.6z"/>)";
    case FormIcon::Close:
        return R"(<path d="M6.5 6.5l11 11M17.5 6.5l-11 11"/>)";
    case FormIcon::ChevronLeft:
        return R"(<path d="M14.5 6l-6 6 6 6"/>)";
    case FormIcon::ChevronRight:
        return R"(<path d="M9.5 6l6 6-6 6"/>)";
    case FormIcon::ChevronUp:
        return R"(<path d="M6 14.5l6-6 6 6"/>)";
    case FormIcon::ChevronDown:
        return R"(<path d="M6 9.5l6 6 6-6"/>)";
    case FormIcon::Check:
        return R"(<path d="M5 12.5l4.5 4.5L19 7.5"/>)";
    case FormIcon::Plus:
        return R"(<path d="M12 5v14M5 12h14"/>)";
    case FormIcon::NumberTag:
        return R"(<path d="M9.5 4l-2 16M16.5 4l-2 16M4.5 9h16M3.5 15h16"/>)";
    case FormIcon::Error:
        return R"(<circle cx="12" cy="12" r="8.5"/><path d="M12 7.5v5.5M12 16.3v.2"/>)";
    case FormIcon::Refresh:
        return R"(<path d="M19.5 12a7.5 7.5 0 1 1-2.2-5.3"/><path d="M19.5 4v4.5H15"/>)";
    }
    return "";
}

} // namespace

void paintFormIcon(QPainter &painter, FormIcon icon, const QRectF &bounds, const QColor &colour)
{
    paintLineDrawing(painter, drawing(icon), bounds, colour);
}

QIcon formIcon(FormIcon icon, const QColor &colour, int side)
{
    return lineDrawingIcon(drawing(icon), colour, side);
}

void paintKitIcon(QPainter &painter, const KitIcon &icon, const QRectF &bounds, const QColor &colour)
{
    // Each get_if gives null when the variant holds another kind. After three tests only
    // ModuleIcon is left for std::get; a new kind needs a test of its own before that, or std::get
    // throws. A module icon without a painter draws nothing.
    if (const auto *own = std::get_if<FormIcon>(&icon))
        paintFormIcon(painter, *own, bounds, colour);
    else if (const auto *app = std::get_if<AppIcon>(&icon))
        paintAppIcon(painter, *app, bounds, colour);
    else if (const auto *drawing = std::get_if<LineDrawing>(&icon))
        paintLineDrawing(painter, drawing->path, bounds, colour);
    else if (const auto &module = std::get<ModuleIcon>(icon); module.paint)
        module.paint(painter, module.id, bounds, colour);
}

} // namespace oz
