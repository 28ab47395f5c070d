/*
 * Checks how one URL is split in two: its path becomes the Socket.IO namespace, while its host,
 * port and query go into the WebSocket URL, whose path is passed separately. Each row feeds the
 * same URL to both functions.
 */
#include "toolkit/socketio/socket_io_url.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tk {
namespace {

struct UrlCase {
    const char *name;
    QString given;
    QString nsp;
    QString engine;
};

class SocketIoUrlSplit : public testing::TestWithParam<UrlCase> {};

TEST_P(SocketIoUrlSplit, GivesNamespaceAndEngineUrl)
{
    const QUrl url(GetParam().given);
    EXPECT_EQ(socketIoNamespace(url), GetParam().nsp);
    EXPECT_EQ(engineIoUrl(url, "/socket.io/").toString(), GetParam().engine);
}

// The engine's own parameters come after those given, so lang=en stays in front, and the query is
// no part of the namespace. A URL without a path means the main namespace, "/".
INSTANTIATE_TEST_SUITE_P(
    SocketIoUrl, SocketIoUrlSplit,
    testing::Values(
        UrlCase{"http_namespace", "http://api.example.com:3000/tasks", "/tasks",
                "ws://api.example.com:3000/socket.io/?EIO=4&transport=websocket"},
        UrlCase{"https_becomes_wss", "https://api.example.com/companies", "/companies",
                "wss://api.example.com/socket.io/?EIO=4&transport=websocket"},
        UrlCase{"no_path_is_main_namespace", "http://127.0.0.1:8080", "/",
                "ws://127.0.0.1:8080/socket.io/?EIO=4&transport=websocket"},
        UrlCase{"ws_kept", "ws://127.0.0.1:8080/members", "/members",
                "ws://127.0.0.1:8080/socket.io/?EIO=4&transport=websocket"},
        UrlCase{"query_kept", "http://host/messages?lang=en", "/messages",
                "ws://host/socket.io/?lang=en&EIO=4&transport=websocket"},
        UrlCase{"nested_path", "http://host/api/v1/tasks", "/api/v1/tasks",
                "ws://host/socket.io/?EIO=4&transport=websocket"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SocketIoUrl, RejectsOtherSchemes)
{
    // Only the http and ws families have a WebSocket counterpart; another scheme throws instead of
    // being passed on.
    EXPECT_THROW((void)engineIoUrl(QUrl("ftp://host/tasks"), "/socket.io/"), std::invalid_argument);
}

} // namespace
} // namespace tk
