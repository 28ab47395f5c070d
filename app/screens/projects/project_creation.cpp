/*
 * Sends a new project and reports the outcome as a bool, turning an exception into a toast.
 */
#include "screens/projects/project_creation.h"

#include "components/toast/app_toast.h"
#include "providers/organization_provider.h"
#include "providers/project_provider.h"

namespace oz {

// Both arguments are taken by value, so they outlive the caller while the coroutine waits.
QCoro::Task<bool> createProject(tk::Ref ref, Project project)
{
    try {
        auto creating = ref.notifier(projectNotifierProvider).create(std::move(project));
        co_await std::move(creating);
        ref.notifier(organizationNotifierProvider).projectAdded();
        co_return true;
    } catch (...) {
        AppToast::error(QStringLiteral("Failed to Create Project"));
        co_return false;
    }
}

} // namespace oz
