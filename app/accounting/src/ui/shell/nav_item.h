#pragma once
// One row of the accounting navigation pane: a section, or the header of a group of sections.
// Painted on the sidebar's navy: a lit pill when current (or an unfolded header), a fainter one
// under the pointer, the icon and label, a red counter pill (a red dot on the icon when the
// pane is collapsed to icons) and, on a group header, a chevron that turns down while the group
// is unfolded. Collapsed, the label is its tooltip.
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_tap_target.h"

#include <QString>

#include <optional>

namespace oz::accounting {

struct NavItemLook {
    AcIcon icon = AcIcon::home;
    QString label;
    bool selected = false;
    bool collapsed = false;
    std::optional<QString> badge;
    std::optional<bool> expanded; // only on group headers: whether the group is unfolded
    bool nested = false;          // a section inside an unfolded group

    friend bool operator==(const NavItemLook &, const NavItemLook &) = default;
};

class NavItem final : public AcTapTarget
{
public:
    NavItem(NavItemLook look, std::function<void()> onTap, QWidget *parent = nullptr);

    [[nodiscard]] const NavItemLook &look() const { return m_look; }
    // Lit: selected, or an unfolded group header.
    [[nodiscard]] bool isHighlighted() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    NavItemLook m_look;
};

} // namespace oz::accounting
