#pragma once
// Which of its two looks the phone kit draws: the Apple look when the program runs on macOS,
// the Material look on every other platform. Each view asks when it is built, so a view built
// while a PhoneLookOverride lives (tests render and check both looks on one machine) keeps
// that look.
#include <optional>

namespace oz {

enum class PhoneLook { apple, material };

[[nodiscard]] PhoneLook phoneLook();
[[nodiscard]] inline bool isAppleLook()
{
    return phoneLook() == PhoneLook::apple;
}

class PhoneLookOverride final
{
public:
    explicit PhoneLookOverride(PhoneLook look);
    ~PhoneLookOverride();
    PhoneLookOverride(const PhoneLookOverride &) = delete;
    PhoneLookOverride &operator=(const PhoneLookOverride &) = delete;

private:
    std::optional<PhoneLook> m_previous;
};

} // namespace oz
