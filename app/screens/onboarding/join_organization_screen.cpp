/*
 * Keeps a list of invitation rows in step with the invitation holder and runs the two requests a
 * user can start from it, refreshing and accepting. Each state the holder publishes goes to
 * render, which matches rows to invitations by id, reusing, adding or dropping widgets as needed.
 * A row's button looks up its invitation in m_rowsById and launches accept. Both coroutines wait
 * for the holder and then read its state again to choose a toast or, after a successful accept,
 * the move to the splash screen.
 */
#include "screens/onboarding/join_organization_screen.h"

#include "components/app_icon.h"
#include "components/icon_view.h"
#include "components/loading_placeholder.h"
#include "components/login_field.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/app_routes/app_routes.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/enum_names.h"
#include "providers/invitation_provider.h"
#include "providers/session_provider.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/layout/layout.h>

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {

namespace {

constexpr int kRowHeight = 60;

// The organization's name on at most two lines; a longer one ends with an ellipsis.
QLabel *organizationName(const ScreenTheme &theme)
{
    QLabel *label = plainParagraph(QStringLiteral("organizationName"), QString(), type::heading(), theme, colours::kInk);
    // Room for two lines and a little over: with a line spacing of 20 the limit is 2 * 20 + 2 =
    // 42.
    label->setMaximumHeight(2 * label->fontMetrics().lineSpacing() + 2);
    return label;
}

// Made without text; fill gives it its label, role and enabled state before the row is shown.
RoleButton *rowButton(const ScreenTheme &theme)
{
    auto *button = new RoleButton(QStringLiteral("acceptButton"), QString(), ButtonRole::primary, theme);
    button->setButtonSize(ButtonSize::small);
    return button;
}

// Has the height that rows have at least, so the list does not jump much when one takes the place
// of the other.
QWidget *noInvitations(const ScreenTheme &theme)
{
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("noInvitations"));
    empty->setFixedHeight(kRowHeight);
    using namespace tk::layout;
    Row{noMargin, Spacing{12}, new IconView(AppIcon::MailRead, 24, colours::kInkFaint, theme),
        plainLabel(QStringLiteral("noInvitationsText"), QStringLiteral("No Invitations"), type::body(), theme, colours::kInkMuted),
        stretch}
        .attachTo(empty);
    return empty;
}

} // namespace

// m_list is declared before m_rows, and must stay so, because the layout is installed on it while
// the members are being initialized.
JoinOrganizationScreen::JoinOrganizationScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : OnboardingPage(std::move(theme), Back::arrow, parent)
    , m_ref(std::move(ref))
    , m_invitationId(new LoginField(QStringLiteral("invitationIdField"), QStringLiteral("Enter invitation ID"),
                                    AppIcon::Building, this->theme()))
    , m_join(new RoleButton(QStringLiteral("joinButton"), QStringLiteral("Join"), ButtonRole::primary, this->theme()))
    , m_refresh(new RoleButton(QStringLiteral("refreshButton"), QString(), ButtonRole::primary, this->theme()))
    , m_list(new QWidget)
    , m_rows(new QVBoxLayout(m_list))
    , m_loading(new LoadingPlaceholder(kRowHeight, this->theme()))
    , m_empty(noInvitations(this->theme()))
{
    setObjectName(QStringLiteral("joinOrganizationScreen"));
    const ScreenTheme &look = this->theme();
    m_join->setButtonSize(ButtonSize::large);
    // The button shows an icon and no text, so a screen reader needs this name to announce it.
    m_refresh->setAccessibleName(QStringLiteral("Refresh invitations"));
    m_refresh->setKitIcon(AppIcon::Refresh);
    m_refresh->setRound(true);
    m_refresh->setFixedSize(30, 30);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(8);
    // The rows follow these two, which show only while loading or while there is none.
    m_rows->addWidget(m_loading);
    // Stays the last of the fixed entries: render puts the first row directly after it.
    m_rows->addWidget(m_empty);
    m_loading->hide();
    m_empty->hide();

    auto *heading = new QWidget;
    using namespace tk::layout;
    Row{noMargin, Spacing{10},
        plainLabel(QStringLiteral("invitationsHeading"), QStringLiteral("Your Invitations"), AppFonts::ui(17, 600), look,
                   colours::kInk),
        m_refresh, stretch}
        .attachTo(heading);

    QVBoxLayout *c = column();
    c->addWidget(brandHeader(look));
    c->addSpacing(24);
    c->addWidget(plainLabel(QStringLiteral("title"), QStringLiteral("Join your Organization"), type::display(), look, colours::kInk));
    c->addSpacing(8);
    QLabel *subtitle = plainLabel(QStringLiteral("subtitle"), QStringLiteral("Join Organization and Collaborate on projects"),
                                  type::body(), look, colours::kInkFaint);
    subtitle->setWordWrap(true);
    c->addWidget(subtitle);
    c->addSpacing(28);
    c->addWidget(m_invitationId);
    c->addSpacing(24);
    // Joining by an entered ID has no request to make: the button is offered and does nothing.
    c->addWidget(m_join);
    c->addSpacing(30);
    c->addWidget(heading);
    c->addSpacing(12);
    c->addWidget(m_list);

    connect(m_refresh, &QAbstractButton::clicked, this, [this] { tk::launch(this, refresh()); });
    m_ref.watch(invitationNotifierProvider, this, [this](const InvitationState &state) { render(state); });
    // Right after the state is made, not inside a render.
    QTimer::singleShot(0, this, [this] { tk::launch(this, invitationNotifier().fetchMyInvitations()); });
}

InvitationNotifier &JoinOrganizationScreen::invitationNotifier() const
{
    return m_ref.notifier(invitationNotifierProvider);
}

// Looked up on each call rather than kept, so it follows the session. Without a signed-in user it
// is empty.
QString JoinOrganizationScreen::userEmail() const
{
    const std::optional<User> &user = m_ref.read(currentUserProvider).user;
    return user ? user->email : QString();
}

// Matches the rows to the state by id. With rows A and B shown and a state listing B and C, B is
// taken out of m_rowsById and refilled, C is made, and A, left behind in the map, is removed.
// Keeping B's widget is what lets an answer arrive without rebuilding the list under the user.
void JoinOrganizationScreen::render(const InvitationState &state)
{
    const std::vector<Invitation> mine = state.getUserInvitations(userEmail());
    m_loading->setVisible(state.isLoading);
    // Held back during loading, so that an unfinished answer is not shown as having no
    // invitations.
    m_empty->setVisible(!state.isLoading && mine.empty());
    QHash<QString, InvitationRow> listed;
    // The placeholder is at 0 and the empty note at 1, hidden or not, so rows start at 2.
    int at = m_rows->indexOf(m_empty) + 1;
    for (const Invitation &invitation : mine) {
        // take, not value: whatever remains in the map after the loop is exactly what the state no
        // longer lists.
        InvitationRow row = m_rowsById.contains(invitation.id) ? m_rowsById.take(invitation.id) : makeRow(invitation.id);
        fill(row, invitation);
        // Taking the row out and putting it back at the next place gives the rows the order of the
        // state. For a new row, not yet in the layout, the removal does nothing, and the insertion
        // gives it its parent.
        m_rows->removeWidget(row.row);
        m_rows->insertWidget(at++, row.row);
        listed.insert(invitation.id, row);
    }
    // Out of the tree at once, deleted later: a row's own button may be what led here.
    for (const InvitationRow &gone : std::as_const(m_rowsById)) {
        m_rows->removeWidget(gone.row);
        gone.row->setParent(nullptr);
        gone.row->deleteLater();
    }
    // Replaces the old map, whose leftover rows are on their way to deletion and must not be found
    // by a click.
    m_rowsById = std::move(listed);
}

// Builds the fixed parts of a row and connects its button. The row has no parent and no invitation
// yet, so the caller has to fill it and insert it.
JoinOrganizationScreen::InvitationRow JoinOrganizationScreen::makeRow(const QString &id)
{
    const ScreenTheme &look = theme();
    InvitationRow parts{.row = new QWidget, .name = organizationName(look), .button = rowButton(look)};
    parts.row->setObjectName(QStringLiteral("invitationRow"));
    parts.row->setMinimumHeight(kRowHeight);
    using namespace tk::layout;
    Row{noMargin, Spacing{12}, new IconView(AppIcon::Building, 24, colours::kInkMuted, look), parts.name, stretch, parts.button}
        .attachTo(parts.row);
    // The invitation as last rendered: a later answer may have changed it.
    connect(parts.button, &QAbstractButton::clicked, this, [this, id] {
        // A click for an id that is no longer listed does nothing. The invitation is copied out,
        // so accept does not depend on the row staying.
        if (m_rowsById.contains(id))
            tk::launch(this, accept(m_rowsById.value(id).invitation));
    });
    return parts;
}

// Runs for new and reused rows alike, so each part that depends on the status is set both ways; a
// row that was pending loses its "Accept" once the invitation is settled.
void JoinOrganizationScreen::fill(InvitationRow &row, const Invitation &invitation) const
{
    // Kept for the button's click, which reads it from the row.
    row.invitation = invitation;
    const bool pending = invitation.status == InvitationStatus::pending;
    row.name->setText(invitation.organizationName);
    row.name->setToolTip(invitation.organizationName);
    row.button->setText(pending ? QStringLiteral("Accept") : capitalizedName(invitation.status));
    // A settled invitation shows its status on the muted fill, offered no more.
    row.button->setRole(pending ? ButtonRole::primary : ButtonRole::secondary);
    row.button->setEnabled(pending);
}

// Asks the state first whether a fetch is allowed at this time and, if not, tells the user and
// sends nothing. The first load, started by the constructor, does not pass through this check.
QCoro::Task<> JoinOrganizationScreen::refresh()
{
    if (!m_ref.read(invitationNotifierProvider).canFetchCurrentUserInvitations(tk::Clock::current().now())) {
        AppToast::info(QString::fromLatin1(kRefreshLater));
        co_return;
    }
    co_await tk::guarded(this, invitationNotifier().fetchMyInvitations());
    // Read after the fetch, through the same filter by e-mail that render uses, so the toast
    // agrees with the list on screen.
    if (m_ref.read(invitationNotifierProvider).getUserInvitations(userEmail()).empty())
        AppToast::info(QString::fromLatin1(kNoneFound));
}

// Takes the invitation by value, because a render during the wait can refill or drop the row it
// came from.
QCoro::Task<> JoinOrganizationScreen::accept(Invitation invitation)
{
    co_await tk::guarded(this, invitationNotifier().acceptInvitation(std::move(invitation)));
    const InvitationState &state = m_ref.read(invitationNotifierProvider);
    if (state.success) {
        // The splash screen's session check finds the new organization and takes the user home.
        AppRoutes::navigateAndRemoveUntil(this, routes::kSplash);
        co_return;
    }
    // The holder's own text is preferred, with a general one when it gave none. The screen stays
    // open after a failure.
    AppToast::error(state.error.value_or(QString::fromLatin1(kAcceptFailed)));
}

} // namespace oz
