#pragma once
// The task panel's tab bar: 40 points high between a top and a bottom border, one button per
// entry in the order given. A button shows its label (heavier and dark when selected), a count
// chip when it has a count above 0 (highlighted on the selected tab) and a 2-point bottom rule,
// blue when selected, light grey under the pointer; its colours ease over 150 ms. A tap reports
// the entry's tab.
#include "components/screen_theme.h"
#include "screens/task_panel/panel_rules.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;

namespace oz {

class PanelTabs final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 40;

    struct Entry {
        PanelTab tab;
        QString label;
        std::optional<int> count;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    PanelTabs(std::function<void(PanelTab)> onSelect, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const std::vector<Entry> &entries, PanelTab selected);
    [[nodiscard]] const std::vector<Entry> &entries() const { return m_entries; }
    [[nodiscard]] PanelTab selected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void(PanelTab)> m_onSelect;
    ScreenTheme m_theme;
    QHBoxLayout *m_row;
    std::vector<Entry> m_entries;
    std::vector<QWidget *> m_buttons;
    PanelTab m_selected = PanelTab::overview;
};

} // namespace oz
