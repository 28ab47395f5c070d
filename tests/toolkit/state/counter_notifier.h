/*
 * Holds a count and a label as one comparable value; each setter carries over the field it does
 * not change from the current state and passes the whole to setState.
 */
#pragma once
// A minimal state holder for the state container's tests.
#include "toolkit/state/state_notifier.h"

#include <QString>

namespace tk::test {

struct CounterState {
    int count = 0;
    QString label;
    friend bool operator==(const CounterState &, const CounterState &) = default;
};

class CounterNotifier final : public StateNotifier<CounterState>
{
public:
    explicit CounterNotifier(int start = 0) : StateNotifier(CounterState{start, {}}) {}
    void setCount(int count) { setState({count, state().label}); }
    void setLabel(QString label) { setState({state().count, std::move(label)}); }
};

} // namespace tk::test
