// Pushes 20,000 "task:changed" events from the real socket.io peer through SocketIoClient to a
// listener, and prints the rate and the latency from the peer's emit to the listener. Then how
// long the GUI thread is held while the task and message clients open their sockets, beside two
// bare QWebSockets made and opened on the loop as Qt does by itself: each measured in a fresh
// process of this program (Qt loads its TLS backend once per process), in turns.
#include "core/api/websocket_clients/message_web_socket_client.h"
#include "core/api/websocket_clients/task_web_socket_client.h"
#include "tests/support/socket_io_peer.h"
#include "tests/support/wait_for.h"
#include "toolkit/socketio/socket_io_client.h"

#include "bench/longest_gui_block.h"
#include "bench/loop_wait.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWebSocket>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kEvents = 20000;
// Odd, so the median is a run that was really measured.
constexpr int kOpenRuns = 5;
// The program starts itself with one of these two arguments; main looks for them first and then
// measures one opening instead of the whole benchmark.
const QString kOpenClients = QStringLiteral("--open-clients");
const QString kOpenWebSockets = QStringLiteral("--open-websockets");

// Wall-clock time since the epoch, because it is compared with the stamp the peer put in the
// event; a steady clock has no epoch to share with it.
qint64 nowMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Takes a copy, since nth_element reorders it. The index is rounded down: for 20,000 values and
// 0.95 it is 18,999. Microseconds go in and milliseconds come out; no values give 0.
double percentile(std::vector<qint64> values, double fraction)
{
    if (values.empty())
        return 0;
    const auto at = values.begin() + std::ptrdiff_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return double(*at) / 1000.0;
}

// Returns the exit code: 0, or 1 when the client does not connect or events are missing at the
// time limit, in which case no figures are printed.
int measureEvents(oz::test::SocketIoPeer &peer)
{
    tk::SocketIoClient client(peer.url("/tasks"), {.auth = tk::Json{{"token", "valid-token"}}});
    LoopWait wait;
    bool connected = false;
    // Both listeners are in place before connect(), so neither the connection nor an event can
    // come before its handler.
    client.on("connect", [&](const tk::Json &, const tk::SocketIoClient::Acknowledge &) {
        connected = true;
        wait.check();
    });
    std::vector<qint64> latencies;
    latencies.reserve(kEvents);
    qint64 firstSent = 0;
    qint64 lastReceived = 0;
    client.on("task:changed", [&](const tk::Json &arguments, const tk::SocketIoClient::Acknowledge &) {
        const qint64 sent = arguments.at(0).at("sentAtMicros").get<qint64>();
        lastReceived = nowMicros();
        // The clock for the rate starts at the peer's emit of the first event to arrive and stops
        // at the last arrival, so connecting is not part of it.
        if (latencies.empty())
            firstSent = sent;
        latencies.push_back(lastReceived - sent);
        wait.check();
    });
    client.connect();
    if (!wait.until([&] { return connected; }, std::chrono::seconds(10))) {
        std::fprintf(stderr, "the client did not connect\n");
        return 1;
    }

    // Asked for only once the client is connected, so the burst has a listener from its first
    // event.
    peer.post({{"cmd", "burst"}, {"nsp", "/tasks"}, {"event", "task:changed"}, {"count", kEvents}});
    if (!wait.until([&] { return latencies.size() == std::size_t(kEvents); }, std::chrono::seconds(60))) {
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

QCoro::Task<QString> peerToken()
{
    co_return QStringLiteral("valid-token");
}

// In a fresh process: the longest the GUI thread was held while two sockets were made and
// opened, until the peer accepted both, printed in milliseconds.
int printOpeningBlock(bool clients)
{
    oz::test::SocketIoPeer peer;
    if (!peer.start()) {
        std::fprintf(stderr, "peer: %s\n", qPrintable(peer.error()));
        return 1;
    }
    // Declared outside the measured function, so closing the sockets is not counted, and after the
    // peer, so they are gone before it is.
    std::vector<std::unique_ptr<QObject>> sockets;
    int handshakes = 0;
    bool accepted = false;
    const qint64 longest = longestGuiBlockNs([&] {
        if (clients) {
            auto tasks = std::make_unique<oz::TaskWebSocketClient>(peer.url().toString(), &peerToken);
            auto messages = std::make_unique<oz::MessageWebSocketClient>(peer.url().toString(), &peerToken);
            // The two connects are waited for one after the other, on the GUI thread's own event
            // loop.
            oz::test::waitForTask(tasks->connect());
            oz::test::waitForTask(messages->connect());
            sockets.push_back(std::move(tasks));
            sockets.push_back(std::move(messages));
            // Waits for the peer's record of each namespace, so a socket that opened without
            // joining its namespace does not count. If the first never comes, the second is not
            // waited for.
            accepted = peer.waitFor(oz::test::SocketIoPeer::recordOf("connection", {{"nsp", "/tasks"}}))
                       && peer.waitFor(oz::test::SocketIoPeer::recordOf("connection", {{"nsp", "/messages"}}));
            return;
        }
        LoopWait wait;
        for (int i = 0; i < 2; ++i) {
            auto socket = std::make_unique<QWebSocket>();
            // An Engine.IO server greets a new WebSocket with an open packet sent as text, so the
            // first message on each socket shows that its handshake is done.
            QObject::connect(socket.get(), &QWebSocket::textMessageReceived, [&] {
                ++handshakes;
                wait.check();
            });
            // EIO=4 names the protocol revision, and transport=websocket goes straight to the
            // WebSocket without the usual polling first.
            socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/socket.io/?EIO=4&transport=websocket").arg(peer.port())));
            sockets.push_back(std::move(socket));
        }
        accepted = wait.until([&] { return handshakes >= 2; }, std::chrono::seconds(10));
    });
    if (!accepted) {
        std::fprintf(stderr, "the sockets did not open; the peer saw:\n");
        for (const tk::Json &record : peer.records())
            std::fprintf(stderr, "  %s\n", record.dump().c_str());
        return 1;
    }
    // The number stands alone on standard output because the parent process reads all of that
    // output as one value; anything else printed there would make the run fail.
    std::printf("%.3f\n", double(longest) / 1e6);
    return 0;
}

// The median over fresh processes of printOpeningBlock, or a negative value when one failed.
double openingBlockMs(const QString &program, const QString &mode, std::vector<double> &runs)
{
    QProcess child;
    // The child's errors appear on this program's own error stream, while its standard output
    // stays apart to be read below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {mode});
    // A child that could not be started, is still running after a minute or returned an error code
    // gives no value.
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    bool read = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&read);
    if (!read)
        return -1;
    // Adds this one run to the caller's list and returns it as well; the median is taken in
    // compareOpening once all runs are in.
    runs.push_back(ms);
    return ms;
}

// Sorts its own copy and takes the element at size / 2: the third of five, the upper middle of an
// even count, 0 for none.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

int compareOpening(const QString &program)
{
    std::vector<double> clients;
    std::vector<double> webSockets;
    // The two kinds alternate, so a slow spell of the machine falls on both. One failed run ends
    // the comparison, so a printed median stands for the full number of runs.
    for (int run = 0; run < kOpenRuns; ++run) {
        if (openingBlockMs(program, kOpenClients, clients) < 0 || openingBlockMs(program, kOpenWebSockets, webSockets) < 0) {
            std::fprintf(stderr, "a run of the opening measurement failed\n");
            return 1;
        }
    }
    std::printf("opening two sockets, longest GUI block (median of %d fresh processes, in turns):\n", kOpenRuns);
    std::printf("  task and message clients:  %.2f ms\n", median(clients));
    std::printf("  two bare QWebSockets:      %.2f ms\n", median(webSockets));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // A child process ends here, before the event measurement; printOpeningBlock starts a peer of
    // its own.
    if (arguments.contains(kOpenClients) || arguments.contains(kOpenWebSockets))
        return printOpeningBlock(arguments.contains(kOpenClients));
    oz::test::SocketIoPeer peer;
    if (!peer.start()) {
        std::fprintf(stderr, "peer: %s\n", qPrintable(peer.error()));
        return 1;
    }
    // A failed event measurement ends the program with its code, and the openings are not
    // compared.
    if (const int failed = measureEvents(peer))
        return failed;
    // The path of this very executable, so the children run the same build; it needs the
    // application object made above.
    return compareOpening(QCoreApplication::applicationFilePath());
}
