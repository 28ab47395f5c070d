#pragma once
// A state holder: owns one immutable value of S and publishes a new one with setState. An equal
// value is not published, so S needs ==. Created by a NotifierProvider and owned by its container.
//
//   struct CounterState { int count = 0; friend bool operator==(const CounterState &, const CounterState &) = default; };
//   class CounterNotifier final : public tk::StateNotifier<CounterState> {
//   public:
//       CounterNotifier() : StateNotifier(CounterState{}) {}
//       void increment() { setState({.count = state().count + 1}); }
//   };
//   inline const tk::NotifierProvider<CounterNotifier> counterProvider{
//       [](tk::Ref) { return std::make_unique<CounterNotifier>(); }, {.name = "counterProvider"}};
#include "toolkit/state/state_notifier_base.h"

#include <concepts>
#include <functional>
#include <utility>

namespace tk {

template<typename S>
class StateNotifier : public StateNotifierBase
{
    static_assert(std::equality_comparable<S>, "a notifier's state needs == so that only changes are published");

public:
    using State = S;

    [[nodiscard]] const S &state() const { return m_state; }

    // The container's hook: called after each published change. One listener; views listen
    // through the container.
    void setStateListener(std::function<void(const S &)> listener) { m_listener = std::move(listener); }

protected:
    explicit StateNotifier(S initial) : m_state(std::move(initial)) {}

    void setState(S next)
    {
        if (!mounted() || next == m_state)
            return;
        m_state = std::move(next);
        if (m_listener)
            m_listener(m_state);
    }

    void onDisposed() override { m_listener = nullptr; }

private:
    S m_state;
    std::function<void(const S &)> m_listener;
};

} // namespace tk
