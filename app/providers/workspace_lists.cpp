/*
 * Loads the shared lists in two steps: projects and members are awaited, then materials and
 * transactions are started and left running. Each load is wrapped so that its failure is logged
 * under its own text and the others still run.
 */
#include "providers/workspace_lists.h"

#include "core/api/api_logger.h"
#include "providers/material_provider.h"
#include "providers/member_provider.h"
#include "providers/message_provider.h"
#include "providers/project_provider.h"

#include <toolkit/async/launch.h>

namespace oz {
namespace {

// Awaits `task` and reports its failure under `text` instead of passing it on.
template<typename T>
QCoro::Task<> reportingFailure(QCoro::Task<T> task, QString text)
{
    try {
        co_await std::move(task);
    } catch (...) {
        // The exception ends here, so awaiting a wrapped load doesn't throw.
        AppLogger::report(text, std::current_exception());
    }
}

QCoro::Task<> membersLoad(MemberNotifier &members)
{
    (void)co_await members.members();
}

} // namespace

QCoro::Task<> loadWorkspaceLists(tk::Ref ref)
{
    // Catches what the wrapped loads can't, such as a provider that throws while it is built.
    try {
        (void)ref.read(messageNotifierProvider);
        // Both start at once; each reports its own failure.
        auto projects = reportingFailure(ref.notifier(projectNotifierProvider).load(), QStringLiteral("Failed to load projects"));
        auto members = reportingFailure(membersLoad(ref.notifier(memberNotifierProvider)), QStringLiteral("Failed to load members"));
        // Both tasks are already running, so the wait lasts as long as the slower one, not the two
        // together.
        co_await std::move(projects);
        co_await std::move(members);
        MaterialNotifier &materials = ref.notifier(materialNotifierProvider);
        tk::launch(&materials, reportingFailure(materials.fetchMaterials(), QStringLiteral("Failed to fetch materials")));
        tk::launch(&materials, reportingFailure(materials.fetchTransactions(), QStringLiteral("Failed to fetch transactions")));
    } catch (...) {
        AppLogger::report(QStringLiteral("Unexpected init failure"), std::current_exception());
    }
}

} // namespace oz
