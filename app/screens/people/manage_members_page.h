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
#include "screens/people/members_directory_values.h"
#include "states/member_list_state.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace oz {
struct MemberChangeEvent;
}

namespace oz::people {

class DirectoryFrame;
class DirectoryToolbar;

class ManageMembersPage final : public QWidget
{
    Q_OBJECT
public:
    // At this window width and below the page takes its phone form.
    static constexpr int kNarrowWidth = 700;

    explicit ManageMembersPage(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] DirectoryFrame *frame() const { return m_frame; }
    [[nodiscard]] DirectoryToolbar *toolbar() const { return m_toolbar; }
    [[nodiscard]] const MembersQuery &query() const { return m_query; }
    [[nodiscard]] TableViewMode viewMode() const { return m_mode; }
    [[nodiscard]] bool narrow() const;
    // Opens the invite sheet, or the role sheet for `existing`, over `context`.
    void showInviteMemberSheet(QWidget *context, const std::optional<Member> &existing = std::nullopt);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class BodyKind { none, loading, error, table, grid, empty };

    void render();
    // Renders once the current event is done: what a part's own tap replaces.
    void renderSoon();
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
    ScreenTheme m_theme;
    DirectoryFrame *m_frame;
    DirectoryToolbar *m_toolbar;
    MembersQuery m_query;
    TableViewMode m_mode = TableViewMode::table;
    MemberListState m_list;
    std::optional<Member> m_selected;
    std::optional<User> m_signedIn;
    BodyKind m_bodyKind = BodyKind::none;
    QString m_bodyError;
    bool m_bodyFiltered = false;
    struct HeaderShown {
        int total = -1;
        TableViewMode mode = TableViewMode::table;
        bool narrow = false;
        friend bool operator==(const HeaderShown &, const HeaderShown &) = default;
    } m_headerShown;
    QPointer<QWidget> m_watchedWindow;
    bool m_loadAsked = false;
    bool m_renderQueued = false;
};

} // namespace oz::people
