/*
 * Builds the members directory from provider state and the page's own query and view mode.
 * Provider changes arrive in the constructor's combine() callback, which copies them into m_list,
 * m_selected and m_signedIn and renders; searching, filtering and sorting change m_query and
 * render too. render() derives the visible members once and hands the result to toolbar and body.
 * A wide page shows the selected member in a side panel, a narrow one pushes a page, and both go
 * through m_follow, whose callbacks set the selection and the member's subscription.
 */
#include "screens/people/manage_members_page.h"

#include "components/form_kit/error_view.h"
#include "providers/member_list_provider.h"
#include "providers/session_provider.h"
#include "screens/people/change_notice.h"
#include "screens/people/directory_empty_state.h"
#include "screens/people/directory_frame.h"
#include "screens/people/invite_member_sheet.h"
#include "screens/people/loading_table.h"
#include "screens/people/member_detail_page.h"
#include "screens/people/member_detail_panel.h"
#include "screens/people/member_grid.h"
#include "screens/people/member_roles.h"
#include "screens/people/member_table.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

namespace oz::people {
namespace {

std::vector<DirectoryChipEntry> memberChips(const MembersDirectoryValues &values)
{
    std::vector<DirectoryChipEntry> chips{{.key = kAllRoles, .label = QStringLiteral("All"), .count = values.counts.value(kAllRoles), .dot = std::nullopt}};
    for (const QString &role : values.chipRoles)
        chips.push_back({.key = role, .label = roleLabel(role), .count = values.counts.value(role), .dot = roleColor(role)});
    return chips;
}

// Created and invited share one notice, as do deleted and removed. Each case returns inside the
// switch, so the last return only serves a value outside the enum.
ChangeNotice memberChangeNotice(MemberChangeType type)
{
    switch (type) {
    case MemberChangeType::created:
    case MemberChangeType::invited:
        return {"New member invited", ToastTone::success, ToastIcon::personAdd};
    case MemberChangeType::updated:
        return {"Member updated", ToastTone::info, ToastIcon::swapArrows};
    case MemberChangeType::deleted:
    case MemberChangeType::removed:
        return {"Member removed", ToastTone::error, ToastIcon::personRemove};
    case MemberChangeType::roleChanged:
        return {"Member role changed", ToastTone::warning, ToastIcon::shield};
    }
    return {"Member updated", ToastTone::info, ToastIcon::swapArrows};
}

} // namespace

// The search and role callbacks reach the base class before m_query is constructed, so they may
// only be called once construction is over.
ManageMembersPage::ManageMembersPage(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : DirectoryPage(QStringLiteral("Search name or email\u2026"),
                    {.search =
                         [this](const QString &text) {
                             m_query.search = text;
                             render();
                         },
                     .choose =
                         [this](const QString &role) {
                             m_query.roleFilter = role;
                             renderSoon(); // the tapped chip goes with the render
                         }},
                    std::move(theme), parent)
    , m_ref(std::move(ref))
    , m_follow({.select = [this](std::optional<Member> member) { m_ref.notifier(selectedMemberProvider).set(std::move(member)); },
                .subscribe = [this](const QString &id) { m_ref.notifier(memberListProvider).subscribeToMember(id); },
                .unsubscribe = [this](const QString &id) { m_ref.notifier(memberListProvider).unsubscribeFromMember(id); }})
{
    setObjectName(QStringLiteral("manageMembersPage"));
    // The channel's state only renders the page again; nothing of it is shown.
    m_ref.combine(memberListProvider, selectedMemberProvider, currentUserProvider, memberConnectionStatusProvider, this,
                  [this](const MemberListState &list, const std::optional<Member> &selected, const CurrentUserState &user,
                         const tk::AsyncValue<ConnectionStatus> &) {
                      m_list = list;
                      m_selected = selected;
                      m_signedIn = user.user;
                      render();
                  });
    m_ref.listen(memberChangesStreamProvider, this,
                 [this](const tk::AsyncValue<MemberChangeEvent> &, const tk::AsyncValue<MemberChangeEvent> &next) {
                     // A value that comes along with an error or a loading flag raises no notice.
                     if (next.value() && !next.hasError() && !next.isLoading())
                         showChangeNotification(*next.value());
                 });
}

void ManageMembersPage::loadList()
{
    m_ref.notifier(memberListProvider).loadMembers();
}

// The header counts all loaded members, whatever the search or role hides. The toolbar gets
// values.effectiveFilter, not m_query.roleFilter, so its chips and the list come from the same
// derivation.
void ManageMembersPage::render()
{
    const MembersDirectoryValues values = membersDirectoryValues(m_list.members, m_query);
    renderHeader(static_cast<int>(m_list.members.size()));
    toolbar()->render(memberChips(values), values.effectiveFilter, narrow());
    renderBody(values);
    renderDetail();
}

void ManageMembersPage::renderHeader(int total)
{
    showHeader({.icon = AppIcon::People,
                .title = QStringLiteral("Team"),
                .total = total,
                .singular = QStringLiteral("member"),
                .mode = m_mode,
                .narrow = narrow(),
                .actionLabel = QStringLiteral("Invite member"),
                .shortActionLabel = QStringLiteral("Invite")},
               {.setMode =
                    [this](TableViewMode mode) {
                        m_mode = mode;
                        renderSoon(); // the tapped toggle goes with the header
                    },
                .act = [this] { showInviteMemberSheet(this); }});
}

void ManageMembersPage::renderBody(const MembersDirectoryValues &values)
{
    // The grid needs a page that is not narrow, but m_mode keeps the user's choice, so a render
    // after widening can bring the grid back.
    const DirectoryBodyChoice choice = chooseDirectoryBody({.loading = m_list.isLoading,
                                                            .hasRecords = !m_list.members.empty(),
                                                            .error = m_list.error,
                                                            .anyVisible = !values.visible.empty(),
                                                            .grid = m_mode == TableViewMode::grid && !narrow()});
    // When no rebuild is called for, the present body widget stays and only gets new values at the
    // end of this method.
    const bool rebuild = takeBody(choice);
    DirectoryFrame *directory = frame();
    const auto editRole = [this](const Member &member) { showInviteMemberSheet(this, member); };
    const auto tap = [this](const Member &member) { toggleSelect(member); };
    if (rebuild) {
        switch (choice.kind) {
        case DirectoryBodyKind::loading:
            directory->setBody(new LoadingTable(memberLoadingRows(), m_theme));
            break;
        case DirectoryBodyKind::error:
            directory->setBody(new ErrorView(choice.error, [this] {
                // The error is cleared first, so the old failure is gone from the list state
                // before the new load is asked for.
                m_ref.notifier(memberListProvider).clearError();
                m_ref.notifier(memberListProvider).loadMembers();
            }));
            break;
        case DirectoryBodyKind::table:
            directory->setBody(new MemberTable({.sort = [this](SortField field) { onSort(field); }, .tap = tap, .editRole = editRole},
                                             m_theme));
            break;
        case DirectoryBodyKind::grid:
            directory->setBody(new MemberGrid({.tap = tap, .editRole = editRole}, m_theme));
            break;
        case DirectoryBodyKind::empty:
            directory->setBody(new DirectoryEmptyState(choice.filtered,
                                                   {.icon = AppIcon::People,
                                                    .emptyTitle = QStringLiteral("No members yet"),
                                                    .emptyLine = QStringLiteral("Invite your team to start collaborating"),
                                                    .filteredTitle = QStringLiteral("No matching members"),
                                                    .filteredLine = QStringLiteral("Try a different search or role"),
                                                    .actionLabel = QStringLiteral("Invite member")},
                                                   [this] { clearFilters(); }, [this] { showInviteMemberSheet(this); }, m_theme));
            break;
        }
    }
    // Runs for a new and a kept table or grid alike, as neither gets its members through its
    // constructor. For the loading, error and empty bodies both casts answer null and nothing is
    // passed on.
    if (auto *table = qobject_cast<MemberTable *>(directory->body()))
        table->render({.members = values.visible, .sortField = m_query.sortField, .ascending = m_query.ascending,
                       .selected = m_selected, .signedIn = m_signedIn});
    else if (auto *grid = qobject_cast<MemberGrid *>(directory->body()))
        grid->render({.members = values.visible, .selected = m_selected, .signedIn = m_signedIn});
}

void ManageMembersPage::renderDetail()
{
    frame()->setDetailShown(!narrow());
    // A narrow page can have a selection too, since openMobileDetail() opens one through m_follow,
    // but that member is shown on the pushed page and not here.
    if (!m_selected || narrow()) {
        frame()->setDetail(nullptr);
        return;
    }
    auto *panel = qobject_cast<MemberDetailPanel *>(frame()->detail());
    // The panel is kept only while it is visible and shows the same id, so a changed role updates
    // it in place and another member gets a new panel. isVisible() is also false while a parent is
    // hidden, and a render then builds a new one.
    if (panel && panel->isVisible() && panel->member().id == m_selected->id) {
        panel->render(*m_selected, m_signedIn);
        frame()->setDetail(panel);
        return;
    }
    frame()->setDetail(new MemberDetailPanel(*m_selected, m_signedIn,
                                             {.close = [this] { closePanel(); },
                                              .editRole = [this](const Member &member) { showInviteMemberSheet(this, member); }},
                                             m_theme));
}

void ManageMembersPage::toggleSelect(const Member &tapped)
{
    if (narrow())
        tk::launch(this, openMobileDetail(tapped));
    else
        m_follow.toggle(tapped, m_selected);
}

void ManageMembersPage::closePanel()
{
    if (m_selected)
        m_follow.close(m_selected->id);
}

// Takes the member by value, because the coroutine can outlive the reference toggleSelect() was
// given. Without a navigator it leaves before m_follow.open(), so no member stays followed with no
// page to end it.
QCoro::Task<> ManageMembersPage::openMobileDetail(Member member)
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator)
        co_return;
    // Copied before `member` is moved into the page, as m_follow.close() needs the id after the
    // push has ended.
    const QString id = member.id;
    m_follow.open(member);
    auto *page = new MemberDetailPage(m_ref, std::move(member),
                                      [this](QWidget *context, const Member &shown) { showInviteMemberSheet(context, shown); },
                                      m_theme);
    co_await tk::guarded(this, navigator->push(page, QStringLiteral("Member")));
    m_follow.close(id);
}

void ManageMembersPage::clearFilters()
{
    // Set before the search is cleared, so the render that clearing starts already has both
    // filters off. The render() at the end shows the new role filter even if the search was empty
    // and clearing it reports nothing. Sort order and view mode stay.
    m_query.roleFilter = kAllRoles;
    toolbar()->clearSearch(); // renders with the empty search
    render();
}

void ManageMembersPage::onSort(SortField field)
{
    // Has to compare with the old sortField, so it comes before the assignment. Tapping the
    // current column flips its direction, while a different column starts ascending.
    m_query.ascending = field == m_query.sortField ? !m_query.ascending : true;
    m_query.sortField = field;
    render();
}

void ManageMembersPage::showChangeNotification(const MemberChangeEvent &event) const
{
    raiseChangeNotice(m_ref, NotificationTopic::teamUpdates, memberChangeNotice(event.type));
}

// `context` decides whose navigator carries the sheet: the directory passes itself, the pushed
// member page hands in a widget of its own. Without `existing` the sheet invites, with it that
// member's role is changed.
void ManageMembersPage::showInviteMemberSheet(QWidget *context, const std::optional<Member> &existing)
{
    InviteMemberSheet::show(context, m_ref, existing, m_theme);
}

} // namespace oz::people
