#pragma once
// The clients view: the organization's client companies from the live company list, searched,
// filtered by active state, sorted and shown as a table or a card grid, with the selected
// company's panel at the right on a wide window and a pushed page on a narrow one (700 wide or
// less). Opening the page asks for the list; selecting a company follows that company's room
// until it is closed. Every pushed change raises a toast unless the user turned client updates
// off. Search, chip, sort and view mode start afresh with each page; the selection outlives it.
#include "components/screen_theme.h"
#include "core/models/company.h"
#include "enums/table_view_mode.h"
#include "screens/people/clients_directory_values.h"
#include "screens/people/directory_page.h"
#include "screens/people/followed_selection.h"
#include "states/company_list_state.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <optional>

namespace oz {
struct CompanyChangeEvent;
}

namespace oz::people {

class ClientsPage final : public DirectoryPage
{
    Q_OBJECT
public:
    static constexpr int kSearchWidth = 260;

    explicit ClientsPage(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const ClientsQuery &query() const { return m_query; }
    [[nodiscard]] TableViewMode viewMode() const { return m_mode; }
    // Opens the sheet over `context`: to edit `client`, or without one to add a company.
    void showCreateClientSheet(QWidget *context, const std::optional<Company> &client = std::nullopt);

private:
    void render() override;
    void loadList() override;
    void renderHeader(int total);
    void renderBody(const ClientsDirectoryValues &values);
    void renderDetail();
    void toggleSelect(const Company &tapped);
    void closePanel();
    void clearFilters();
    void onSort(SortField field);
    void showChangeNotification(const CompanyChangeEvent &event) const;
    QCoro::Task<> openMobileDetail(Company company);

    tk::Ref m_ref;
    ClientsQuery m_query;
    TableViewMode m_mode = TableViewMode::table;
    CompanyListState m_list;
    std::optional<Company> m_selected;
    FollowedSelection<Company> m_follow;
};

} // namespace oz::people
