#pragma once
// The clients directory's table: the heading row over one painted row per company, built as
// rows scroll into view. It draws the companies it is given in their order, marks the selected
// one, and reports taps, sort requests and edit requests; it decides nothing about which
// companies show or in which order. Its columns follow its own width, and the edit slot the
// window's. Rows are kept by company id, so a row's hover and selected looks follow its company
// through a new order.
#include "components/row_list_model.h"
#include "components/screen_theme.h"
#include "core/models/company.h"
#include "screens/people/client_table_layout.h"
#include "screens/people/row_highlights.h"
#include "screens/people/sort_field.h"

#include "screens/people/painted_table.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace oz::people {

class ClientRowDelegate;
class TableHeading;

using CompanyListModel = RowListModel<Company, QString>;

struct ClientViewActions {
    std::function<void(const Company &)> tap;
    std::function<void(const Company &)> edit;
};

struct ClientTableInputs {
    std::vector<Company> companies;
    SortField sortField = SortField::name; // name or joined
    bool ascending = true;
    std::optional<Company> selected;
};

class ClientTable final : public PaintedTable
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kEditFade{120};
    static constexpr std::chrono::milliseconds kFillChange{50};

    ClientTable(std::function<void(SortField)> sort, ClientViewActions actions, ScreenTheme theme = ScreenTheme::current(),
                QWidget *parent = nullptr);

    void render(ClientTableInputs inputs);

    [[nodiscard]] CompanyListModel *companyModel() const { return m_model; }
    [[nodiscard]] TableHeading *heading() const { return m_heading; }
    [[nodiscard]] ClientTableColumns columns() const { return m_columns; }
    [[nodiscard]] RowHighlights::Look lookOf(const Company &company) const;
    // Where the edit button of the row at `row` is, in the viewport; none without the edit slot.
    [[nodiscard]] std::optional<QRect> editButtonRect(int row) const;

protected:
    void widthsChanged() override;

private:
    ClientTableInputs m_inputs;
    CompanyListModel *m_model;
    ClientRowDelegate *m_delegate;
    TableHeading *m_heading;
    RowHighlights *m_highlights;
    ClientTableColumns m_columns;
};

} // namespace oz::people
