#include "accounting/src/ui/kit/clear_contacts_link.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/clear_contacts_dialog.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>

namespace oz::accounting {
namespace {

QCoro::Task<> clearChosenContacts(std::shared_ptr<Books> books, ContactClearChoices choices,
                                std::shared_ptr<std::optional<ClearedContacts>> cleared)
{
    auto clearing = clearContactsAfterSafetyCopy(std::move(books), choices.inBooks, choices.onProjects);
    ClearedContacts done = co_await clearing;
    *cleared = std::move(done);
}

} // namespace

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
    setBusy(true);
    auto cleared = std::make_shared<std::optional<ClearedContacts>>();
    auto clearing = runGuarded(this, clearChosenContacts(m_ref.read(booksProvider), *choices, cleared));
    const bool done = co_await tk::guarded(this, std::move(clearing));
    setBusy(false);
    if (done && *cleared)
        showAcToast(this, contactsClearedText((*cleared)->result, (*cleared)->safetyCopy));
}

} // namespace oz::accounting
