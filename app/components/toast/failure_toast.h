#pragma once
// The failure handler a page hands tk::guardedCall for an action the user started: an error
// toast titled `title` with the failure's text under it, or the text alone without a title.
//
//   const tk::ErrorHandler failed = failureToast(QStringLiteral("Couldn’t move the task"));
//   auto moving = tk::guarded(this, TaskCacheProvider::setTaskState(m_ref, taskId, target));
//   if (!co_await tk::guardedCall(std::move(moving), failed))
//       co_return;
#include <toolkit/async/launch.h>

#include <QString>

#include <optional>

namespace oz {

[[nodiscard]] tk::ErrorHandler failureToast(std::optional<QString> title = std::nullopt);

} // namespace oz
