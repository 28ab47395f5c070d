#pragma once
// The widget form of a priority or billing cell, for the detail panel's property rows: it
// paints its value's pill (dropdown_cell_painter), whose colours ease to a new value's over
// 600 ms, shows the chevron and the click cursor while hovered, and opens its menu under itself
// on a click, Enter or Space; a second click closes an open menu. It saves nothing: the choice
// goes to the host, which shows the saved value with setValue. DropdownCellOf keeps a value of
// one kind; PriorityDropdownCell and BillingDropdownCell are its two kinds.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"
#include "screens/task_panel/dropdown_cell_look.h"
#include "screens/task_panel/dropdown_cell_menu.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace oz {

class DropdownCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 30;

    [[nodiscard]] bool isDimmed() const { return m_dimmed; }
    [[nodiscard]] bool isHovered() const { return m_hover.isOn(); }
    // The open menu, else null.
    [[nodiscard]] DropdownCellMenu *menu() const;
    // Opens the menu, or closes it when it is open.
    void toggleMenu();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    DropdownCell(bool dimmed, ScreenTheme theme, QWidget *parent);

    [[nodiscard]] virtual CellPill pill() const = 0;
    [[nodiscard]] virtual DropdownCellMenu *openMenu() = 0;
    // A new value to show: repaints, the colours easing to it.
    void valueChanged();

    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    const ScreenTheme m_theme;

private:
    bool m_dimmed;
    HoverFlag m_hover;
    ColourTransition m_fill;
    QPointer<DropdownCellMenu> m_menu;
};

template<typename Value>
class DropdownCellOf : public DropdownCell
{
public:
    [[nodiscard]] Value value() const { return m_value; }
    void setValue(Value value)
    {
        if (value == m_value)
            return;
        m_value = value;
        valueChanged();
    }

protected:
    DropdownCellOf(Value value, bool dimmed, std::function<void(Value)> chosen, ScreenTheme theme, QWidget *parent)
        : DropdownCell(dimmed, std::move(theme), parent)
        , m_value(value)
        , m_chosen(std::move(chosen))
    {
    }

    [[nodiscard]] CellPill pill() const override { return cellPill(m_value, m_theme); }
    [[nodiscard]] DropdownCellMenu *openMenu() override
    {
        return openCellMenu(this, rect(), m_value, [this](Value chosen) {
            if (m_chosen)
                m_chosen(chosen);
        }, m_theme);
    }

private:
    Value m_value;
    std::function<void(Value)> m_chosen;
};

} // namespace oz
