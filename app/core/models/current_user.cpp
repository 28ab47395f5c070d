#include "core/models/current_user.h"

namespace oz {
namespace {

std::optional<User> &slot()
{
    static std::optional<User> user;
    return user;
}

} // namespace

const std::optional<User> &CurrentUser::value()
{
    return slot();
}

void CurrentUser::set(User user)
{
    slot() = std::move(user);
}

void CurrentUser::clear()
{
    slot().reset();
}

const User &CurrentUser::require()
{
    if (!slot())
        throw AssignOnceError("no user is signed in");
    return *slot();
}

} // namespace oz
