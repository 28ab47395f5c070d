#pragma once
// Underlined tabs along a rule: the selected tab's label strong with a blue underline, the
// others muted. A tab may stand for no value (a page's "every entry" tab); a selection that
// matches no tab selects none. An optional button stands at the band's right end.
//
//   auto *tabs = new AcPivotTabs<std::optional<Kind>>({{std::nullopt, "All"}, {Kind::invoice, "Invoices"}},
//                                                      [this](const std::optional<Kind> &kind) { ... });
//   tabs->setSelected(state.kind);
#include "accounting/src/ui/kit/ac_tab_item.h"
#include "components/role_button.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QScrollArea;

namespace oz::accounting {


class AcPivotTabsBase : public QWidget
{
public:
    AcPivotTabsBase(const std::vector<QString> &labels, std::function<void(int)> onTapped, QWidget *parent = nullptr);

    void setSelectedIndex(std::optional<int> index);
    [[nodiscard]] std::optional<int> selectedIndex() const { return m_selected; }
    // Takes ownership; at the band's right end, over the tab row.
    void setTrailing(RoleButton *trailing);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeTrailing();

    QScrollArea *m_scroll;
    QWidget *m_row;
    std::vector<QWidget *> m_tabs;
    std::optional<int> m_selected;
    RoleButton *m_trailing = nullptr;
};

template<class T>
using AcPivotTabs = AcValueTabs<AcPivotTabsBase, T>;

} // namespace oz::accounting
