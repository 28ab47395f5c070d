/*
 * Builds both sections once and afterwards only shows or hides them, so a change of permissions
 * keeps the same section widgets.
 */
#include "screens/task_detail/costing_tab.h"

#include "screens/task_detail/panel_section.h"

namespace oz {

CostingTab::CostingTab(ScreenTheme theme, QWidget *parent)
    : TabScroll(theme, parent)
    , m_quotation(new PanelSection({.id = QStringLiteral("quotation"), .icon = PanelIcon::Receipt, .title = QStringLiteral("Quotation")},
                                   nullptr, theme))
    , m_materials(new PanelSection({.id = QStringLiteral("materials"), .icon = PanelIcon::Layers, .title = QStringLiteral("Materials used")},
                                   nullptr, theme))
{
    setObjectName(QStringLiteral("costingTab"));
    m_quotation->setFlushTop(true);
    add(m_quotation);
    add(m_materials);
}

void CostingTab::render(bool canPriceQuotes, bool canRecordMaterials)
{
    m_quotation->setVisible(canPriceQuotes);
    m_materials->setVisible(canRecordMaterials);
    // Materials comes second, so it goes flush only when the quotation above it is hidden; with
    // both shown it keeps its normal top.
    m_materials->setFlushTop(!canPriceQuotes);
}

} // namespace oz
