// Pushes 20,000 "task:changed" events from the real socket.io peer through SocketIoClient to a
// listener, and prints the rate and the latency from the peer's emit to the listener.
#include "tests/support/socket_io_peer.h"
#include "toolkit/socketio/socket_io_client.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kEvents = 20000;

qint64 nowMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

double percentile(std::vector<qint64> values, double fraction)
{
    if (values.empty())
        return 0;
    const auto at = values.begin() + std::ptrdiff_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return double(*at) / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    oz::test::SocketIoPeer peer;
    if (!peer.start()) {
        std::fprintf(stderr, "peer: %s\n", qPrintable(peer.error()));
        return 1;
    }
    tk::SocketIoClient client(peer.url("/tasks"), {.auth = tk::Json{{"token", "valid-token"}}});
    bool connected = false;
    client.on("connect", [&](const tk::Json &, const tk::SocketIoClient::Acknowledge &) { connected = true; });
    std::vector<qint64> latencies;
    latencies.reserve(kEvents);
    qint64 firstSent = 0;
    qint64 lastReceived = 0;
    client.on("task:changed", [&](const tk::Json &arguments, const tk::SocketIoClient::Acknowledge &) {
        const qint64 sent = arguments.at(0).at("sentAtMicros").get<qint64>();
        lastReceived = nowMicros();
        if (latencies.empty())
            firstSent = sent;
        latencies.push_back(lastReceived - sent);
    });
    client.connect();
    if (!QTest::qWaitFor([&] { return connected; }, 10000)) {
        std::fprintf(stderr, "the client did not connect\n");
        return 1;
    }

    peer.run({{"cmd", "burst"}, {"nsp", "/tasks"}, {"event", "task:changed"}, {"count", kEvents}});
    if (!QTest::qWaitFor([&] { return latencies.size() == std::size_t(kEvents); }, 60000)) {
        std::fprintf(stderr, "only %zu of %d events arrived\n", latencies.size(), kEvents);
        return 1;
    }
    const double seconds = double(lastReceived - firstSent) / 1e6;
    std::printf("events delivered:      %d\n", kEvents);
    std::printf("elapsed:               %.3f s\n", seconds);
    std::printf("events per second:     %.0f\n", double(kEvents) / seconds);
    std::printf("median latency:        %.2f ms\n", percentile(latencies, 0.5));
    std::printf("95th percentile:       %.2f ms\n", percentile(latencies, 0.95));
    client.disconnect();
    return 0;
}
