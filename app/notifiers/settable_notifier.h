#pragma once
// A holder of one value that screens set directly (a search text, a chosen filter).
#include <toolkit/state/state_notifier.h>

#include <utility>

namespace oz {

template<class T>
class SettableNotifier final : public tk::StateNotifier<T>
{
public:
    explicit SettableNotifier(T initial = {}) : tk::StateNotifier<T>(std::move(initial)) {}
    void set(T value) { this->setState(std::move(value)); }
};

} // namespace oz
