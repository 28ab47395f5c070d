#pragma once
// The left-hand pane of the desktop accounting shell: the way back to the workspace, the
// seventeen sections in their groups as an accordion (one group unfolded at a time, at first
// the current section's), red counters where something is overdue, and the toggle that folds
// the pane from 230 to 64 wide (icons only, a group opening as a pop-out menu beside it). While
// expanded, a report's suggestion raises the collapse hint beside the toggle for 10 seconds.
// Choosing a section only sets sectionProvider; the shell opens it.
#include "accounting/src/providers/ac_section.h"
#include "components/role_button.h"

#include <toolkit/async/timer.h>
#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;
class QVBoxLayout;

namespace oz::accounting {

class CollapseHint;
class NavItem;

inline constexpr int kNavPaneWidth = 230;
inline constexpr int kNavPaneCollapsedWidth = 64;

class NavPane final : public QWidget
{
public:
    NavPane(tk::Ref ref, std::function<void()> onLeave, QWidget *parent = nullptr);
    ~NavPane() override;

    // The group whose sections are unfolded, if any.
    [[nodiscard]] const std::optional<QString> &openGroup() const { return m_open; }
    // The header of a group.
    [[nodiscard]] NavItem *groupHeader(const QString &group) const;
    // The toggle of the pane as it is now.
    [[nodiscard]] RoleButton *toggle() const { return m_toggle; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void addGroup(QVBoxLayout *list, const QString &group, const std::vector<AcSection> &sections, bool collapsed);
    void onGroupTapped(const QString &group, const std::vector<AcSection> &sections);
    void toggleCollapsed();
    void animateWidth(bool collapsed);
    void syncHint(bool up);
    void showHint();
    void hideHint();

    tk::Ref m_ref;
    std::function<void()> m_onLeave;
    std::optional<QString> m_open;
    QWidget *m_content = nullptr;
    RoleButton *m_toggle = nullptr;
    QPointer<CollapseHint> m_hint;
    tk::Timer m_hintLife;
    QVariantAnimation *m_width;
};

} // namespace oz::accounting
