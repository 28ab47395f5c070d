#pragma once
// What the dialog that generates a quote from workspace tasks decides without its views: how a
// project and a transport preset read in its lists, the order of a project's tasks (ready ones
// first), which tasks start ticked, when it may generate, and what it tells after generating.
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/quote_intents.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// "Client · 3 to quote · 1 without a product", "No client" for a project without one.
[[nodiscard]] QString quotableProjectDetail(const QuotableProject &project);
// The label, or "Label · AED 150.00" for a preset with an amount.
[[nodiscard]] QString transportPresetLabel(const TransportPreset &preset, const Money &money);
// Ready tasks first, then the others, each group in the order received.
[[nodiscard]] std::vector<UncoveredTask> tasksReadyFirst(const std::vector<UncoveredTask> &tasks);
// The ready tasks' ids, in the order received.
[[nodiscard]] std::vector<qint64> readyTaskIds(const std::vector<UncoveredTask> &tasks);
// A project with a client and at least one task chosen.
[[nodiscard]] bool canGenerateQuote(const std::optional<QuotableProject> &project, const std::vector<qint64> &selection);

// What generating came to: the toast, and whether it is an error (nothing was quoted).
struct GenerateOutcome {
    QString message;
    bool nothingQuoted = false;

    friend bool operator==(const GenerateOutcome &, const GenerateOutcome &) = default;
};
[[nodiscard]] GenerateOutcome generateOutcome(const GenerateResult &result);

} // namespace oz::accounting
