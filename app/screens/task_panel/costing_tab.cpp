/*
 * Holds two titled sections whose frames exist from the start, while their contents wait for
 * render. A render shows or hides each frame by its permission, then makes the permitted content
 * or hands it the new task.
 */
#include "screens/task_panel/costing_tab.h"

#include "screens/task_panel/panel_section.h"
#include "screens/task_panel/task_materials_section.h"
#include "screens/task_panel/task_quotation_section.h"

#include <QVBoxLayout>

namespace oz {

CostingTab::CostingTab(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : TabScroll(theme, parent)
    , m_ref(std::move(ref))
    , m_theme(theme)
    , m_quotationBody(new QWidget)
    , m_materialsBody(new QWidget)
    , m_quotation(new PanelSection({.id = QStringLiteral("quotation"), .icon = PanelIcon::Receipt, .title = QStringLiteral("Quotation")},
                                   m_quotationBody, theme))
    , m_materials(new PanelSection({.id = QStringLiteral("materials"), .icon = PanelIcon::Layers, .title = QStringLiteral("Materials used")},
                                   m_materialsBody, theme))
{
    setObjectName(QStringLiteral("costingTab"));
    // The bodies get their layouts now because render adds the contents through layout() later.
    for (QWidget *body : {m_quotationBody, m_materialsBody})
        (new QVBoxLayout(body))->setContentsMargins(0, 0, 0, 0);
    m_quotation->setFlushTop(true);
    add(m_quotation);
    add(m_materials);
}

void CostingTab::render(const TaskRow &task, bool canPriceQuotes, bool canRecordMaterials)
{
    m_quotation->setVisible(canPriceQuotes);
    m_materials->setVisible(canRecordMaterials);
    // Materials comes first under the tab bar just when the quotation is hidden, and may change
    // places between renders.
    m_materials->setFlushTop(!canPriceQuotes);
    if (canPriceQuotes) {
        // Content made once is kept when the permission goes: it is hidden with its frame, holds
        // the task it last had, and is given the current one when the permission returns.
        if (!m_quotationSection) {
            m_quotationSection = new TaskQuotationSection(m_ref, task, m_theme);
            m_quotationBody->layout()->addWidget(m_quotationSection);
        } else {
            m_quotationSection->setTask(task);
        }
    }
    if (!canRecordMaterials)
        return;
    if (!m_materialsSection) {
        m_materialsSection = new TaskMaterialsSection(m_ref, task, m_theme);
        m_materialsBody->layout()->addWidget(m_materialsSection);
    } else {
        m_materialsSection->setTask(task);
    }
}

} // namespace oz
