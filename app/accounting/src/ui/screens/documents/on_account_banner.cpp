/*
 * Offers to settle an open document with money its contact has on account. onAccountBanner reads
 * the payments once, keeps those that fit the document and builds the banner around copies of
 * them. Pressing its button launches allocateFromBanner, which settles on one payment and opens
 * the allocate dialog for it.
 */
#include "accounting/src/ui/screens/documents/on_account_banner.h"
#include "accounting/src/ui/screens/documents/allocate_dialog.h"
#include "accounting/src/ui/screens/documents/on_account_rules.h"
#include "accounting/src/ui/screens/documents/pick_payment.h"

#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/state/async_value.h>

#include <QPointer>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// The banner is rebuilt with its page, so the choice is awaited on the holder the page keeps.
QCoro::Task<> allocateFromBanner(QPointer<QWidget> holder, std::vector<OnAccountPayment> payments, Money money, QString documentId)
{
    // The payments, money and id are parameters taken by value, so the coroutine owns them while
    // it waits for a choice, even if the button that launched it is gone.
    std::optional<OnAccountPayment> payment;
    // One payment needs no question. An empty list does not get here, because onAccountBanner
    // builds no banner for it.
    if (payments.size() == 1)
        payment = payments.front();
    else
        payment = co_await tk::guarded(holder.data(), pickPayment(holder, payments, money));
    // The choice may be empty after a cancel, and the holder may have been deleted during the
    // wait, so both are checked before the next dialog opens.
    if (payment && holder)
        showAllocatePayment(holder, *payment, documentId);
}

} // namespace

QWidget *onAccountBanner(tk::Ref ref, const TradeDocument &document)
{
    const tk::AsyncValue<std::vector<OnAccountPayment>> onAccount = ref.read(onAccountProvider);
    // An error hides the banner even when an earlier value is still held, so no offer is made on
    // figures that may be out of date.
    if (!onAccount.value() || onAccount.hasError())
        return nullptr;
    std::vector<OnAccountPayment> payments = settlingPayments(document, *onAccount.value());
    if (payments.empty())
        return nullptr;
    // Stays empty when the contacts are not loaded or hold no match; the text then says "This
    // contact".
    std::optional<QString> name;
    if (const auto *contacts = ref.read(contactsProvider).value())
        for (const Contact &contact : *contacts)
            if (contact.id == document.contactId)
                name = contact.name;
    const Money money = ref.read(moneyProvider);
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("onAccountBanner"));
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 12);
    auto *allocate = acButton(QStringLiteral("Allocate"), ButtonRole::primary);
    allocate->setObjectName(QStringLiteral("onAccountAllocate"));
    allocate->setKitIcon(acKitIcon(AcIcon::swap));
    allocate->setButtonSize(ButtonSize::small);
    allocate->setOnPressed([holder, payments, money, id = document.id] {
        // Looked up at the press, not when built, since the holder has no parent until the page
        // takes it in. The parent outlasts a rebuild of the banner; without one the holder itself
        // must do.
        QWidget *keeper = holder->parentWidget() ? holder->parentWidget() : holder;
        tk::launch(keeper, allocateFromBanner(keeper, payments, money, id));
    });
    column->addWidget(new AcBanner(settlingBannerText(document, payments, name, money), AcTone::info, allocate));
    return holder;
}

} // namespace oz::accounting
