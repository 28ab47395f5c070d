/*
 * Builds a handler that reports an exception as an error toast; it owns its copy of the title, so
 * it can run later.
 */
#include "components/toast/failure_toast.h"

#include "components/toast/app_toast.h"

#include <toolkit/async/unhandled_error.h>

namespace oz {

tk::ErrorHandler failureToast(std::optional<QString> title)
{
    return [title = std::move(title)](std::exception_ptr error) {
        if (title)
            AppToast::error(*title, {tk::describeError(error)});
        else
            AppToast::error(tk::describeError(error));
    };
}

} // namespace oz
