#pragma once
// A minimal task row for the lane and cache state tests.
#include "states/task_state.h"

namespace oz::test {

inline TaskRow sampleTaskRow(int id, const char *status = "pending")
{
    return makeTaskRow(Task::fromJson(tk::Json{{"id", id}, {"name", "T"}, {"description", ""}, {"workActivityLogs", tk::Json::array()},
                                               {"status", status}, {"assignees", tk::Json::array()}, {"project", {{"id", "p1"}}},
                                               {"createdAt", "2024-03-05T10:00:00Z"}, {"printSpecs", tk::Json::array()}}));
}

} // namespace oz::test
