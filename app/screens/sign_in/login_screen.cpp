/*
 * Joins the sign-in card to the sign-in state holder: a submit gathers the card's fields into one
 * intent, and each state that comes back becomes a busy flag, a toast or a move to another page.
 * The screen keeps no sign-in data of its own, since the typed text stays in the card and the
 * phase in the holder. Resizing places the backdrop and the box that centres the card by hand, as
 * neither sits in a layout of the screen.
 */
#include "screens/sign_in/login_screen.h"

#include "components/toast/app_toast.h"
#include "core/app_routes/app_routes.h"
#include "core/theme/theme_tokens.h"
#include "providers/session_provider.h"
#include "screens/sign_in/background/login_background.h"
#include "screens/sign_in/background/login_background_scene.h"
#include "screens/sign_in/login_form_card.h"
#include "self_update/follow_update_check.h"


#include <QPainter>
#include <QVBoxLayout>

namespace oz {

// The backdrop is created before the box, and later siblings stack higher, so this order keeps the
// card above the backdrop. The card starts without a parent and gets m_box as its parent when the
// layout takes it.
LoginScreen::LoginScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_background(new LoginBackground(m_theme, {}, this))
    , m_box(new QWidget(this))
    , m_form(new LoginFormCard(m_theme))
{
    setObjectName(QStringLiteral("loginScreen"));
    auto *centre = new QVBoxLayout(m_box);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(m_form, 0, Qt::AlignCenter);
    connect(m_form, &LoginFormCard::submitRequested, this, [this] {
        m_ref.notifier(signInNotifierProvider)
            .submit({.registering = !m_form->isSigningIn(),
                     .email = m_form->email(),
                     .password = m_form->password(),
                     .displayName = m_form->displayName(),
                     .confirmation = m_form->confirmation()});
    });
    // Listened, not watched: the form locks in the same turn as the request starts.
    m_ref.listen(
        signInNotifierProvider, this, [this](const SignInState &previous, const SignInState &next) { render(previous, next); },
        {.fireImmediately = true});
    followUpdateCheck(m_ref, this);
}

void LoginScreen::render(const SignInState &previous, const SignInState &state)
{
    // Set before the equality check, so the immediate first call also locks a card opened while a
    // request is already running.
    m_form->setLoading(state.isBusy());
    if (state == previous)
        return; // the screen's start: the toasts and the move belong to a step the holder takes
    switch (state.phase) {
    case SignInPhase::editing:
    case SignInPhase::submitting:
        break;
    case SignInPhase::failed:
        AppToast::error(state.message);
        break;
    case SignInPhase::signedIn:
        AppToast::success(state.message);
        break;
    case SignInPhase::done:
        // On the next turn: the move removes this screen, which must not go inside the holder's
        // own publishing.
        QMetaObject::invokeMethod(this, [this, state] { goOn(state); }, Qt::QueuedConnection);
        break;
    }
}

void LoginScreen::goOn(const SignInState &state)
{
    if (state.destination == routes::kCreateJoinOrganization)
        AppRoutes::navigateAndRemoveUntil(this, state.destination, state.organizationChoice);
    else
        AppRoutes::navigateAndRemoveUntil(this, state.destination);
}

QRect LoginScreen::formBox() const
{
    // A width equal to the limit still counts as narrow. A wide window of 1000 gives a box 500
    // wide, starting at the left edge.
    const bool wide = width() > LoginBackgroundScene::kNarrowMaxWidth;
    return {0, 0, wide ? width() / 2 : width(), height()};
}

void LoginScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme.pick(colours::kSignInBackdropLight, colours::kSignInBackdropDark));
}

void LoginScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
    m_box->setGeometry(formBox());
}

} // namespace oz
