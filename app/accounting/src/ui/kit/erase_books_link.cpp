/*
 * Takes the erase from the click to the closing toast. The link passes erase() to its base as the
 * action, which reads the company name, waits for the dialog's typed text and hands that text on
 * to eraseBooks. The text returned by the erase is where the copy was saved, and without it no
 * success is shown.
 */
#include "accounting/src/ui/kit/erase_books_link.h"

#include "accounting/src/intents/backup_intents.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/erase_dialog.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>

namespace oz::accounting {
namespace {

constexpr int kEraseLinkGapBelow = 8;

} // namespace

EraseBooksLink::EraseBooksLink(tk::Ref ref, QWidget *parent)
    : AcActionLink(QStringLiteral("Erase all accounting data…"), [this] { return erase(); }, kEraseLinkGapBelow, parent),
      m_ref(std::move(ref))
{
    setObjectName(QStringLiteral("eraseBooksLink"));
}

QCoro::Task<> EraseBooksLink::erase()
{
    // Settings without a value give an empty name, and the dialog then asks for the word ERASE
    // instead.
    const tk::AsyncValue<BookSettings> settings = m_ref.read(settingsProvider);
    QString companyName = settings.value() ? settings.value()->companyName.trimmed() : QString();
    auto asking = showEraseDialog(this, std::move(companyName));
    const std::optional<QString> typed = co_await tk::guarded(this, std::move(asking));
    if (!typed)
        co_return;
    // Set only after the answer, so a cancelled dialog never marks the link busy.
    setBusy(true);
    auto erasing = runGuarded(this, eraseBooks(m_ref, *typed));
    const std::optional<QString> copy = co_await tk::guarded(this, std::move(erasing));
    setBusy(false);
    if (copy)
        showAcToast(this, QStringLiteral("All accounting data erased. A copy of the books as they were is saved at ") + *copy);
}

} // namespace oz::accounting
