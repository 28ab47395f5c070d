/*
 * Keeps the user in one function-local static; set() and clear() write it before they emit
 * changed(), so slots called by the signal read the new value.
 */
#include "core/models/current_user.h"

namespace oz {
namespace {

std::optional<User> &slot()
{
    static std::optional<User> user;
    return user;
}

} // namespace

CurrentUserChanges &CurrentUser::changes()
{
    static auto *changes = new CurrentUserChanges; // process-wide, like the slot
    return *changes;
}

const std::optional<User> &CurrentUser::value()
{
    return slot();
}

void CurrentUser::set(User user)
{
    slot() = std::move(user);
    emit changes().changed();
}

void CurrentUser::clear()
{
    slot().reset();
    emit changes().changed();
}

const User &CurrentUser::require()
{
    if (!slot())
        throw AssignOnceError("no user is signed in");
    // The reference points into the slot, so clear() ends its use.
    return *slot();
}

} // namespace oz
