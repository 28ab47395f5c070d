#pragma once
// The source of task work activity logs. The server offers no listing yet, so it holds nothing
// and its holder's list stays empty.
namespace oz {

class WorkActivityLogRepo final
{
};

} // namespace oz
