#pragma once
// The one guarded call of a page: awaits an action the user started and hands its failure,
// whatever it is, to `failed` (the page's toast or error line), never dropping it; without a
// handler the failure goes to tk::reportUnhandled. tk::ContextDestroyed passes on untouched:
// the coroutine's object went, and tk::launch ends such a task quietly. The answer is true, or
// the action's result, once the action completed; false, or none, once it failed. `failed` runs
// before the answer is given, so it may touch what the caller's guard keeps alive.
//
//   const tk::ErrorHandler onFailure = [this](std::exception_ptr) { showFailure(); };
//   const bool deleted = co_await tk::guardedCall(tk::guarded(this, m_onConfirm()), onFailure);
//   if (!deleted)
//       co_return;
//
// A holder that puts the failure into its state and still fails its intent passes
// AfterFailure::rethrow: `failed` runs, then the failure goes on to the caller.
//
//   const tk::ErrorHandler intoPhase = [this](std::exception_ptr error) { setPhase(LoadPhase::failed(tk::describeError(error))); };
//   auto fetch = tk::guarded(this, m_repo->fetchAll());
//   std::vector<Row> rows = *co_await tk::guardedCall(std::move(fetch), intoPhase, tk::AfterFailure::rethrow);
//
// The handler is a local made before the await: GCC 12 destroys a temporary of a co_await
// expression twice, and a lambda that captures a QString would free it.
#include "toolkit/async/context_destroyed.h"
#include "toolkit/async/launch.h"
#include "toolkit/async/unhandled_error.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace tk {

template<typename T>
using GuardedAnswer = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

enum class AfterFailure { answerNone, rethrow };

template<typename T>
[[nodiscard]] QCoro::Task<GuardedAnswer<T>> guardedCall(QCoro::Task<T> action, ErrorHandler failed,
                                                        AfterFailure after = AfterFailure::answerNone)
{
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(action);
            co_return true;
        } else {
            co_return co_await std::move(action);
        }
    } catch (const ContextDestroyed &) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failed)
        failed(failure);
    else if (after == AfterFailure::answerNone)
        reportUnhandled(failure, QStringLiteral("guarded call without a failure handler"));
    if (after == AfterFailure::rethrow)
        std::rethrow_exception(failure);
    co_return GuardedAnswer<T>{};
}

} // namespace tk
