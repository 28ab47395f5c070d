/*
 * Starts the session check and turns each step the splash notifier publishes into navigation. The
 * constructor first listens and then schedules the check, and follow() receives each step through
 * the event queue. A step either keeps this page, moves on at once, or opens the
 * unsupported-platform dialog, whose coroutine moves on after it closes.
 */
#include "screens/sign_in/flash_screen.h"

#include "components/toast/app_toast.h"
#include "components/unsupported_platform/unsupported_platform_dialog.h"
#include "core/app_routes/app_routes.h"
#include "providers/session_provider.h"
#include "screens/sign_in/flash_screen_view.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QTimer>
#include <QVBoxLayout>

namespace oz {

FlashScreen::FlashScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_view(new FlashScreenView(ScreenTheme::current()))
{
    setObjectName(QStringLiteral("FlashScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Each step is followed on the next turn: leaving removes this screen, which must not go
    // inside the holder's own publishing.
    m_ref.listen(splashNotifierProvider, this, [this](const SplashState &, const SplashState &next) {
        // The state is captured by value, as the reference would not last until the next turn.
        // With this screen as the context object, Qt drops the queued call if the screen is
        // destroyed first.
        QMetaObject::invokeMethod(this, [this, next] { follow(next); }, Qt::QueuedConnection);
    });
    QTimer::singleShot(0, this, [this] { m_ref.notifier(splashNotifierProvider).check(); });
}

void FlashScreen::follow(const SplashState &state)
{
    switch (state.step) {
    case SplashState::Step::checking:
        break;
    case SplashState::Step::unsupportedPlatform:
        // Started without waiting, so follow() returns while the dialog is still open.
        tk::launch(this, showUnsupportedPlatform(state.route));
        break;
    case SplashState::Step::leaving:
        if (!state.error.isEmpty())
            AppToast::error(state.error);
        // The organization choice is handed over for this one route; the others get no argument.
        if (state.route == routes::kCreateJoinOrganization)
            AppRoutes::navigateAndRemoveUntil(this, state.route, state.organizationChoice);
        else
            AppRoutes::navigateAndRemoveUntil(this, state.route);
        break;
    }
}

// The route is taken by value because the coroutine still needs it after the dialog, when the
// state it came from may be gone.
QCoro::Task<> FlashScreen::showUnsupportedPlatform(QString then)
{
    co_await tk::guarded(this, UnsupportedPlatformDialog::show(this, [this] {
                             // Tied to the holder's container, which outlives this screen.
                             tk::launch(this, m_ref.notifier(signOutNotifierProvider).signOut());
                         }));
    AppRoutes::navigateAndRemoveUntil(this, then);
}

} // namespace oz
