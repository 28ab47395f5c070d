#pragma once
// Where a holder's load of its data stands: not asked for yet, in flight, done, or failed with
// the text a page shows. The phase is the holder's: a page renders it and keeps no loading or
// failed flag of its own. A reload moves the phase alone; the data loaded before stays.
#include <QString>

#include <initializer_list>

namespace oz {

struct LoadPhase final {
    enum class Kind { idle, loading, loaded, failed };

    [[nodiscard]] static LoadPhase loading() { return {Kind::loading, {}}; }
    [[nodiscard]] static LoadPhase loaded() { return {Kind::loaded, {}}; }
    [[nodiscard]] static LoadPhase failed(QString message) { return {Kind::failed, std::move(message)}; }

    // Not loaded yet: idle (about to be asked) or in flight.
    [[nodiscard]] bool isPending() const { return kind == Kind::idle || kind == Kind::loading; }
    [[nodiscard]] bool isLoading() const { return kind == Kind::loading; }
    [[nodiscard]] bool isFailed() const { return kind == Kind::failed; }

    Kind kind = Kind::idle;
    QString message; // with `failed`

    friend bool operator==(const LoadPhase &, const LoadPhase &) = default;
};

// The phase of a page that needs several loads: the first failure in the order given, else
// loading while any is in flight, else idle while any is not asked for yet, else loaded.
[[nodiscard]] inline LoadPhase together(std::initializer_list<LoadPhase> phases)
{
    for (const LoadPhase &phase : phases)
        if (phase.isFailed())
            return phase;
    for (const LoadPhase &phase : phases)
        if (phase.isLoading())
            return phase;
    for (const LoadPhase &phase : phases)
        if (phase.kind == LoadPhase::Kind::idle)
            return phase;
    return LoadPhase::loaded();
}

} // namespace oz
