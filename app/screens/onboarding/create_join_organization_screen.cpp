/*
 * Builds the page of organization choices as one column of full-width buttons and connects the
 * enabled ones to where they lead. Create, join and help go to their routes through AppRoutes,
 * while the button for an offered organization is made when the arguments carry one and opens the
 * welcome dialog instead. That dialog is handed a callback to joinOffered, which runs the join on
 * the organization holder and answers with the error text it left.
 */
#include "screens/onboarding/create_join_organization_screen.h"

#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/welcome_to_organization_dialog.h"
#include "core/app_routes/app_routes.h"
#include "core/theme/theme_tokens.h"
#include "providers/organization_provider.h"

#include <toolkit/layout/layout.h>

#include <QLabel>
#include <QVBoxLayout>

namespace oz {

namespace {

// The gap above the help line: taller without the fourth button, so the card keeps its height.
constexpr int kHelpGap = 36;
// 36 + 58 + 14 = 108, the same height that the offer takes with its 14 of spacing, its 58 button
// and the usual 36 below. A change to the spacing above the offer or to the button's height has to
// be made here too.
constexpr int kHelpGapWithoutOffer = kHelpGap + 58 + 14;

// Full width, icon first, text left-aligned: the choices of this screen.
RoleButton *choiceButton(const QString &objectName, const QString &text, AppIcon icon, const ScreenTheme &theme,
                         ButtonRole role = ButtonRole::outlined)
{
    auto *button = new RoleButton(objectName, text, role, theme);
    button->setButtonSize(ButtonSize::choice);
    button->setKitIcon(icon);
    button->setFullWidth(true);
    return button;
}

} // namespace

CreateJoinOrganizationScreen::CreateJoinOrganizationScreen(tk::Ref ref, CreateJoinOrganizationArgs args,
                                                           ScreenTheme theme, QWidget *parent)
    : OnboardingPage(std::move(theme), Back::none, parent)
    , m_ref(std::move(ref))
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("createJoinOrganizationScreen"));
    // The theme parameter was moved into the base class and is spent by now, so the colours are
    // read from the copy the base keeps.
    const ScreenTheme &look = this->theme();
    RoleButton *create = choiceButton(QStringLiteral("createOrganizationButton"), QStringLiteral("Create Organization"),
                                       AppIcon::AddCircle, look);
    RoleButton *join = choiceButton(QStringLiteral("joinOrganizationButton"), QStringLiteral("Join Organization"),
                                     AppIcon::People, look);
    RoleButton *later =
        choiceButton(QStringLiteral("decideLaterButton"), QStringLiteral("Decide later"), AppIcon::Compass, look);
    // No sample-company mode exists for it to open.
    later->setEnabled(false);
    auto *learnMore = new RoleButton(QStringLiteral("learnMoreButton"), QStringLiteral("Learn More"), ButtonRole::text, look);

    QVBoxLayout *c = column();
    c->addWidget(brandHeader(look));
    c->addSpacing(24);
    c->addWidget(plainLabel(QStringLiteral("title"), QStringLiteral("Create or Join"), type::display(), look, colours::kInk));
    c->addSpacing(28);
    c->addWidget(create);
    c->addSpacing(14);
    c->addWidget(join);
    c->addSpacing(14);
    c->addWidget(later);
    if (m_args.autoInviteOrganization) {
        // Made inside this check alone, which is what lets openWelcome dereference the optional
        // without testing it again.
        RoleButton *offer = choiceButton(QStringLiteral("joinOfferedOrganizationButton"),
                                          QStringLiteral("Join ") + m_args.autoInviteOrganization->name,
                                          AppIcon::Building, look, ButtonRole::primary);
        c->addSpacing(14);
        c->addWidget(offer);
        connect(offer, &QAbstractButton::clicked, this, &CreateJoinOrganizationScreen::openWelcome);
    }
    c->addSpacing(m_args.autoInviteOrganization ? kHelpGap : kHelpGapWithoutOffer);
    auto *help = new QWidget;
    using namespace tk::layout;
    Row{noMargin, Spacing{4}, stretch,
        plainLabel(QStringLiteral("helpQuestion"), QStringLiteral("Need help with this?"), type::body(), look, colours::kInkMuted),
        learnMore, stretch}
        .attachTo(help);
    c->addWidget(help);

    connect(create, &QAbstractButton::clicked, this, [this] { AppRoutes::navigateTo(this, routes::kCreateOrganization); });
    connect(join, &QAbstractButton::clicked, this, [this] { AppRoutes::navigateTo(this, routes::kJoinOrganization); });
    connect(learnMore, &QAbstractButton::clicked, this,
            [this] { AppRoutes::navigateTo(this, routes::kCreateJoinOrganizationHelp); });
}

// Precondition: m_args.autoInviteOrganization is set. It is reached from the offer button's click,
// and that button is not made without an offer.
void CreateJoinOrganizationScreen::openWelcome()
{
    WelcomeToOrganizationDialog::show(this, *m_args.autoInviteOrganization,
                                      [this](QString organizationId) { return joinOffered(std::move(organizationId)); });
}

// Takes the id by value, so the coroutine owns it however long the join takes.
QCoro::Task<QString> CreateJoinOrganizationScreen::joinOffered(QString organizationId)
{
    OrganizationNotifier &organizations = m_ref.notifier(organizationNotifierProvider);
    // The join never fails: its outcome is the holder's error.
    auto joining = organizations.joinOrganization(std::move(organizationId));
    co_await std::move(joining);
    // Read after the await, so that it is the outcome of the join and not what the holder held
    // before. No error becomes an empty string, which the dialog's side takes as joined.
    co_return organizations.state().error.value_or(QString());
}

} // namespace oz
