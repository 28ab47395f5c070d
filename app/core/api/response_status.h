#pragma once
// The rule of the second HTTP client's repositories: a reply outside 200 to 299 is a failure,
// "Request failed with status code <status>", before its body is read.
#include "core/api/http_response.h"

#include <stdexcept>
#include <string>

namespace oz {

class BadResponseError final : public std::runtime_error
{
public:
    explicit BadResponseError(HttpResponse response)
        : std::runtime_error("Request failed with status code " + std::to_string(response.statusCode)),
          m_response(std::move(response))
    {
    }
    [[nodiscard]] const HttpResponse &response() const { return m_response; }

private:
    HttpResponse m_response;
};

inline const HttpResponse &requireSuccessStatus(const HttpResponse &response)
{
    if (response.statusCode < 200 || response.statusCode > 299)
        throw BadResponseError(response);
    return response;
}

} // namespace oz
