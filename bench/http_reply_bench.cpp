// How long the GUI thread is held while HttpTransport receives one reply of 1 to 64 MB from a
// loopback server answering from a thread of its own, beside the same reply fetched with a bare
// QNetworkAccessManager on the GUI thread and read whole at its end with QNetworkReply::readAll
// (the copy counted in the block), the two in turns in each iteration. The aim: no block over
// 8 ms by a reply of any size up to the transport's 64 MB.
#include "core/api/http_transport.h"

#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include "bench/longest_gui_block.h"
#include "bench/loop_wait.h"

#include <toolkit/async/process_setup.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

// The loopback server, answering GET "/body/<megabytes>" from its own thread.
struct ReplyServer {
    ReplyServer()
    {
        server.setFallback([](const oz::test::RecordedRequest &request) {
            const qint64 size = request.path.section(QLatin1Char('/'), 2, 2).toLongLong() * kMegabyte;
            // Within the transport's cap: a reply of exactly 64 MB is still taken.
            return oz::test::ScriptedReply::json(200, QByteArray(qsizetype(std::min(size, oz::HttpTransport::kMaxReplyBytes)), 'x'));
        });
        thread.start();
        server.moveToThread(&thread);
    }
    ~ReplyServer()
    {
        QMetaObject::invokeMethod(&server, [this] { server.moveToThread(QCoreApplication::instance()->thread()); },
                                  Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    [[nodiscard]] QUrl url(int megabytes) const
    {
        return server.baseUrl().resolved(QUrl(QStringLiteral("/body/%1").arg(megabytes)));
    }

    QThread thread;
    oz::test::FakeServer server;
};

std::unique_ptr<ReplyServer> g_server;

void ReplyOfMegabytes(benchmark::State &state)
{
    if (!g_server)
        g_server = std::make_unique<ReplyServer>();
    const QUrl url = g_server->url(int(state.range(0)));
    oz::HttpTransport transport;
    QNetworkAccessManager plain;
    qint64 transportNs = 0;
    qint64 readAllNs = 0;
    qsizetype received = 0;
    for (auto _ : state) {
        oz::HttpResponse response;
        transportNs = std::max(transportNs, longestGuiBlockNs([&] {
            response = oz::test::waitForTask(transport.send({.method = "GET", .url = url}), std::chrono::seconds(120));
        }));
        received = response.body.size();

        QByteArray whole;
        readAllNs = std::max(readAllNs, longestGuiBlockNs([&] {
            QNetworkReply *reply = plain.get(QNetworkRequest(url));
            LoopWait wait;
            QObject::connect(reply, &QNetworkReply::finished, [&] { wait.check(); });
            (void)wait.until([&] { return reply->isFinished(); }, std::chrono::seconds(120));
            whole = reply->readAll();
            reply->deleteLater();
        }));
        if (whole.size() != received)
            state.SkipWithError("the two reads got different bodies");
    }
    state.counters["MB received"] = double(received) / double(kMegabyte);
    state.counters["transport: longest block ms"] = double(transportNs) / 1e6;
    state.counters["readAll at the end: longest block ms"] = double(readAllNs) / 1e6;
}

} // namespace

BENCHMARK(ReplyOfMegabytes)->Arg(1)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    tk::setUpProcess();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_server.reset();
    return 0;
}
