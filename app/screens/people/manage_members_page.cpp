#include "screens/people/manage_members_page.h"

#include "components/form_kit/error_view.h"
#include "components/toast/app_toast.h"
#include "providers/member_list_provider.h"
#include "providers/session_provider.h"
#include "providers/settings_device_provider.h"
#include "screens/people/directory_frame.h"
#include "screens/people/directory_header.h"
#include "screens/people/directory_toolbar.h"
#include "screens/people/invite_member_sheet.h"
#include "screens/people/loading_table.h"
#include "screens/people/member_detail_page.h"
#include "screens/people/member_detail_panel.h"
#include "screens/people/member_grid.h"
#include "screens/people/member_roles.h"
#include "screens/people/member_table.h"
#include "screens/people/members_empty_state.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace oz::people {
namespace {

std::vector<DirectoryChipEntry> memberChips(const MembersDirectoryValues &values)
{
    std::vector<DirectoryChipEntry> chips{{.key = kAllRoles, .label = QStringLiteral("All"), .count = values.counts.value(kAllRoles), .dot = std::nullopt}};
    for (const QString &role : values.chipRoles)
        chips.push_back({.key = role, .label = roleLabel(role), .count = values.counts.value(role), .dot = roleColor(role)});
    return chips;
}

struct MemberChangeNotice {
    const char *text;
    ToastTone tone;
    ToastIcon icon;
};

MemberChangeNotice memberChangeNotice(MemberChangeType type)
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
        return {"Member role changed", ToastTone::warning, ToastIcon::warningTriangle};
    }
    return {"Member updated", ToastTone::info, ToastIcon::swapArrows};
}

// The channel refuses a room while it is not connected: the selection stands all the same.
template<typename Call>
void quietly(Call call)
{
    try {
        call();
    } catch (const std::exception &) {
    }
}

} // namespace

ManageMembersPage::ManageMembersPage(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_frame(new DirectoryFrame(m_theme))
    , m_toolbar(new DirectoryToolbar(QStringLiteral("Search name or email\u2026"),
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
                                     m_theme))
{
    setObjectName(QStringLiteral("manageMembersPage"));
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_frame);
    m_frame->setToolbar(m_toolbar);

    m_list = m_ref.read(memberListProvider);
    m_selected = m_ref.read(selectedMemberProvider);
    m_signedIn = m_ref.read(currentUserProvider).user;
    m_ref.watch(memberListProvider, this, [this](const MemberListState &state) {
        m_list = state;
        render();
    });
    m_ref.watch(selectedMemberProvider, this, [this](const std::optional<Member> &selected) {
        m_selected = selected;
        render();
    });
    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &state) {
        m_signedIn = state.user;
        render();
    });
    // Watched only so that a change of the channel's state renders the page again.
    m_ref.watch(memberConnectionStatusProvider, this, [this](const tk::AsyncValue<ConnectionStatus> &) { render(); });
    m_ref.listen(memberChangesStreamProvider, this,
                 [this](const tk::AsyncValue<MemberChangeEvent> &, const tk::AsyncValue<MemberChangeEvent> &next) {
                     if (next.value() && !next.hasError() && !next.isLoading())
                         showChangeNotification(*next.value());
                 });
    render();
}

bool ManageMembersPage::narrow() const
{
    return window()->width() <= kNarrowWidth;
}

void ManageMembersPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (window() != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    if (!m_loadAsked) {
        m_loadAsked = true;
        setFocus(Qt::OtherFocusReason);
        // Once the first frame is up, so the loading rows show while the list is on its way.
        QTimer::singleShot(0, this, [this] { m_ref.notifier(memberListProvider).loadMembers(); });
    }
    render();
}

bool ManageMembersPage::eventFilter(QObject *watched, QEvent *event)
{
    // Later, not inside the resize: the window may be laying out the very parts a render replaces.
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        renderSoon();
    return QWidget::eventFilter(watched, event);
}

void ManageMembersPage::renderSoon()
{
    if (m_renderQueued)
        return;
    m_renderQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_renderQueued = false;
        render();
    });
}

void ManageMembersPage::render()
{
    const MembersDirectoryValues values = membersDirectoryValues(m_list.members, m_query);
    renderHeader(static_cast<int>(m_list.members.size()));
    m_toolbar->render(memberChips(values), values.effectiveFilter, narrow());
    renderBody(values);
    renderDetail();
}

void ManageMembersPage::renderHeader(int total)
{
    const HeaderShown shown{.total = total, .mode = m_mode, .narrow = narrow()};
    if (shown == m_headerShown && m_frame->header())
        return;
    m_headerShown = shown;
    m_frame->setHeader(new DirectoryHeader({.icon = AppIcon::People,
                                            .title = QStringLiteral("Team"),
                                            .total = total,
                                            .singular = QStringLiteral("member"),
                                            .mode = m_mode,
                                            .narrow = shown.narrow,
                                            .actionLabel = QStringLiteral("Invite member"),
                                            .shortActionLabel = QStringLiteral("Invite")},
                                           {.setMode =
                                                [this](TableViewMode mode) {
                                                    m_mode = mode;
                                                    renderSoon(); // the tapped toggle goes with the header
                                                },
                                            .act = [this] { showInviteMemberSheet(this); }},
                                           m_theme));
}

void ManageMembersPage::renderBody(const MembersDirectoryValues &values)
{
    BodyKind kind = BodyKind::empty;
    if (m_list.isLoading && m_list.members.empty())
        kind = BodyKind::loading;
    else if (m_list.error)
        kind = BodyKind::error;
    else if (!values.visible.empty())
        kind = m_mode == TableViewMode::grid && !narrow() ? BodyKind::grid : BodyKind::table;
    const bool filtered = !m_list.members.empty();
    const QString error = m_list.error.value_or(QString());
    const bool rebuild = kind != m_bodyKind || (kind == BodyKind::error && error != m_bodyError)
                         || (kind == BodyKind::empty && filtered != m_bodyFiltered);
    m_bodyKind = kind;
    m_bodyError = error;
    m_bodyFiltered = filtered;
    const auto editRole = [this](const Member &member) { showInviteMemberSheet(this, member); };
    const auto tap = [this](const Member &member) { toggleSelect(member); };
    if (rebuild) {
        switch (kind) {
        case BodyKind::none:
        case BodyKind::loading:
            m_frame->setBody(new LoadingTable(memberLoadingRows(), m_theme));
            break;
        case BodyKind::error:
            m_frame->setBody(new ErrorView(error, [this] {
                m_ref.notifier(memberListProvider).clearError();
                m_ref.notifier(memberListProvider).loadMembers();
            }));
            break;
        case BodyKind::table:
            m_frame->setBody(new MemberTable({.sort = [this](SortField field) { onSort(field); }, .tap = tap, .editRole = editRole},
                                             m_theme));
            break;
        case BodyKind::grid:
            m_frame->setBody(new MemberGrid({.tap = tap, .editRole = editRole}, m_theme));
            break;
        case BodyKind::empty:
            m_frame->setBody(new MembersEmptyState(filtered, [this] { clearFilters(); }, [this] { showInviteMemberSheet(this); },
                                                   m_theme));
            break;
        }
    }
    if (auto *table = qobject_cast<MemberTable *>(m_frame->body()))
        table->render({.members = values.visible, .sortField = m_query.sortField, .ascending = m_query.ascending,
                       .selected = m_selected, .signedIn = m_signedIn});
    else if (auto *grid = qobject_cast<MemberGrid *>(m_frame->body()))
        grid->render({.members = values.visible, .selected = m_selected, .signedIn = m_signedIn});
}

void ManageMembersPage::renderDetail()
{
    m_frame->setDetailShown(!narrow());
    if (!m_selected || narrow()) {
        m_frame->setDetail(nullptr);
        return;
    }
    auto *panel = qobject_cast<MemberDetailPanel *>(m_frame->detail());
    if (panel && panel->isVisible() && panel->member().id == m_selected->id) {
        panel->render(*m_selected, m_signedIn);
        m_frame->setDetail(panel);
        return;
    }
    m_frame->setDetail(new MemberDetailPanel(*m_selected, m_signedIn,
                                             {.close = [this] { closePanel(); },
                                              .editRole = [this](const Member &member) { showInviteMemberSheet(this, member); }},
                                             m_theme));
}

void ManageMembersPage::toggleSelect(const Member &tapped)
{
    if (narrow()) {
        tk::launch(this, openMobileDetail(tapped));
        return;
    }
    MemberListNotifier &list = m_ref.notifier(memberListProvider);
    if (m_selected && m_selected->id == tapped.id) {
        m_ref.notifier(selectedMemberProvider).set(std::nullopt);
        quietly([&] { list.unsubscribeFromMember(tapped.id); });
        return;
    }
    m_ref.notifier(selectedMemberProvider).set(tapped);
    quietly([&] { list.subscribeToMember(tapped.id); });
}

void ManageMembersPage::closePanel()
{
    if (!m_selected)
        return;
    const QString id = m_selected->id;
    quietly([&] { m_ref.notifier(memberListProvider).unsubscribeFromMember(id); });
    m_ref.notifier(selectedMemberProvider).set(std::nullopt);
}

QCoro::Task<> ManageMembersPage::openMobileDetail(Member member)
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator)
        co_return;
    const QString id = member.id;
    m_ref.notifier(selectedMemberProvider).set(member);
    quietly([&] { m_ref.notifier(memberListProvider).subscribeToMember(id); });
    auto *page = new MemberDetailPage(m_ref, std::move(member),
                                      [this](QWidget *context, const Member &shown) { showInviteMemberSheet(context, shown); },
                                      m_theme);
    co_await tk::guarded(this, navigator->push(page, QStringLiteral("Member")));
    quietly([&] { m_ref.notifier(memberListProvider).unsubscribeFromMember(id); });
    m_ref.notifier(selectedMemberProvider).set(std::nullopt);
}

void ManageMembersPage::clearFilters()
{
    m_query.roleFilter = kAllRoles;
    m_toolbar->clearSearch(); // renders with the empty search
    render();
}

void ManageMembersPage::onSort(SortField field)
{
    m_query.ascending = field == m_query.sortField ? !m_query.ascending : true;
    m_query.sortField = field;
    render();
}

void ManageMembersPage::showChangeNotification(const MemberChangeEvent &event) const
{
    if (!m_ref.read(notificationPrefsProvider)->isEnabled(NotificationTopic::teamUpdates))
        return;
    const MemberChangeNotice notice = memberChangeNotice(event.type);
    AppToast::show(QString::fromUtf8(notice.text), notice.tone, {.duration = std::nullopt, .icon = notice.icon, .subtitle = {}});
}

void ManageMembersPage::showInviteMemberSheet(QWidget *context, const std::optional<Member> &existing)
{
    InviteMemberSheet::show(context, m_ref, existing, m_theme);
}

} // namespace oz::people
