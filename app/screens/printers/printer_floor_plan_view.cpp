/*
 * Splits the printers between a tray and a floor, and passes the floor's events on to the page.
 * render() sends each printer to exactly one of the two child widgets, along with the selection.
 * In the other direction, a selection goes out unchanged, while a drop is first converted from a
 * position in the plan to a fraction of its size.
 */
#include "screens/printers/printer_floor_plan_view.h"

#include "screens/printers/floor_plan_box.h"
#include "screens/printers/floor_plan_geometry.h"
#include "screens/printers/unplaced_tray.h"

#include <QVBoxLayout>

namespace oz {

PrinterFloorPlanView::PrinterFloorPlanView(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_tray(new UnplacedTray(theme))
    , m_plan(new FloorPlanBox({.select = [this](const QString &id) {
                                   if (m_actions.select)
                                       m_actions.select(id);
                               },
                               .place =
                                   [this](const QString &id, QPointF topLeft, QSizeF plan) {
                                       // A fraction does not depend on how large the plan is at
                                       // the moment of the drop.
                                       const QPointF fraction = floorPlan::fractionOf(topLeft, plan);
                                       if (m_actions.persistPosition)
                                           m_actions.persistPosition(id, fraction.x(), fraction.y());
                                   }},
                              theme))
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("floorPlan"));
    m_column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_column->setSpacing(kBelowTray);
    m_column->addWidget(m_tray);
    m_column->addWidget(m_plan, 1);
    m_tray->hide();
}

void PrinterFloorPlanView::render(const std::vector<Printer> &printers, const std::optional<QString> &selectedId)
{
    std::vector<Printer> placed;
    std::vector<Printer> unplaced;
    for (const Printer &printer : printers)
        (floorPlan::isPlaced(printer) ? placed : unplaced).push_back(printer);
    // Has to come before the next line, which moves the list away and leaves nothing reliable to
    // test.
    m_tray->setVisible(!unplaced.empty());
    m_tray->render(std::move(unplaced), selectedId);
    m_plan->render(std::move(placed), selectedId);
}

} // namespace oz
