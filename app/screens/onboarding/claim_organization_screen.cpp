/*
 * Shows the private domain with a claim and a decline button, and runs the claim. Accepting first
 * opens the guideline dialog, which sends its tick box and its accept request back here; the
 * screen holds the agreed state and hands it back to the dialog. The claim itself is a coroutine
 * that raises a busy overlay, asks the organization notifier and then either reports the failure
 * and stays, or reports success and goes home. The overlay pointer doubles as the guard against a
 * second claim.
 */
#include "screens/onboarding/claim_organization_screen.h"

#include "components/app_icon.h"
#include "components/elided_label.h"
#include "components/busy_overlay.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/app_routes/app_routes.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"
#include "providers/organization_provider.h"
#include "screens/onboarding/domain_guideline_dialog.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/layout/layout.h>
#include <toolkit/navigation/navigator.h>

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

namespace {

// A fixed 44-pixel disc with a building icon; the inset of 11 on each side leaves the icon 22
// pixels.
class DomainAvatar final : public QWidget
{
public:
    explicit DomainAvatar(ScreenTheme theme) : m_theme(std::move(theme)) { setFixedSize(44, 44); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawEllipse(rect());
        paintAppIcon(painter, AppIcon::Building, QRectF(rect()).adjusted(11, 11, -11, -11), m_theme(colours::kInkMuted));
    }

private:
    ScreenTheme m_theme;
};

QLabel *pill(const QString &text, const ScreenTheme &theme)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("unclaimedPill"));
    label->setFont(type::caption());
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The lambda holds its own copy of the theme, so it stays usable after this function has
    // returned and the caller's reference is gone.
    keepStyleSheet(label, [theme] {
        return QStringLiteral("QLabel { color: %1; background: %2; border-radius: 11px; padding: 3px 12px; }")
                   .arg(cssColour(theme(colours::kInkMuted)), cssColour(theme(colours::kSurfaceMuted)));
    });
    return label;
}

QLabel *invitationText(const QString &domain, const ScreenTheme &theme)
{
    // The text starts empty and is filled in once the label is set to rich text, so the bold tags
    // are parsed as markup.
    QLabel *label = plainParagraph(QStringLiteral("claimExplanation"), QString(), AppFonts::ui(16, 400), theme,
                                   colours::kInkMuted);
    // Rich text of our own for the bold domain; the domain itself is escaped.
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("We noticed your domain <b>%1</b> hasn't been registered on the platform yet. If you're "
                                  "the owner or authorized representative, you can claim it to automatically onboard your "
                                  "team members when they sign up using the same domain.")
                       .arg(domain.toHtmlEscaped()));
    return label;
}

} // namespace

ClaimOrganizationScreen::ClaimOrganizationScreen(tk::Ref ref, ClaimOrganizationArgs args, ScreenTheme theme, QWidget *parent)
    : OnboardingPage(std::move(theme), Back::none, parent)
    , m_ref(std::move(ref))
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("claimOrganizationScreen"));
    // The constructor's theme parameter was moved into the base class and also hides the accessor
    // of the same name, hence the explicit this.
    const ScreenTheme &look = this->theme();
    auto *claim = new RoleButton(QStringLiteral("claimButton"), QStringLiteral("Accept & Claim Domain"), ButtonRole::primary, look);
    claim->setButtonSize(ButtonSize::large);
    auto *decline = new RoleButton(QStringLiteral("declineButton"), QStringLiteral("Ignore / Decline"), ButtonRole::outlined, look);
    decline->setButtonSize(ButtonSize::large);

    auto *domainRow = new QWidget;
    // A domain too long for a phone's width ends in an ellipsis, and shows whole on hovering.
    auto *domain = new ElidedLabel(m_args.privateDomain);
    domain->setObjectName(QStringLiteral("domain"));
    domain->setFont(AppFonts::ui(20, 600));
    domain->setToolTip(m_args.privateDomain);
    // look is captured by copy, though it is a reference here, so the lambda does not depend on
    // the lifetime of what it refers to.
    keepStyleSheet(domain, [look] { return plainTextStyle(look(colours::kInk)); });
    using namespace tk::layout;
    Row{noMargin, Spacing{14}, new DomainAvatar(look), domain, stretch, pill(QStringLiteral("Unclaimed"), look)}
        .attachTo(domainRow);

    QVBoxLayout *c = column();
    c->addWidget(brandHeader(look, 42));
    c->addSpacing(24);
    QLabel *title = plainLabel(QStringLiteral("title"), QStringLiteral("Do you own this Company?"), type::display(), look,
                               colours::kInk);
    title->setWordWrap(true);
    c->addWidget(title);
    c->addSpacing(16);
    c->addWidget(invitationText(m_args.privateDomain, look));
    c->addSpacing(24);
    c->addWidget(domainRow);
    c->addSpacing(32);
    c->addWidget(claim);
    c->addSpacing(12);
    c->addWidget(decline);

    connect(claim, &QAbstractButton::clicked, this, &ClaimOrganizationScreen::openGuideline);
    connect(decline, &QAbstractButton::clicked, this, [this] { AppRoutes::navigateAndRemoveUntil(this, routes::kHome); });
}

ClaimOrganizationScreen::~ClaimOrganizationScreen()
{
    // A successful claim leaves the overlay up while the routes are replaced, so it is dismissed
    // here when the screen goes.
    setBusy(false);
}

void ClaimOrganizationScreen::openGuideline()
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    // Without a navigator there is nowhere to show the dialog, so the click does nothing, and no
    // dialog has been allocated yet.
    if (!navigator)
        return;
    // The dialog starts from the remembered agreement, so closing and reopening it keeps the tick.
    auto *dialog = new DomainGuidelineDialog(m_agreed, theme());
    m_dialog = dialog;
    connect(dialog, &DomainGuidelineDialog::agreeToggled, this, [this](bool agreed) { onAgreeTermsToggled(agreed); });
    connect(dialog, &DomainGuidelineDialog::acceptRequested, this,
            [this] { tk::launch(this, acceptAndClaimDomainOwnership()); });
    navigator->showDialog(dialog, {.name = QStringLiteral("domainGuidelineDialog"),
                                   .barrier = {.accessibleName = QStringLiteral("Close")}});
}

void ClaimOrganizationScreen::onAgreeTermsToggled(std::optional<bool> agreed)
{
    // A missing value counts as not agreed.
    m_agreed = agreed.value_or(false);
    // m_dialog is a QPointer and turns null when the dialog is destroyed, so a late change only
    // updates the screen's own state.
    if (m_dialog)
        m_dialog->setAgreed(m_agreed);
}

QCoro::Task<> ClaimOrganizationScreen::acceptAndClaimDomainOwnership()
{
    // A repeated accept while a claim is still running ends here, so one round sends one request.
    if (m_busy)
        co_return;
    setBusy(true);
    try {
        co_await tk::guarded(this, m_ref.notifier(organizationNotifierProvider).claimDomainOwnership());
    } catch (const std::exception &error) {
        // The overlay has to go before returning: while m_busy is set, the check at the top would
        // turn away another attempt. The agreement is kept for the retry.
        setBusy(false);
        AppToast::error(QString::fromUtf8(error.what()));
        co_return;
    }
    // Navigation comes last because it removes this screen; nothing after it may touch the
    // members.
    AppToast::success(QString::fromLatin1(kClaimed));
    // Removes the dialog and this screen with every other route.
    AppRoutes::navigateAndRemoveUntil(this, routes::kHome);
}

void ClaimOrganizationScreen::setBusy(bool busy)
{
    // Both branches test the current state, so repeated calls with the same value neither stack
    // overlays nor dismiss twice.
    if (busy && !m_busy) {
        m_busy = BusyOverlay::show(this);
    } else if (!busy && m_busy) {
        m_busy->dismiss();
        // Clearing the pointer at once makes isBusy false without waiting for the overlay to be
        // destroyed.
        m_busy = nullptr;
    }
}

} // namespace oz
