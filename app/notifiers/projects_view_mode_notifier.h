#pragma once
// Holds the projects workspace's choice between table and grid, kept in the preference store
// under "ozmira.projects.view_mode". The table until the store was read; a store that cannot
// be read is reported to the server's error log and leaves the table, a failed write is
// ignored. Owned by projectsViewModeProvider.
#include "states/projects_view_mode.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>
#include <QString>

namespace oz {

class ProjectsViewModeNotifier final : public tk::StateNotifier<ProjectsViewMode>
{
public:
    static inline const QString kStoreKey = QStringLiteral("ozmira.projects.view_mode");

    ProjectsViewModeNotifier() : StateNotifier(ProjectsViewMode::list) {}

    // Reads the stored choice: "grid" is the grid, any other value or none the table.
    [[nodiscard]] QCoro::Task<> load();
    // Shows `mode` at once and stores it; the current mode changes nothing.
    [[nodiscard]] QCoro::Task<> setMode(ProjectsViewMode mode);
};

} // namespace oz
