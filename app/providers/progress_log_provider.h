#pragma once
// The progress-log providers of one sign-in session: the shared ProgressLogRepo, the timeline
// holder, the held logs of a project and one timeline load per key record.
#include "core/models/progress_log.h"
#include "core/repositories/progress_log_repo.h"
#include "notifiers/progress_log_notifier.h"
#include "states/progress_logs_by_provider_args.h"
#include "states/progress_logs_response.h"

#include <toolkit/state/family.h>
#include <toolkit/state/future_provider.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <QString>

#include <memory>
#include <vector>

namespace oz {

extern const tk::Provider<std::shared_ptr<const ProgressLogRepo>> progressLogRepoProvider;
extern const tk::NotifierProvider<ProgressLogNotifier> progressLogNotifierProvider;

// The held logs whose project has that id, in list order; follows the holder's list.
extern const tk::Family<QString, tk::Provider<std::vector<ProgressLog>>> progressLogsByProjectProviderSimple;

// The project's timeline as ProgressLogNotifier::getLogsByProject answers it; fails while the
// project is not held. The server's last change time is written into the held project, so
// that the next load fetches the timeline only when it changed again.
extern const tk::Family<ProgressLogsByProviderArgs, tk::FutureProvider<ProgressLogsResponse>> progressLogsByProjectProvider;

} // namespace oz
