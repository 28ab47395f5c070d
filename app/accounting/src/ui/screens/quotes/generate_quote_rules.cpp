/*
 * Derives the text, ordering and yes/no answers for generating a quote from plain values alone: no
 * function here keeps state, changes its arguments or needs another to run first. Sorting and
 * preselecting tasks go by the same ready flag, so the ids picked are those of the tasks moved to
 * the front. After generating, the result is reduced to one message plus an error flag.
 */
#include "accounting/src/ui/screens/quotes/generate_quote_rules.h"

#include <QStringList>

#include <algorithm>

namespace oz::accounting {

QString quotableProjectDetail(const QuotableProject &project)
{
    QStringList parts{project.clientName.value_or(QStringLiteral("No client"))};
    if (project.uncovered > 0)
        parts << QString::number(project.uncovered) + QStringLiteral(" to quote");
    if (project.withoutProduct > 0)
        parts << QString::number(project.withoutProduct) + QStringLiteral(" without a product");
    return parts.join(QStringLiteral(" · "));
}

QString transportPresetLabel(const TransportPreset &preset, const Money &money)
{
    // An amount of 0 still counts as an amount and is shown; only an absent one leaves the bare
    // label.
    return preset.amountMinor ? preset.label + QStringLiteral(" · ") + money.format(*preset.amountMinor) : preset.label;
}

std::vector<UncoveredTask> tasksReadyFirst(const std::vector<UncoveredTask> &tasks)
{
    std::vector<UncoveredTask> ordered = tasks;
    // The stable variant keeps each group's order: 1 (not ready), 2 (ready), 3 (ready) becomes 2,
    // 3, 1.
    std::stable_partition(ordered.begin(), ordered.end(), [](const UncoveredTask &task) { return task.ready; });
    return ordered;
}

std::vector<qint64> readyTaskIds(const std::vector<UncoveredTask> &tasks)
{
    std::vector<qint64> ids;
    for (const UncoveredTask &task : tasks)
        if (task.ready)
            ids.push_back(task.taskId);
    return ids;
}

bool canGenerateQuote(const std::optional<QuotableProject> &project, const std::vector<qint64> &selection)
{
    return project && project->clientId && !selection.empty();
}

GenerateOutcome generateOutcome(const GenerateResult &result)
{
    // Without a quote id nothing was created. Only the first skipped task's reason is shown, even
    // when several were skipped.
    if (!result.quoteId) {
        if (result.skipped.empty())
            return {QStringLiteral("Nothing to quote: every task is already on a quote."), true};
        const SkippedTask &first = result.skipped.front();
        return {QStringLiteral("Nothing could be quoted. ") + first.name + QStringLiteral(": ") + first.reason, true};
    }
    const QString label = result.kind == QStringLiteral("add_on") ? QStringLiteral("Add-on quote") : QStringLiteral("Quote");
    const auto skipped = result.skipped.size();
    if (skipped == 0)
        return {label + QStringLiteral(" generated")};
    return {label + QStringLiteral(" generated · ") + QString::number(skipped) + (skipped == 1 ? QStringLiteral(" task") : QStringLiteral(" tasks")) +
            QStringLiteral(" left out")};
}

} // namespace oz::accounting
