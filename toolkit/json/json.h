#pragma once
// The JSON value that crosses method channels and the wire: keys keep the order they were
// written in, and integers stay apart from reals.
#include <nlohmann/json.hpp>

namespace tk {
using Json = nlohmann::ordered_json;
} // namespace tk
