#pragma once
// Touch feedback of the phone-style views: a selection click when a choice changes, a light
// impact as an action starts, a medium impact for a weightier action. The desktop platforms
// this program runs on offer none to it, so a call gives no feedback; every call is recorded,
// in order, so tests can tell whether and when feedback was asked for.
#include <vector>

namespace oz {

enum class HapticKind { selectionClick, lightImpact, mediumImpact };

class Haptics final
{
public:
    Haptics() = delete;

    static void selectionClick();
    static void lightImpact();
    static void mediumImpact();

    // The calls made since the record was last cleared (the latest kRecordLimit of them).
    [[nodiscard]] static const std::vector<HapticKind> &recorded();
    static void clearRecord();

    static constexpr std::size_t kRecordLimit = 256;
};

} // namespace oz
