#pragma once
// A state holder of one plain value that its owner sets: a shell's current section, a flag, a
// pending hand-over. set() publishes only a value that differs.
//
//   inline const tk::NotifierProvider<tk::ValueNotifier<bool>> collapsedProvider{
//       [](tk::Ref) { return std::make_unique<tk::ValueNotifier<bool>>(false); }, {.name = "collapsedProvider"}};
//   ref.notifier(collapsedProvider).set(true);
#include "toolkit/state/state_notifier.h"

namespace tk {

template<typename T>
class ValueNotifier final : public StateNotifier<T>
{
public:
    explicit ValueNotifier(T initial) : StateNotifier<T>(std::move(initial)) {}

    void set(T value) { this->setState(std::move(value)); }
};

} // namespace tk
