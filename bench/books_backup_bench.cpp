// A books backup chosen for a restore, read and checked as the restore does it (BooksBackup::read)
// while the GUI thread's loop keeps turning: a 400 MB file, past the size a backup may have
// (aim: refused, peak memory under 500 MB, the GUI thread never held over 16.7 ms), and a 60 MB
// one within it (read and checked). "gui_block_ms" is the longest the GUI thread worked without a
// turn of its loop (its own CPU time), "took_ms" the read from its start to its outcome on the
// GUI thread, "peak_rss_mb" the process's peak memory while it ran, "refused" 1 when the file
// was refused. The files are written in pieces into a temporary folder first, never held whole.
#include "bench/longest_gui_block.h"
#include "bench/loop_wait.h"
#include "bench/peak_rss.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/services/books_backup.h"

#include <toolkit/async/process_setup.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using oz::accounting::AccountingException;
using oz::accounting::BooksBackup;

// A backup of about `megabytes` MB: journal entries of the shape the server exports.
QString writeBackup(const QTemporaryDir &folder, int megabytes)
{
    const QString path = folder.filePath(QStringLiteral("books-%1mb.json").arg(megabytes));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    qint64 written = file.write(R"({"format":"ozmira-books","version":1,"organizationId":"org-1","exportedAt":"2026-12-14T08:05:00.000Z",)"
                                R"("tables":{"settings":[{"key":"companyName","value":"Acme Signs"}],"journal_entries":[)");
    const qint64 target = qint64(megabytes) * 1024 * 1024;
    QByteArray piece;
    for (qint64 entry = 0; written + piece.size() < target; ++entry) {
        if (entry > 0)
            piece += ',';
        piece += R"({"id":"je-)" + QByteArray::number(entry) + R"(","date":20261214,"memo":"Sale of banners, invoice INV-)"
                 + QByteArray::number(entry) + R"(","lines":[{"accountId":"acc-1200","debitMinor":125000,"creditMinor":0},)"
                 R"({"accountId":"acc-4000","debitMinor":0,"creditMinor":125000}]})";
        if (piece.size() > (1 << 20)) {
            written += file.write(piece);
            piece.clear();
        }
    }
    file.write(piece);
    file.write("]}}");
    return path;
}

struct ReadOutcome {
    bool done = false;
    bool refused = false;
    qint64 entries = 0;
};

QCoro::Task<> readBackup(QString path, ReadOutcome *outcome, LoopWait *wait)
{
    try {
        const BooksBackup backup = co_await BooksBackup::read(std::move(path), QStringLiteral("org-1"));
        outcome->entries = backup.count(QStringLiteral("journal_entries"));
    } catch (const AccountingException &) {
        outcome->refused = true;
    }
    outcome->done = true;
    wait->check();
}

void readBackupOfSize(benchmark::State &state, int megabytes)
{
    QTemporaryDir folder;
    const QString path = writeBackup(folder, megabytes);
    qint64 longestNs = 0;
    qint64 slowestNs = 0;
    double peakMb = 0;
    ReadOutcome last;
    for (auto _ : state) {
        resetPeakRss();
        ReadOutcome outcome;
        QElapsedTimer clock;
        clock.start();
        LoopWait wait;
        longestNs = std::max(longestNs, longestGuiBlockNs([&] {
            QCoro::Task<> reading = readBackup(path, &outcome, &wait);
            if (!wait.until([&] { return outcome.done; }, std::chrono::seconds(120)))
                state.SkipWithError("the backup was not read");
        }));
        slowestNs = std::max(slowestNs, clock.nsecsElapsed());
        peakMb = std::max(peakMb, peakRssMb());
        last = outcome;
    }
    state.counters["gui_block_ms"] = double(longestNs) / 1e6;
    state.counters["took_ms"] = double(slowestNs) / 1e6;
    state.counters["peak_rss_mb"] = peakMb;
    state.counters["refused"] = last.refused ? 1 : 0;
    state.counters["journal_entries"] = double(last.entries);
}

void ReadA400MbBackup(benchmark::State &state)
{
    readBackupOfSize(state, 400);
}

void ReadA60MbBackup(benchmark::State &state)
{
    readBackupOfSize(state, 60);
}

} // namespace

BENCHMARK(ReadA400MbBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ReadA60MbBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    tk::setUpProcess();
    QCoreApplication app(argc, argv); // the worker's outcome comes back through the event loop
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
