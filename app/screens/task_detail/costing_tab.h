#pragma once
// The Costing tab of the task panel: the Quotation section for users who may price quotes and
// the Materials used section for users who may record materials; the first one shown sits
// flush under the tab bar.
#include "components/screen_theme.h"
#include "screens/task_detail/tab_scroll.h"

namespace oz {

class PanelSection;

class CostingTab final : public TabScroll
{
    Q_OBJECT
public:
    explicit CostingTab(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(bool canPriceQuotes, bool canRecordMaterials);

    [[nodiscard]] PanelSection *quotation() const { return m_quotation; }
    [[nodiscard]] PanelSection *materials() const { return m_materials; }

private:
    PanelSection *m_quotation;
    PanelSection *m_materials;
};

} // namespace oz
