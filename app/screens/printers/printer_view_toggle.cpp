/*
 * Two tabs painted in one widget without child buttons, so tabRect is the single source of their
 * places for painting, taps and tooltips. A tap reports the other mode through the m_chosen
 * callback but leaves m_mode alone; the highlight moves when the owner calls render.
 */
#include "screens/printers/printer_view_toggle.h"

#include "components/app_icon.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/printer_icons.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace oz {
namespace {

constexpr int kTrackPadding = 3;
constexpr int kToggleHeight = 34;

struct Tab {
    PrinterViewMode mode;
    const char *icon;
    QString label;
};

// Any mode other than list gets the second tab. The table is static, so the returned reference
// stays valid.
const Tab &tabOf(PrinterViewMode mode)
{
    static const Tab tabs[] = {{PrinterViewMode::list, printerIcons::kBoard, QStringLiteral("Board")},
                               {PrinterViewMode::floorPlan, printerIcons::kGrid, QStringLiteral("Floor Plan")}};
    return tabs[mode == PrinterViewMode::list ? 0 : 1];
}

} // namespace

PrinterViewToggle::PrinterViewToggle(std::function<void(PrinterViewMode)> chosen, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_chosen(std::move(chosen))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("viewToggle"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PrinterViewToggle::render(PrinterViewMode mode, bool compact)
{
    // Lets the owner call this on each refresh without causing a new layout or repaint.
    if (mode == m_mode && compact == m_compact)
        return;
    m_mode = mode;
    m_compact = compact;
    // Compact form changes the size hint, and with the Fixed policy the layout has to be told: the
    // width is 2 * 104 + 6 = 214 in full and 2 * 34 + 6 = 74 in compact form.
    updateGeometry();
    update();
}

int PrinterViewToggle::tabWidth() const
{
    return m_compact ? 34 : 104;
}

QSize PrinterViewToggle::sizeHint() const
{
    return {2 * tabWidth() + 2 * kTrackPadding, kToggleHeight};
}

QRect PrinterViewToggle::tabRect(PrinterViewMode mode) const
{
    const int index = mode == PrinterViewMode::list ? 0 : 1;
    // The tabs touch each other inside the padding. In full form they start at 3 and 107, each 104
    // wide and 28 high.
    return {kTrackPadding + index * tabWidth(), kTrackPadding, tabWidth(), kToggleHeight - 2 * kTrackPadding};
}

void PrinterViewToggle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(QRectF(rect()), radius::k10, radius::k10);
    for (PrinterViewMode mode : {PrinterViewMode::list, PrinterViewMode::floorPlan}) {
        const Tab &tab = tabOf(mode);
        const QRectF area = tabRect(mode);
        const bool chosen = mode == m_mode;
        if (chosen) {
            // The shadow goes first, so the tab's own fill covers the part beneath it.
            paintSoftShadow(painter, area, radius::k8, {faded(QColor::fromRgba(colours::kShadow), 0.06), {0, 1}, 2, 0});
            painter.setBrush(m_theme(colours::kSurface));
            painter.drawRoundedRect(area, radius::k8, radius::k8);
        }
        const QColor ink = m_theme(chosen ? colours::kPrimary : colours::kInkMuted);
        if (m_compact) {
            paintLineDrawing(painter, tab.icon, QRectF(area.center() - QPointF(8, 8), QSizeF(16, 16)), ink);
            continue;
        }
        painter.setFont(type::buttonSmall());
        const qreal textWidth = painter.fontMetrics().horizontalAdvance(tab.label);
        // Centres icon, gap and label as one group: 16 for the icon, 6 for the gap, then the
        // measured text. The label therefore starts 22 after the icon's left edge.
        const qreal left = area.center().x() - (16 + 6 + textWidth) / 2;
        paintLineDrawing(painter, tab.icon, QRectF(left, area.center().y() - 8, 16, 16), ink);
        painter.setPen(m_theme(chosen ? colours::kInk : colours::kInkMuted));
        painter.drawText(QRectF(left + 22, area.top(), textWidth + 2, area.height()), Qt::AlignVCenter | Qt::AlignLeft, tab.label);
        // The label needed a pen; without this reset the next tab's filled shape could get an
        // outline.
        painter.setPen(Qt::NoPen);
    }
}

void PrinterViewToggle::mouseReleaseEvent(QMouseEvent *event)
{
    for (PrinterViewMode mode : {PrinterViewMode::list, PrinterViewMode::floorPlan}) {
        // Only the place of the release counts. The padding around the tabs, the current tab and
        // an empty callback lead to nothing.
        if (tabRect(mode).contains(event->position().toPoint()) && mode != m_mode && m_chosen)
            m_chosen(mode);
    }
}

bool PrinterViewToggle::event(QEvent *event)
{
    // In full form the labels are painted, so only the compact icons need them as tooltips. The
    // event counts as handled even over the padding, where nothing is shown.
    if (event->type() == QEvent::ToolTip && m_compact) {
        auto *help = static_cast<QHelpEvent *>(event);
        for (PrinterViewMode mode : {PrinterViewMode::list, PrinterViewMode::floorPlan}) {
            if (tabRect(mode).contains(help->pos()))
                QToolTip::showText(help->globalPos(), tabOf(mode).label, this);
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace oz
