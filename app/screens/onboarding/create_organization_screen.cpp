/*
 * Shows the form for a new organization and turns the states of the create-organization holder
 * into what the user sees. A click on the button, or Return in the name field, submits the name to
 * the holder; the answers come back through the listener to render. From there setBusy raises or
 * drops the busy layer, a rejection or failure becomes a toast, and a finished creation is passed
 * to goOn, which leaves the screen on a later turn of the event loop.
 */
#include "screens/onboarding/create_organization_screen.h"

#include "components/app_icon.h"
#include "components/busy_overlay.h"
#include "components/icon_view.h"
#include "components/keep_toned.h"
#include "components/login_field.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/app_routes/app_routes.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"
#include "providers/onboarding_provider.h"

#include <toolkit/layout/layout.h>

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace oz {

namespace {

constexpr int kDescriptionLines = 3;

// Makes the multi-line field, styled as a bare underline that thickens and takes the primary
// colour on focus. The caller must put it in a layout, since it is made without a parent.
QPlainTextEdit *descriptionField(const ScreenTheme &theme)
{
    auto *field = new QPlainTextEdit;
    field->setObjectName(QStringLiteral("descriptionField"));
    field->setPlaceholderText(QStringLiteral("Enter description about your Organization"));
    field->setFont(type::body());
    // Tab moves on to the next control instead of typing a tab character into the text.
    field->setTabChangesFocus(true);
    // Measured after setFont, because the height below depends on the font in use. With a line
    // spacing of 18 the field is 3 * 18 + 22 = 76 high.
    const int lineHeight = field->fontMetrics().lineSpacing();
    field->setFixedHeight(kDescriptionLines * lineHeight + 22);
    // The theme is captured by value, as the reference parameter need not outlive this call. The
    // colours are looked up inside the callback, so each run takes them afresh.
    keepToned(field, [field, theme] {
        field->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; border: none; border-bottom: 1px solid %1;"
                                            " color: %2; padding: 4px 0; selection-background-color: %3; }"
                                            "QPlainTextEdit:focus { border-bottom: 2px solid %4; }")
                                 .arg(cssColour(theme(colours::kBorder)), cssColour(theme(colours::kInk)),
                                      cssColour(theme(colours::kPrimarySoft)), cssColour(theme(colours::kPrimary))));
        // The style sheet above sets no placeholder colour, so the hint text gets its fainter ink
        // through the palette.
        QPalette hints = field->palette();
        hints.setColor(QPalette::PlaceholderText, theme(colours::kInkFaint));
        field->setPalette(hints);
    });
    return field;
}

} // namespace

// The base is initialized first and takes the theme by move, hence this->theme() in the member
// initializers that follow.
CreateOrganizationScreen::CreateOrganizationScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : OnboardingPage(std::move(theme), Back::arrow, parent)
    , m_ref(std::move(ref))
    , m_name(new LoginField(QStringLiteral("nameField"), QStringLiteral("Name"), AppIcon::Building, this->theme()))
    , m_description(descriptionField(this->theme()))
    , m_create(new RoleButton(QStringLiteral("createButton"), QStringLiteral("Create"), ButtonRole::primary, this->theme()))
{
    m_create->setButtonSize(ButtonSize::large);
    setObjectName(QStringLiteral("createOrganizationScreen"));
    const ScreenTheme &look = this->theme();
    auto *descriptionLabel = new QWidget;
    using namespace tk::layout;
    Row{noMargin, Spacing{8}, new IconView(AppIcon::Description, 20, colours::kInkMuted, look),
        plainLabel(QStringLiteral("descriptionLabel"), QStringLiteral("Description"), type::heading(), look, colours::kInkMuted),
        stretch}
        .attachTo(descriptionLabel);

    QVBoxLayout *c = column();
    c->addWidget(brandHeader(look));
    c->addSpacing(24);
    c->addWidget(plainLabel(QStringLiteral("title"), QStringLiteral("Create Organization"), type::display(), look, colours::kInk));
    c->addSpacing(8);
    QLabel *subtitle = plainLabel(QStringLiteral("subtitle"), QStringLiteral("Please enter your organization name to continue"),
                                  type::body(), look, colours::kInkFaint);
    subtitle->setWordWrap(true);
    c->addWidget(subtitle);
    c->addSpacing(28);
    c->addWidget(m_name);
    c->addSpacing(22);
    c->addWidget(descriptionLabel);
    c->addSpacing(4);
    c->addWidget(m_description);
    c->addSpacing(32);
    c->addWidget(m_create);

    connect(m_create, &QAbstractButton::clicked, this,
            [this] { m_ref.notifier(createOrganizationNotifierProvider).submit(m_name->text()); });
    // Return goes through the button's own click, so both ways of submitting share one path, and a
    // disabled button would stop both.
    connect(m_name, &QLineEdit::returnPressed, m_create, &QAbstractButton::click);
    // Listened, not watched: the busy layer is up in the same turn as the request starts.
    m_ref.listen(createOrganizationNotifierProvider, this,
                 [this](const CreateOrganizationState &, const CreateOrganizationState &next) { render(next); });
}

// Takes down a busy layer that is still up when the screen goes in the middle of a request; with
// none up this does nothing.
CreateOrganizationScreen::~CreateOrganizationScreen()
{
    setBusy(false);
}

// Settles the busy layer before looking at the phase, so every phase, including those that show
// nothing more, leaves it matching the state.
void CreateOrganizationScreen::render(const CreateOrganizationState &state)
{
    setBusy(state.isBusy());
    switch (state.phase) {
    case CreateOrganizationPhase::editing:
    case CreateOrganizationPhase::creating:
        break;
    case CreateOrganizationPhase::rejected:
        AppToast::warning(state.message);
        break;
    case CreateOrganizationPhase::failed:
        AppToast::error(state.message);
        break;
    // The state is copied into the queued call, since the reference need not be valid by then.
    // With this screen as the context object, Qt drops the call if the screen is destroyed first.
    case CreateOrganizationPhase::done:
        // On the next turn: the move removes this screen, which must not go inside the holder's
        // own publishing.
        QMetaObject::invokeMethod(this, [this, state] { goOn(state); }, Qt::QueuedConnection);
        break;
    }
}

void CreateOrganizationScreen::goOn(const CreateOrganizationState &state)
{
    // The message is optional here. It is shown before the move, while this screen still exists.
    if (!state.message.isEmpty())
        AppToast::info(state.message);
    // The claim route is the one destination that needs arguments, so the claim goes along with
    // it; the others are opened by name alone.
    if (state.destination == routes::kClaimOrganization)
        AppRoutes::navigateAndRemoveUntil(this, state.destination, state.claim);
    else
        AppRoutes::navigateAndRemoveUntil(this, state.destination);
}

// Acts on changes only, so repeated states are harmless: true, true, false shows one layer and
// dismisses it once. The QPointer turns null if the layer is destroyed elsewhere, and the next
// true then shows a new one.
void CreateOrganizationScreen::setBusy(bool busy)
{
    if (busy && !m_busy)
        m_busy = BusyOverlay::show(this);
    else if (!busy && m_busy) {
        m_busy->dismiss();
        // Cleared at once rather than when the layer is destroyed, so a request that starts right
        // after gets a layer of its own.
        m_busy = nullptr;
    }
}

} // namespace oz
