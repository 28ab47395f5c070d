#pragma once
// The team view: the organization's members from the live member list, searched, filtered by
// role chip, sorted and shown as a table or a card grid, with the selected member's panel at
// the right on a wide window and a pushed page on a narrow one (700 wide or less). Opening the
// page asks for the list; selecting a member follows that member's room until it is closed.
// Every pushed change raises a toast unless the user turned team updates off. Search, chip,
// sort and view mode start afresh with each page; the selection outlives it.
#include "components/screen_theme.h"
#include "core/models/member.h"
#include "core/models/user.h"
#include "enums/table_view_mode.h"
#include "screens/people/directory_page.h"
#include "screens/people/followed_selection.h"
#include "screens/people/members_directory_values.h"
#include "states/member_list_state.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <optional>

namespace oz {
struct MemberChangeEvent;
}

namespace oz::people {

class ManageMembersPage final : public DirectoryPage
{
    Q_OBJECT
public:
    explicit ManageMembersPage(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const MembersQuery &query() const { return m_query; }
    [[nodiscard]] TableViewMode viewMode() const { return m_mode; }
    // Opens the invite sheet, or the role sheet for `existing`, over `context`.
    void showInviteMemberSheet(QWidget *context, const std::optional<Member> &existing = std::nullopt);

private:
    void render() override;
    void loadList() override;
    void renderHeader(int total);
    void renderBody(const MembersDirectoryValues &values);
    void renderDetail();
    void toggleSelect(const Member &tapped);
    void closePanel();
    void clearFilters();
    void onSort(SortField field);
    void showChangeNotification(const MemberChangeEvent &event) const;
    QCoro::Task<> openMobileDetail(Member member);

    tk::Ref m_ref;
    MembersQuery m_query;
    TableViewMode m_mode = TableViewMode::table;
    MemberListState m_list;
    std::optional<Member> m_selected;
    std::optional<User> m_signedIn;
    FollowedSelection<Member> m_follow;
};

} // namespace oz::people
