/*
 * Paints the task page's icons from two sources. paintTaskPageIcon first looks for the task
 * panel's equivalent and hands that to paintPanelIcon; when there is none, it draws the path
 * markup kept here. The two switches split the TaskPageIcon values between them, so each value is
 * found in exactly one. TaskPageIconView wraps the same call in a fixed-size widget that resolves
 * its colour as it paints.
 */
#include "screens/task_page/task_page_icons.h"

#include "components/app_icon.h"
#include "screens/task_panel/panel_icons.h"

#include <QPainter>

#include <optional>

namespace oz {
namespace {

// An empty result is the signal to fall back on taskPageDrawing, so a value mapped here needs no
// markup there.
std::optional<PanelIcon> taskPagePanelIcon(TaskPageIcon icon)
{
    switch (icon) {
    case TaskPageIcon::Printer:
        return PanelIcon::Printer;
    case TaskPageIcon::PrinterOff:
        return PanelIcon::PrinterOff;
    case TaskPageIcon::CrossCircle:
        return PanelIcon::Blocked;
    case TaskPageIcon::Check:
        return PanelIcon::Check;
    case TaskPageIcon::Back:
        return PanelIcon::BackArrow;
    case TaskPageIcon::Tag:
        return PanelIcon::Tag;
    case TaskPageIcon::Folder:
        return PanelIcon::Folder;
    case TaskPageIcon::Calendar:
        return PanelIcon::Calendar;
    case TaskPageIcon::Copy:
        return PanelIcon::Copy;
    case TaskPageIcon::Swap:
        return PanelIcon::Swap;
    case TaskPageIcon::ArrowForward:
        return PanelIcon::ArrowForward;
    case TaskPageIcon::Layers:
        return PanelIcon::Layers;
    default:
        return std::nullopt;
    }
}

// Holds the markup for the values that taskPagePanelIcon leaves empty. Because both switches have
// a default, the compiler won't point out a forgotten case: a new icon added to neither would be
// painted from the empty string.
const char *taskPageDrawing(TaskPageIcon icon)
{
    switch (icon) {
    case TaskPageIcon::Pen:
        return R"(<path d="M4 20l1.2-4.6L15.5 5.1a2 2 0 0 1 2.8 0l.6.6a2 2 0 0 1 0 2.8L8.6 18.8z"/><path d="M13.5 7l3.5 3.5"/>)";
    case TaskPageIcon::Wand:
        return R"(<path d="M4 20L15 9M13 7l2-2 4 4-2 2z"/><path d="M6 4v3M4.5 5.5h3M19 14v3M17.5 15.5h3"/>)";
    case TaskPageIcon::Tools:
        return R"(<path d="M14.5 6.5a4 4 0 0 0 5 5L12 19a2.1 2.1 0 0 1-3-3l7.5-7.5"/><path d="M4 4l5 5M3.5 7.5l4-4"/>)";
    case TaskPageIcon::CheckCircle:
        return R"(<circle cx="12" cy="12" r="8.5"/><path d="M8.2 12.3l2.6 2.6 5-5.3"/>)";
    case TaskPageIcon::Circle:
        return R"(<circle cx="12" cy="12" r="8.5"/>)";
    case TaskPageIcon::More:
        // Three strokes half a unit long on x = 12, starting at 5.5, 11.75 and 18, make a column
        // of dots.
        return R"(<path d="M12 5.5v.5M12 11.75v.5M12 18v.5"/>)";
    case TaskPageIcon::Clock:
        return R"(<circle cx="12" cy="12" r="8.5"/><path d="M12 7.5V12l3 2"/>)";
    case TaskPageIcon::History:
        return R"(<path d="M3.5 12a8.5 8.5 0 1 0 2.5-6"/><path d="M3.5 4.5V9H8M12 8v4.5l3 1.8"/>)";
    case TaskPageIcon::Warning:
        return R"(<path d="M12 3.5L2.5 20h19z"/><path d="M12 10v4.5M12 17.3v.2"/>)";
    default:
        return "";
    }
}

} // namespace

void paintTaskPageIcon(QPainter &painter, TaskPageIcon icon, const QRectF &bounds, const QColor &colour)
{
    if (const std::optional<PanelIcon> shared = taskPagePanelIcon(icon))
        paintPanelIcon(painter, *shared, bounds, colour);
    else
        paintLineDrawing(painter, taskPageDrawing(icon), bounds, colour);
}

TaskPageIconView::TaskPageIconView(TaskPageIcon icon, int side, QRgb colour, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_colour(colour)
    , m_theme(std::move(theme))
{
    setFixedSize(side, side);
    // Mouse events go to the widget beneath, so the icon doesn't take them from the row it sits
    // in.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TaskPageIconView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintTaskPageIcon(painter, m_icon, rect(), m_theme(m_colour));
}

} // namespace oz
