#pragma once
// The navigation pane's toggle: a 30 × 30 box with a double chevron, pointing right on the
// collapsed pane ("Expand sidebar") and left on the expanded one ("Collapse sidebar"). It is
// lit under the pointer and, on the expanded pane while the collapse hint is up, glows with a
// blue border.
#include "accounting/src/ui/kit/ac_tap_target.h"

namespace oz::accounting {

class SidebarToggle final : public AcTapTarget
{
public:
    SidebarToggle(bool collapsedPane, std::function<void()> onTap, QWidget *parent = nullptr);

    void setGlowing(bool glowing);
    [[nodiscard]] bool isGlowing() const { return m_glowing; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_collapsedPane;
    bool m_glowing = false;
};

} // namespace oz::accounting
