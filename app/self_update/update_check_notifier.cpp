/*
 * Keeps one check running at a time and carries its finding from the check to the page that shows
 * it. A finding moves from prompt to shown, and check compares new findings with shown so as not
 * to raise the same one twice in a row.
 */
#include "self_update/update_check_notifier.h"

#include <toolkit/async/guarded.h>

#include <memory>
#include <utility>

namespace oz {

const tk::NotifierProvider<UpdateCheckNotifier> updateCheckProvider{
    [](tk::Ref) { return std::make_unique<UpdateCheckNotifier>(); }, {.name = "updateCheckProvider"}};

UpdateCheckNotifier::UpdateCheckNotifier(UpdateCheckOptions options)
    : StateNotifier(UpdateCheckState{}), m_options(std::move(options))
{
}

QCoro::Task<> UpdateCheckNotifier::check()
{
    if (state().checking)
        co_return;
    UpdateCheckState next = state();
    next.checking = true;
    setState(next);
    QCoro::Task<std::optional<UpdatePrompt>> checking = UpdateCheck::checkForUpdate(m_options);
    std::optional<UpdatePrompt> found = co_await tk::guarded(this, std::move(checking));
    // Read afresh after the wait, since promptShown may have changed the state meanwhile; the copy
    // made before would undo that.
    next = state();
    next.checking = false;
    // A check that found nothing keeps what an earlier one found and no page has shown yet.
    if (found && found != next.shown)
        next.prompt = std::move(found);
    setState(std::move(next));
}

void UpdateCheckNotifier::promptShown()
{
    UpdateCheckState next = state();
    // Call this only while a prompt is held: with none, shown is emptied too and the same finding
    // could come up again.
    next.shown = std::exchange(next.prompt, std::nullopt);
    setState(std::move(next));
}

} // namespace oz
