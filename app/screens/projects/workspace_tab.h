#pragma once
// A tab of the projects workspace's bars, painted: the header's "List" and "Grid" toggles (an
// icon and a label) and the toolbar's completion tabs (a label and a count pill). The selected
// tab is highlighted; a click, Space or Enter selects it.
#include "screens/projects/painted_button.h"

#include <optional>

namespace oz {

class WorkspaceTab final : public PaintedButton
{
    Q_OBJECT
public:
    WorkspaceTab(const QString &objectName, const QString &label, const char *icon, ScreenTheme theme, QWidget *parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    // The pill after the label; none shows no pill.
    void setCount(std::optional<int> count);
    [[nodiscard]] std::optional<int> count() const { return m_count; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QString pillText() const;

    const char *m_icon;
    bool m_selected = false;
    std::optional<int> m_count;
};

} // namespace oz
