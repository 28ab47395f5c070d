#pragma once
// The REST requests of a project's progress logs (its timeline): adding one, the whole
// timeline and the time it last changed on the server. Holds no state; every failure is a bare
// std::runtime_error text. The timeline holder shares the instance of progressLogRepoProvider.
#include "core/models/progress_log.h"
#include "core/wire/date_time.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace oz {

class ProgressLogRepo final
{
public:
    // The timeline already holds the log's status: the server adds nothing.
    static constexpr int kStatusAlreadyLogged = 209;
    static inline const char *kLastModifiedFailed =
        "Failed to get progress logs last modified from project possibly because the project was not found";

    // POST "/projects/<id>/progressLogs": 201 (added) or kStatusAlreadyLogged, returned.
    [[nodiscard]] QCoro::Task<int> createProgressLog(QString projectId, ProgressLog log) const;
    // GET "/projects/<id>/progressLogs": the whole timeline in the server's order.
    [[nodiscard]] QCoro::Task<std::vector<ProgressLog>> getProgressLogByProject(QString projectId) const;
    // GET "/projects/<id>/progressLogs/last-modified": none when the timeline never changed.
    [[nodiscard]] QCoro::Task<std::optional<DateTime>> getProjectProgressLogLastModified(QString projectId) const;
};

} // namespace oz
