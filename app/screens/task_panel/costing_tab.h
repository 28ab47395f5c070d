#pragma once
// The Costing tab of the task panel: the Quotation section for users who may price quotes and
// the Materials used section for users who may record materials; the first one shown sits
// flush under the tab bar. Each section is made once a user who may see it is shown the panel,
// whichever tab is selected, and is handed each later task.
#include "components/screen_theme.h"
#include "core/models/task_row.h"
#include "screens/task_panel/tab_scroll.h"

#include <toolkit/state/ref.h>

namespace oz {

class PanelSection;
class TaskMaterialsSection;
class TaskQuotationSection;

class CostingTab final : public TabScroll
{
    Q_OBJECT
public:
    explicit CostingTab(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const TaskRow &task, bool canPriceQuotes, bool canRecordMaterials);

    [[nodiscard]] PanelSection *quotation() const { return m_quotation; }
    [[nodiscard]] PanelSection *materials() const { return m_materials; }
    // Made at the first render for a user who may price quotes.
    [[nodiscard]] TaskQuotationSection *quotationSection() const { return m_quotationSection; }
    // Made at the first render for a user who may record materials.
    [[nodiscard]] TaskMaterialsSection *materialsSection() const { return m_materialsSection; }

private:
    tk::Ref m_ref;
    ScreenTheme m_theme;
    QWidget *m_quotationBody;
    QWidget *m_materialsBody;
    PanelSection *m_quotation;
    PanelSection *m_materials;
    TaskQuotationSection *m_quotationSection = nullptr;
    TaskMaterialsSection *m_materialsSection = nullptr;
};

} // namespace oz
