#pragma once
// The task the change-event tests push and decode.
#include <toolkit/json/json.h>

namespace oz::test {

inline const tk::Json kBannerTaskJson = tk::Json::parse(R"({"id":7,"name":"Banner","description":"","workActivityLogs":[],
  "status":"printing","assignees":[],"project":{"id":"p1"},"createdAt":"2024-03-05T10:00:00Z","printSpecs":[]})");

} // namespace oz::test
