/*
 * Runs the clearing from a tap: the question dialog comes first, its choices go to clearContacts,
 * and the outcome is told in a toast. An empty answer at either await ends the run without a
 * toast.
 */
#include "accounting/src/ui/kit/clear_contacts_link.h"

#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/clear_contacts_dialog.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>

namespace oz::accounting {

// The deleted count is written even at 0: with 3 archived and none kept the text starts "0 deleted
// · 3 archived".
QString contactsClearedText(const ContactClearResult &result, const QString &safetyCopy)
{
    QString text = QString::number(result.deleted) + QStringLiteral(" deleted");
    if (result.archived > 0)
        text += QStringLiteral(" · ") + QString::number(result.archived) + QStringLiteral(" archived");
    if (result.kept > 0)
        text += QStringLiteral(" · ") + QString::number(result.kept) + QStringLiteral(" kept");
    return text + QStringLiteral(". A backup from before is saved at ") + safetyCopy;
}

ClearContactsLink::ClearContactsLink(tk::Ref ref, QWidget *parent)
    : AcActionLink(QStringLiteral("Clear customers and suppliers…"), [this] { return clear(); }, 0, parent), m_ref(std::move(ref))
{
    setObjectName(QStringLiteral("clearContactsLink"));
}

QCoro::Task<> ClearContactsLink::clear()
{
    auto asking = showClearContactsDialog(this);
    const std::optional<ContactClearChoices> choices = co_await tk::guarded(this, std::move(asking));
    if (!choices)
        co_return;
    // Busy covers only the clearing, not the question, and is lifted before the result is looked
    // at, so an empty result leaves the link usable.
    setBusy(true);
    auto clearing = runGuarded(this, clearContacts(m_ref, *choices));
    const std::optional<ClearedContacts> cleared = co_await tk::guarded(this, std::move(clearing));
    setBusy(false);
    if (cleared)
        showAcToast(this, contactsClearedText(cleared->result, cleared->safetyCopy));
}

} // namespace oz::accounting
