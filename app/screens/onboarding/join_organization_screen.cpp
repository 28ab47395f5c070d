#include "screens/onboarding/join_organization_screen.h"

#include "components/app_icon.h"
#include "components/icon_view.h"
#include "components/keep_toned.h"
#include "components/loading_placeholder.h"
#include "components/login_field.h"
#include "components/plain_label.h"
#include "components/toast/app_toast.h"
#include "core/app_routes/app_routes.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/enum_names.h"
#include "providers/invitation_provider.h"
#include "providers/session_provider.h"
#include "screens/onboarding/onboarding_buttons.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/layout/layout.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {

namespace {

constexpr int kRowHeight = 60;

// The organization's name on at most two lines; a longer one ends with an ellipsis.
QLabel *organizationName(const QString &name, const ScreenTheme &theme)
{
    QLabel *label = plainParagraph(QStringLiteral("organizationName"), name, type::heading(), theme, colours::kInk);
    label->setToolTip(name);
    label->setMaximumHeight(2 * label->fontMetrics().lineSpacing() + 2);
    return label;
}

QPushButton *rowButton(const Invitation &invitation, const ScreenTheme &theme)
{
    const bool pending = invitation.status == InvitationStatus::pending;
    auto *button = new QPushButton(pending ? QStringLiteral("Accept") : capitalizedName(invitation.status));
    button->setObjectName(QStringLiteral("acceptButton"));
    button->setEnabled(pending);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(type::buttonSmall());
    button->setFixedHeight(32);
    keepStyleSheet(button, [theme] {
        const QColor blue = theme(colours::kPrimary);
        return QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: 8px; padding: 0 14px; }"
                              "QPushButton:hover { background: %3; }"
                              "QPushButton:disabled { color: %4; background: %5; }")
                   .arg(cssColour(QColor::fromRgba(colours::kOnPrimary)), cssColour(blue), cssColour(blue.lighter(108)),
                        cssColour(theme(colours::kInkMuted)), cssColour(theme(colours::kSurfaceMuted)));
    });
    return button;
}

} // namespace

JoinOrganizationScreen::JoinOrganizationScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : OnboardingPage(std::move(theme), Back::arrow, parent)
    , m_ref(std::move(ref))
    , m_invitationId(new LoginField(QStringLiteral("invitationIdField"), QStringLiteral("Enter invitation ID"),
                                    AppIcon::Building, this->theme()))
    , m_join(actionButton(QStringLiteral("joinButton"), QStringLiteral("Join"), this->theme()))
    , m_refresh(new QPushButton)
    , m_list(new QWidget)
    , m_rows(new QVBoxLayout(m_list))
{
    setObjectName(QStringLiteral("joinOrganizationScreen"));
    const ScreenTheme &look = this->theme();
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    m_refresh->setAccessibleName(QStringLiteral("Refresh invitations"));
    m_refresh->setCursor(Qt::PointingHandCursor);
    m_refresh->setFixedSize(30, 30);
    m_refresh->setIconSize(QSize(18, 18));
    keepToned(m_refresh, [button = m_refresh, look] {
        button->setIcon(appIcon(AppIcon::Refresh, QColor::fromRgba(colours::kOnPrimary), 18));
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; border-radius: 15px; }"
                                             "QPushButton:hover { background: %2; }")
                                  .arg(cssColour(look(colours::kPrimary)), cssColour(look(colours::kPrimary).lighter(108))));
    });
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(8);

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
    c->addWidget(plainLabel(QStringLiteral("subtitle"), QStringLiteral("Join Organization and Collaborate on projects"),
                            type::body(), look, colours::kInkFaint));
    c->addSpacing(28);
    c->addWidget(m_invitationId);
    c->addSpacing(24);
    // Joining by an entered ID has no request to make: the button is offered and does nothing.
    c->addWidget(m_join);
    c->addSpacing(30);
    c->addWidget(heading);
    c->addSpacing(12);
    c->addWidget(m_list);

    connect(m_refresh, &QPushButton::clicked, this, [this] { tk::launch(this, refresh()); });
    m_ref.watch(invitationNotifierProvider, this, [this](const InvitationState &state) { render(state); });
    // Right after the state is made, not inside a render.
    QTimer::singleShot(0, this, [this] { tk::launch(this, invitationNotifier().fetchMyInvitations()); });
}

InvitationNotifier &JoinOrganizationScreen::invitationNotifier() const
{
    return m_ref.notifier(invitationNotifierProvider);
}

QString JoinOrganizationScreen::userEmail() const
{
    const std::optional<User> &user = m_ref.read(currentUserProvider).user;
    return user ? user->email : QString();
}

void JoinOrganizationScreen::render(const InvitationState &state)
{
    // Out of the tree at once, deleted later: a row's own button may be what led here.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *row = item->widget()) {
            row->setParent(nullptr);
            row->deleteLater();
        }
        delete item;
    }
    const std::vector<Invitation> mine = state.getUserInvitations(userEmail());
    const ScreenTheme &look = theme();
    if (state.isLoading) {
        m_rows->addWidget(new LoadingPlaceholder(kRowHeight, look));
    } else if (mine.empty()) {
        auto *empty = new QWidget;
        empty->setObjectName(QStringLiteral("noInvitations"));
        empty->setFixedHeight(kRowHeight);
        using namespace tk::layout;
        Row{noMargin, Spacing{12}, new IconView(AppIcon::MailRead, 24, colours::kInkFaint, look),
            plainLabel(QStringLiteral("noInvitationsText"), QStringLiteral("No Invitations"), type::body(), look,
                       colours::kInkMuted),
            stretch}
            .attachTo(empty);
        m_rows->addWidget(empty);
    }
    for (const Invitation &invitation : mine)
        m_rows->addWidget(invitationRow(invitation));
}

QWidget *JoinOrganizationScreen::invitationRow(const Invitation &invitation)
{
    const ScreenTheme &look = theme();
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("invitationRow"));
    row->setMinimumHeight(kRowHeight);
    QPushButton *button = rowButton(invitation, look);
    using namespace tk::layout;
    Row{noMargin, Spacing{12}, new IconView(AppIcon::Building, 24, colours::kInkMuted, look),
        organizationName(invitation.organizationName, look), stretch, button}
        .attachTo(row);
    connect(button, &QPushButton::clicked, this, [this, invitation] { tk::launch(this, accept(invitation)); });
    return row;
}

QCoro::Task<> JoinOrganizationScreen::refresh()
{
    if (!m_ref.read(invitationNotifierProvider).canFetchCurrentUserInvitations(tk::Clock::current().now())) {
        AppToast::info(QString::fromLatin1(kRefreshLater));
        co_return;
    }
    co_await tk::guarded(this, invitationNotifier().fetchMyInvitations());
    if (m_ref.read(invitationNotifierProvider).getUserInvitations(userEmail()).empty())
        AppToast::info(QString::fromLatin1(kNoneFound));
}

QCoro::Task<> JoinOrganizationScreen::accept(Invitation invitation)
{
    co_await tk::guarded(this, invitationNotifier().acceptInvitation(std::move(invitation)));
    const InvitationState &state = m_ref.read(invitationNotifierProvider);
    if (state.success) {
        // The splash screen's session check finds the new organization and takes the user home.
        AppRoutes::navigateAndRemoveUntil(this, routes::kSplash);
        co_return;
    }
    AppToast::error(state.error.value_or(QString::fromLatin1(kAcceptFailed)));
}

} // namespace oz
