#pragma once
// The company the directory clients' tests push and decode.
#include <toolkit/json/json.h>

namespace oz::test {

inline const tk::Json kAcmeCompanyJson =
    tk::Json::parse(R"({"id":"c1","name":"Acme Signs","description":"","createdAt":"2024-01-02T03:04:05Z"})");

} // namespace oz::test
