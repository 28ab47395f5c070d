#pragma once
// The form of the materials section that records one use of stock, in two steps. First the
// item: the suggested groups' items as pills and a local search of all items (at most eight
// rows). Then how much of it: the item's name and stock, the quantity with the unit as suffix
// (focused as it shows; Enter records), where it was taken from when there are two or more
// warehouses, and a note. It keeps the three texts; the section keeps the pick, the warehouse
// and whether a record is in flight, and hands them over at each render.
#include "components/screen_theme.h"
#include "core/models/task_materials.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace oz {

class MaterialsField;
class RoleButton;
template<typename T>
class ModalDropdown;

class MaterialsComposer final : public QWidget
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const StockItemOption &)> pick;
        std::function<void()> change;        // back to the first step
        std::function<void()> record;        // the button or Enter in the quantity
        std::function<void()> done;          // closes the form
        std::function<void(const QString &)> chooseWarehouse;
    };
    struct Facts {
        TaskMaterials materials;
        bool taskHasProduct = false;
        std::optional<StockItemOption> picked;
        std::optional<QString> shownWarehouse;
        bool recording = false;
    };

    explicit MaterialsComposer(Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const Facts &facts);

    [[nodiscard]] QString quantityText() const;
    [[nodiscard]] QString noteText() const;
    // Empties the quantity, the note and the search.
    void clearTexts();
    void clearSearch();

    [[nodiscard]] MaterialsField *searchField() const { return m_search; }
    [[nodiscard]] MaterialsField *quantityField() const { return m_quantity; }
    [[nodiscard]] MaterialsField *noteField() const { return m_note; }
    [[nodiscard]] RoleButton *recordButton() const { return m_recordButton; }
    [[nodiscard]] RoleButton *doneButton() const { return m_doneButton; }

private:
    void renderSuggestions();
    void renderMatches();
    void renderPicked();
    void renderWarehouses();

    Actions m_actions;
    ScreenTheme m_theme;
    Facts m_facts;
    std::optional<std::vector<SuggestedMaterialGroup>> m_shownGroups;
    std::optional<std::vector<WarehouseOption>> m_shownWarehouses;
    QWidget *m_pickStep;
    QLabel *m_hint;
    QVBoxLayout *m_groups;
    QLabel *m_searchCaption;
    MaterialsField *m_search;
    QVBoxLayout *m_matches;
    QLabel *m_noMatch;
    QWidget *m_amountStep;
    QLabel *m_pickedName;
    QLabel *m_pickedStock;
    MaterialsField *m_quantity;
    QWidget *m_warehouseRow;
    QVBoxLayout *m_warehouseBox;
    ModalDropdown<QString> *m_warehouses = nullptr;
    MaterialsField *m_note;
    RoleButton *m_doneButton;
    RoleButton *m_recordButton;
};

} // namespace oz
