/*
 * Keeps one organization in the state and updates it from the repository's replies.
 * getCurrentOrganization answers from the held one when it can; creating, joining and changing the
 * image replace it with the organization in the reply, while editing details or removing the image
 * alters a copy of it. The operations differ in where a failure goes: joining leaves it in the
 * state alone, loading puts it in the state and rethrows, and the others pass it to the caller.
 */
#include "notifiers/organization_notifier.h"

#include "core/wire/json_reader.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/guarded.h>

#include <QDebug>

namespace oz {

OrganizationNotifier::OrganizationNotifier(std::shared_ptr<const OrganizationRepo> repo)
    : StateNotifier(OrganizationState{}), m_repo(std::move(repo))
{
}

QCoro::Task<Organization> OrganizationNotifier::getCurrentOrganization()
{
    if (state().organization)
        co_return *state().organization;
    setState(state().copyWith({.isLoading = true, .clearError = true}));
    try {
        Organization organization = co_await tk::guarded(this, m_repo->getCurrentOrganization());
        setState(state().copyWith({.isLoading = false, .organization = organization, .clearError = true}));
        co_return organization;
    } catch (const std::exception &error) {
        qDebug().noquote() << "error:" << error.what();
        setState(state().copyWith({.isLoading = false, .error = QString::fromUtf8(error.what())}));
        throw;
    }
}

QCoro::Task<CreateOrganizationResponse> OrganizationNotifier::createOrganization(QString name)
{
    setState(state().copyWith({.isLoading = true, .clearError = true}));
    try {
        CreateOrganizationResponse response = co_await tk::guarded(this, m_repo->createOrganization(name));
        setState(state().copyWith({.isLoading = false, .organization = response.organization, .clearError = true}));
        co_return response;
    } catch (const std::exception &) {
        // Only loading is ended here; the failure's text goes to the caller and is not written to
        // the state.
        setState(state().copyWith({.isLoading = false}));
        throw;
    }
}

QCoro::Task<> OrganizationNotifier::joinOrganization(QString organizationId)
{
    setState(state().copyWith({.isLoading = true, .clearError = true}));
    try {
        Organization organization = co_await tk::guarded(this, m_repo->joinOrganization(organizationId));
        setState(state().copyWith({.isLoading = false, .organization = organization, .clearError = true}));
    } catch (const std::exception &error) {
        setState(state().copyWith({.isLoading = false, .error = QString::fromUtf8(error.what())}));
    }
}

QCoro::Task<> OrganizationNotifier::claimDomainOwnership()
{
    const bool granted = co_await tk::guarded(this, m_repo->claimDomainOwnership());
    // A refusal arrives as an ordinary false reply. Turning it into an exception gives the caller
    // one way to learn of failure, whether the claim was refused or the request itself failed.
    if (!granted)
        throw std::runtime_error("Failed to claim ownership. Perhaps, an organization already holds ownership of this domain");
}

QCoro::Task<> OrganizationNotifier::updateDetails(OrganizationRepo::Details details)
{
    const tk::Json reply = co_await tk::guarded(this, m_repo->updateOrganization(std::move(details)));
    // The reply holds only details, not a whole organization, so without a held one there is
    // nothing to apply it to. The server has made the change all the same.
    if (!state().organization)
        co_return;
    const JsonReader r(reply, "OrganizationReply");
    // A detail the reply leaves out is cleared, except the name and the update time.
    Organization::Changes changes{.name = r.optional<QString>("name"), .updatedAt = r.optional<DateTime>("updatedAt")};
    // emplace sets the outer optional even when the inner one is empty, which marks the field as
    // changed to nothing. A reply with just a name therefore renames the organization and clears
    // both its description and its company address.
    changes.description.emplace(r.optional<QString>("description"));
    changes.companyAddress.emplace(r.optional<QString>("companyAddress"));
    setState(state().copyWith({.organization = state().organization->copyWith(changes)}));
}

QCoro::Task<> OrganizationNotifier::removeProfileImage()
{
    co_await tk::guarded(this, m_repo->removeProfileImage());
    // Tested after the wait, when the organization may have been loaded or replaced; the cleared
    // image goes on the one held now.
    if (state().organization)
        setState(state().copyWith({.organization = state().organization->copyWith({.clearProfileUrl = true})}));
}

QCoro::Task<> OrganizationNotifier::updateProfileImage(QString fileName, QByteArray bytes)
{
    // This reply is a whole organization, so it is published as it stands and needs none to be
    // held beforehand.
    Organization organization = co_await tk::guarded(this, m_repo->updateProfileImage(fileName, bytes));
    setState(state().copyWith({.organization = std::move(organization)}));
}

void OrganizationNotifier::projectAdded()
{
    setState(state().copyWith({.projectsLastAdded = tk::Clock::current().now()}));
}

} // namespace oz
