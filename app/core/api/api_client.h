#pragma once
// Holds the process's one production REST client, made on first use with the base URL from
// the ".env" key "API_URL" and kept for the process; signing out does not replace it.
#include "core/api/local_http.h"

namespace oz {

class ApiClient final
{
public:
    // Throws std::runtime_error while "API_URL" is missing, so that every request fails until
    // the environment file is fixed.
    [[nodiscard]] static LocalHttp &http();

    // Forgets the client, so that the next use makes one from the current "API_URL". Tests
    // point the client at a server of their own with it.
    static void reset();

private:
    [[nodiscard]] static QString liveServerUrl();
};

} // namespace oz
