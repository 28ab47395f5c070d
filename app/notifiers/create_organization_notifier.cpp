#include "notifiers/create_organization_notifier.h"

#include "core/args/route_names.h"
#include "core/models/current_user.h"
#include "core/repositories/unreadable_creation_error.h"
#include "core/services/preferences.h"
#include "data/login_service.h"
#include "notifiers/organization_notifier.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QDebug>

namespace oz {

namespace {

const QString kOrganizationIdPreference = QStringLiteral("organizationId");

// Signs in again for the current user's organization; any failure counts as not signed in.
QCoro::Task<bool> signInAgain()
{
    try {
        co_return co_await LoginService::relogin() == LoginStatus::success;
    } catch (const std::exception &error) {
        qDebug().noquote() << "exception:" << error.what();
        co_return false;
    }
}

// The organization exists but this session could not join it: signing in again loads it.
CreateOrganizationState signInAgainLater(int attempt)
{
    return {.phase = CreateOrganizationPhase::done,
            .message = QString::fromLatin1(CreateOrganizationNotifier::kCreatedSignInAgain),
            .destination = routes::kLogin,
            .attempt = attempt};
}

QCoro::Task<> storeOrganizationId(QString organizationId)
{
    const Preferences prefs = co_await Preferences::getInstance();
    co_await prefs.setString(kOrganizationIdPreference, organizationId);
}

} // namespace

CreateOrganizationNotifier::CreateOrganizationNotifier(OrganizationNotifier &organizations)
    : StateNotifier(CreateOrganizationState{})
    , m_organizations(organizations)
{
}

void CreateOrganizationNotifier::submit(QString name)
{
    if (state().isBusy())
        return;
    tk::launch(this, create(std::move(name)));
}

QCoro::Task<> CreateOrganizationNotifier::create(QString name)
{
    const int attempt = state().attempt + 1;
    const QString trimmed = name.trimmed();
    if (trimmed.size() < kMinimumNameLength) {
        setState({.phase = CreateOrganizationPhase::rejected, .message = QString::fromLatin1(kNameTooShort), .attempt = attempt});
        co_return;
    }
    setState({.phase = CreateOrganizationPhase::creating, .attempt = attempt});
    std::optional<CreateOrganizationResponse> created;
    bool createdUnread = false;
    try {
        created = co_await tk::guarded(this, m_organizations.createOrganization(trimmed));
    } catch (const UnreadableCreationError &error) {
        qDebug().noquote() << "exception:" << error.what();
        createdUnread = true;
    } catch (const std::exception &error) {
        qDebug().noquote() << "exception:" << error.what();
    }
    if (!created && !createdUnread) {
        setState({.phase = CreateOrganizationPhase::failed, .message = QString::fromLatin1(kCreateFailed), .attempt = attempt});
        co_return;
    }

    // From here on the organization exists: a failure must not offer "Create" again, which
    // would make a second one.
    if (createdUnread) {
        setState(signInAgainLater(attempt));
        co_return;
    }
    const bool signedIn = co_await tk::guarded(this, joinCreated(created->organization));
    if (!signedIn) {
        qDebug().noquote() << "Is NOT Success";
        setState(signInAgainLater(attempt));
        co_return;
    }
    if (created->privateDomainAvailable) {
        setState({.phase = CreateOrganizationPhase::done,
                  .destination = routes::kClaimOrganization,
                  .claim = {.privateDomain = created->privateDomain.value_or(QString())},
                  .attempt = attempt});
    } else {
        setState({.phase = CreateOrganizationPhase::done, .destination = routes::kHome, .attempt = attempt});
    }
}

QCoro::Task<bool> CreateOrganizationNotifier::joinCreated(Organization organization)
{
    try {
        co_await tk::guarded(this, storeOrganizationId(organization.id));
    } catch (const std::exception &error) {
        // Relogin stores the preference too, so a successful one mends this.
        qDebug().noquote() << "exception:" << error.what();
    }
    // Relogin sends and stores the current user's organization, so the user carries it first.
    // Phone and department are not carried over.
    if (const std::optional<User> &user = CurrentUser::value())
        CurrentUser::set(User(user->createdAt(), user->email, user->name, user->role, user->id(), organization.id));
    // One retry: a second failure sends the user to sign in, never back to "Create".
    for (int tries = 0; tries < 2; ++tries) {
        if (co_await tk::guarded(this, signInAgain()))
            co_return true;
    }
    co_return false;
}

} // namespace oz
