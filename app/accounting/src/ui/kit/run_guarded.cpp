#include "accounting/src/ui/kit/run_guarded.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_toast.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/unhandled_error.h>

#include <QPointer>
#include <QWidget>

namespace oz::accounting {

QCoro::Task<bool> runGuarded(QWidget *context, QCoro::Task<> action, std::optional<QString> success)
{
    const QPointer<QWidget> alive(context);
    std::optional<QString> failure;
    try {
        co_await std::move(action);
    } catch (const AccountingException &refused) {
        failure = refused.message();
    } catch (const tk::ContextDestroyed &) {
        co_return false; // the view that ran it went; there is nobody to tell
    } catch (...) {
        failure = QStringLiteral("Something went wrong: ") + tk::describeError(std::current_exception());
    }
    if (failure) {
        if (alive)
            showAcToast(alive, *failure, true);
        co_return false;
    }
    if (success && alive)
        showAcToast(alive, *success);
    co_return true;
}

QCoro::Task<bool> runGuardedBusy(QWidget *context, AcButton *button, QCoro::Task<> action, std::optional<QString> success)
{
    button->setBusy(true);
    QCoro::Task<bool> run = runGuarded(context, std::move(action), std::move(success));
    const bool done = co_await tk::guarded(context, std::move(run));
    button->setBusy(false);
    co_return done;
}

} // namespace oz::accounting
