/*
 * Runs sign-in and registration from one form over the animated backdrop. A submit starts
 * authenticate, which validates the fields, registers the user if asked, logs in, and then leaves
 * for home or the organization choice. The form's loading state doubles as the lock against a
 * second submit, and resizing decides which part of the page the form occupies.
 */
#include "screens/login_screen.h"

#include "components/app_toast.h"
#include "core/app_routes/app_routes.h"
#include "core/args/create_join_organization_args.h"
#include "core/repositories/company_repo.h"
#include "core/services/login_service.h"
#include "core/wire/enum_names.h"
#include "screens/login/login_credentials.h"
#include "screens/login/login_form_card.h"
#include "screens/login_background/login_background.h"
#include "screens/login_background/login_background_scene.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QDebug>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

LoginScreen::LoginScreen(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_background(new LoginBackground(m_theme, {}, this))
    , m_box(new QWidget(this))
    , m_form(new LoginFormCard(m_theme))
{
    setObjectName(QStringLiteral("loginScreen"));
    auto *centre = new QVBoxLayout(m_box);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(m_form, 0, Qt::AlignCenter);
    // A submit that arrives while a request is running is dropped, so two logins cannot overlap.
    connect(m_form, &LoginFormCard::submitRequested, this, [this] {
        if (!m_form->isLoading())
            tk::launch(this, authenticate());
    });
}

QCoro::Task<> LoginScreen::authenticate()
{
    const bool registering = !m_form->isSigningIn();
    const LoginCredentials credentials =
        LoginCredentials::fromForm(m_form->email(), m_form->password(), m_form->displayName());
    // Runs before the loading state is set, so returning early leaves the form usable.
    if (const std::optional<QString> error = loginValidationError(registering, credentials, m_form->confirmation())) {
        AppToast::error(*error);
        co_return;
    }

    m_form->setLoading(true);
    // Starts as failed, so an exception from either request skips the success branch below.
    IsLoggedInStatus status(LoginStatus::failed);
    try {
        // Registering only creates the account; the login that follows uses the same credentials
        // and supplies the status for both paths. If registration throws, no login is tried.
        if (registering) {
            const User user = User::forRegistration(credentials.displayName, credentials.email);
            co_await tk::guarded(this, LoginService::registerUser(credentials.password, user));
        }
        status = co_await tk::guarded(this, LoginService::login(credentials.email, credentials.password));
    } catch (const std::exception &error) {
        qWarning().noquote() << error.what();
        AppToast::error(QString::fromUtf8(error.what()));
    }

    if (status.loginStatus() != LoginStatus::failed) {
        AppToast::success(registering ? QStringLiteral("Registration successful") : QStringLiteral("Login successful"));
        // Leaves the success toast on screen for a moment before the page changes.
        co_await tk::guarded(this, tk::Clock::current().sleep(toastFeedbackDuration));
        co_await tk::guarded(this, CompanyRepo::fetchCompanies());
        // Any other status that is not failed leads to the organization choice, together with an
        // invitation if the login returned one.
        if (status.loginStatus() == LoginStatus::success) {
            AppRoutes::navigateAndRemoveUntil(this, AppRoutes::kHome);
        } else {
            const CreateJoinOrganizationArgs choice{.autoInviteOrganization = status.autoInviteOrganization()};
            AppRoutes::navigateAndRemoveUntil(this, QStringLiteral("/create-join-organization"), choice);
        }
    }
    qInfo().noquote() << "login status:" << nameText(status.loginStatus());
    m_form->setLoading(false);
}

QRect LoginScreen::formBox() const
{
    // A width equal to the limit still counts as narrow and gives the form the whole page; a page
    // 1200 wide gives it the left 600.
    const bool wide = width() > LoginBackgroundScene::kNarrowMaxWidth;
    return {0, 0, wide ? width() / 2 : width(), height()};
}

void LoginScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme.pick(0xFFF7F9FB, 0xFF0B1120));
}

void LoginScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
    m_box->setGeometry(formBox());
}

} // namespace oz
