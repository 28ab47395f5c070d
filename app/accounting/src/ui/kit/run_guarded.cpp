/*
 * Turns a failure into the text and the toasts of runGuarded, holding the context weakly because
 * the outcome may come after the page has closed.
 */
#include "accounting/src/ui/kit/run_guarded.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/ui/kit/ac_toast.h"

#include <toolkit/async/unhandled_error.h>

namespace oz::accounting {

QString acFailureText(std::exception_ptr error)
{
    // An exception_ptr shows its type only by being thrown again. `error` must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const AccountingException &refused) {
        return refused.message();
    } catch (...) {
        return QStringLiteral("Something went wrong: ") + tk::describeError(error);
    }
}

tk::ErrorHandler acFailureToast(QWidget *context)
{
    return [alive = QPointer<QWidget>(context)](std::exception_ptr error) {
        if (alive)
            showAcToast(alive, acFailureText(error), true);
    };
}

void showAcSuccess(const QPointer<QWidget> &context, const std::optional<QString> &success)
{
    if (success && context)
        showAcToast(context, *success);
}

} // namespace oz::accounting
