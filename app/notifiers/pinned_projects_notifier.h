#pragma once
// Holds the pinned projects of the session, kept in the preference store under
// "pinned_project_ids". Failures of the store are sent to the server's error log and never
// reach the caller: an unreadable store shows no pins, a failed write changes none. Toggles run
// one after the other, so quick toggles of several projects keep every one. Owned by
// pinnedProjectsNotifierProvider.
#include "states/pinned_projects.h"

#include <toolkit/async/future.h>
#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <optional>

namespace oz {

class PinnedProjectsNotifier final : public tk::StateNotifier<PinnedProjects>
{
public:
    static inline const QString kStoreKey = QStringLiteral("pinned_project_ids");

    PinnedProjectsNotifier() : StateNotifier(PinnedProjects{}) {}

    // Reads the stored pins again: none and not `loaded` meanwhile, `loaded` afterwards whatever
    // the store answered.
    [[nodiscard]] QCoro::Task<> load();
    // Toggles the project in the stored pins (read again first, once the toggles before it have
    // ended) and publishes them: whether it is pinned now, or none when the store failed and
    // nothing changed.
    [[nodiscard]] QCoro::Task<std::optional<bool>> toggle(QString projectId);

private:
    // Ends when the last toggle asked for has.
    std::optional<tk::Future<void>> m_lastToggle;
};

} // namespace oz
