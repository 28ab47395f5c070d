#pragma once
// The materials table: wide, a header of sort labels ("MATERIAL" and the kept columns) over
// painted rows with their actions, and a footer that counts what is shown; compact (the phone
// layout), the painted phone rows and the same footer. The columns follow the table's own
// width on every layout. A row's tap selects it; its actions ("Receive batch", "Edit", "View
// batches") act without selecting it. Rows are a view over MaterialTableModel, painted only
// as they come into view.
#include "components/screen_theme.h"
#include "screens/materials/material_list_rules.h"
#include "screens/materials/material_row_delegate.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace oz {

class MaterialTableModel;
class RoleButton;

class MaterialsTable final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 36;
    static constexpr int kFooterHeight = 36;

    struct Inputs {
        std::vector<MaterialModel> visible;
        int total = 0;
        std::optional<QString> selectedId;
        MaterialSort sort;
        bool filtered = false;
        bool compact = false;
    };

    struct Actions {
        std::function<void(MaterialSortKey)> sort;
        std::function<void()> clearFilters;
        std::function<void(const MaterialModel &)> select;
        std::function<void(const MaterialModel &)> edit;
        std::function<void(const MaterialModel &)> receive;
    };

    MaterialsTable(Actions actions, ScreenTheme theme, QWidget *parent = nullptr);

    void render(Inputs inputs);

    [[nodiscard]] const std::vector<MaterialColumn> &columns() const;
    [[nodiscard]] MaterialTableModel *model() const { return m_model; }
    [[nodiscard]] RoleButton *clearFiltersLink() const { return m_clear; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class Header;
    class RowsView;

    void chooseColumns();

    Actions m_actions;
    ScreenTheme m_theme;
    Inputs m_inputs;
    MaterialTableModel *m_model;
    MaterialRowDelegate *m_delegate;
    Header *m_header;
    RowsView *m_view;
    QWidget *m_footer;
    QLabel *m_count;
    RoleButton *m_clear;
};

} // namespace oz
