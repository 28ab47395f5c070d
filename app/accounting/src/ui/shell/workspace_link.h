#pragma once
// The module's title at the top of the navigation pane, which turns into the way back: the logo
// and "Finance", and under the pointer a back arrow and "BACK TO" over "Workspace". A click
// leaves the module. Collapsed to icons it shows the logo (or the arrow) alone.
#include "accounting/src/ui/kit/ac_tap_target.h"

namespace oz {
class Logo;
}

namespace oz::accounting {

class WorkspaceLink final : public AcTapTarget
{
public:
    WorkspaceLink(bool collapsedPane, std::function<void()> onTap, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_collapsedPane;
    Logo *m_logo;
};

} // namespace oz::accounting
