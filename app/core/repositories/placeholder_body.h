#pragma once
// {"placeholder": null}: the body the server expects of requests that carry nothing (claiming a
// domain, accepting an invitation). Built outside the co_await expression, where g++ 12 cannot
// take a braced JSON initializer.
#include <toolkit/json/json.h>

namespace oz {

[[nodiscard]] inline tk::Json placeholderBody()
{
    tk::Json body = tk::Json::object();
    body["placeholder"] = nullptr;
    return body;
}

} // namespace oz
