/*
 * Keeps the haptic calls in one list shared by the whole process. The public calls add to it
 * through give(), which drops the oldest entry at the limit; recorded() returns the live list, so
 * its contents change with later calls.
 */
#include "components/haptics.h"

namespace oz {
namespace {

std::vector<HapticKind> &record()
{
    static std::vector<HapticKind> calls;
    return calls;
}

void give(HapticKind kind)
{
    std::vector<HapticKind> &calls = record();
    // A long session never grows the record past its limit.
    if (calls.size() >= Haptics::kRecordLimit)
        calls.erase(calls.begin());
    calls.push_back(kind);
}

} // namespace

void Haptics::selectionClick()
{
    give(HapticKind::selectionClick);
}

void Haptics::lightImpact()
{
    give(HapticKind::lightImpact);
}

void Haptics::mediumImpact()
{
    give(HapticKind::mediumImpact);
}

const std::vector<HapticKind> &Haptics::recorded()
{
    return record();
}

void Haptics::clearRecord()
{
    record().clear();
}

} // namespace oz
