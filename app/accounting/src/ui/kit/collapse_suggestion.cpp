/*
 * Raises and lowers one shared flag, collapseHintProvider, with a process-wide dismissal that
 * stops it from being raised again.
 */
#include "accounting/src/ui/kit/collapse_suggestion.h"

#include "accounting/src/providers/shell_providers.h"

#include <QTimer>

namespace oz::accounting {
namespace {

bool g_hintDismissed = false;

} // namespace

void suggestCollapsingSidebar(const tk::Ref &ref)
{
    if (g_hintDismissed || ref.read(navCollapsedProvider))
        return;
    ref.notifier(collapseHintProvider).set(true);
}

void withdrawCollapseSuggestion(const tk::Ref &ref)
{
    if (!ref.isAlive())
        return;
    // The ref can die between this call and the next turn, so it is checked again inside the
    // timer.
    QTimer::singleShot(0, ref.context(), [ref] {
        if (ref.isAlive())
            ref.notifier(collapseHintProvider).set(false);
    });
}

void dismissCollapseHint()
{
    g_hintDismissed = true;
}

} // namespace oz::accounting
