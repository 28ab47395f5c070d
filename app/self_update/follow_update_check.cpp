#include "self_update/follow_update_check.h"

#include "core/services/app_session.h"
#include "self_update/update_check_notifier.h"

#include <toolkit/async/launch.h>

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace oz {
namespace {

// On the next turn, outside the holder's publishing; a page no longer shown leaves the prompt
// to the page that replaced it.
void showWhenShown(tk::Ref ref, QPointer<QWidget> page)
{
    QTimer::singleShot(0, page, [ref = std::move(ref), page] {
        const std::optional<UpdatePrompt> prompt = ref.read(updateCheckProvider).prompt;
        if (!page || !page->isVisible() || !prompt)
            return;
        ref.notifier(updateCheckProvider).promptShown();
        UpdateCheck::show(page, *prompt);
    });
}

} // namespace

void followUpdateCheck(const tk::Ref &ref, QWidget *page)
{
    ref.listen(
        updateCheckProvider, page,
        [ref, page = QPointer<QWidget>(page)](const UpdateCheckState &, const UpdateCheckState &next) {
            if (next.prompt)
                showWhenShown(ref, page);
        },
        {.fireImmediately = true});
    // Signing out is no reason to read the feed again: the sign-in screens that a sign-out
    // brings back, in the old session and the new, leave it alone.
    if (AppSession::isSigningOut())
        return;
    // Not waited for: the check reports only on the console unless it has something to offer.
    tk::launch(page, ref.notifier(updateCheckProvider).check());
}

} // namespace oz
