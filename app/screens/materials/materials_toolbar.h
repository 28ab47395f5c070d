#pragma once
// The toolbar of the materials workspace: the stock tabs (scrolling sideways when short of
// room), the search field with its clear button (shown while the field holds any text, blanks
// too) and the measure-type picker ("All types" and the types some material has). Wide, one
// row; compact, the search and the picker above the tabs. It reports every keystroke, tab and
// pick; what it shows comes back through render.
#include "components/screen_theme.h"
#include "screens/materials/material_list_rules.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QScrollArea;

namespace oz {

class RoleButton;
class StockTabs;
class TintedTile;

class MaterialsToolbar final : public QWidget
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void(std::optional<Stock>)> stockChosen;
        std::function<void(std::optional<MeasureType>)> typeChosen;
        std::function<void(const QString &)> searchEdited;
    };

    struct Inputs {
        StockCounts counts;
        std::optional<Stock> stock;
        std::vector<MeasureType> typeOptions;
        // The type shown: the filter while it is among the options, else none ("All types").
        std::optional<MeasureType> shownType;
        QString search; // what the field holds: it follows a clearing of the filters
        bool compact = false;
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };

    MaterialsToolbar(Actions actions, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const Inputs &inputs);
    // Empties the search field, which reports the edit.
    void clearSearch();

    [[nodiscard]] StockTabs *tabs() const { return m_tabs; }
    [[nodiscard]] QLineEdit *search() const { return m_search; }
    [[nodiscard]] RoleButton *clearButton() const { return m_clear; }
    [[nodiscard]] QComboBox *typePicker() const { return m_picker; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place(bool compact);
    [[nodiscard]] QString pickerSheet() const;

    Actions m_actions;
    ScreenTheme m_theme;
    Inputs m_inputs;
    bool m_placed = false;
    StockTabs *m_tabs;
    QScrollArea *m_tabScroll;
    TintedTile *m_searchBar;
    QLineEdit *m_search;
    RoleButton *m_clear;
    QComboBox *m_picker;
    QGridLayout *m_grid;
};

} // namespace oz
