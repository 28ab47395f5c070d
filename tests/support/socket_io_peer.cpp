/*
 * Runs a Node server as a child process and exchanges lines of JSON with it: commands go to its
 * standard input, and the records it prints are gathered in m_records as they come. Waiting means
 * searching that list again and again until a record matches, so a wait can end only if it lets Qt
 * deliver the process's output. start() comes before any command, and it empties the list, so
 * records belong to the latest run. Port and tokens outlive the process, which lets a restart
 * resume with both.
 */
#include "tests/support/socket_io_peer.h"

#include "tests/support/wait_for.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <algorithm>

namespace oz::test {

namespace {

QString peerFolder()
{
    // Without OZ_SOURCE_DIR the root is found from this source's own path: tests/support, then two
    // folders up.
    const QString source = qEnvironmentVariable("OZ_SOURCE_DIR");
    const QDir root = source.isEmpty() ? QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../.."))
                                       : QDir(source);
    return QDir::cleanPath(root.filePath(QStringLiteral("tests/peers/socketio")));
}

} // namespace

SocketIoPeer::SocketIoPeer(SocketIoPeerOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
}

SocketIoPeer::~SocketIoPeer()
{
    kill();
}

bool SocketIoPeer::start()
{
    kill();
    const QString folder = peerFolder();
    // Checked before launching, so that a missing install gives its reason at once instead of a
    // wait that runs out.
    if (!QFileInfo::exists(folder + QStringLiteral("/node_modules/socket.io"))) {
        m_error = QStringLiteral("socket.io is not installed in %1: run scripts/bootstrap").arg(folder);
        return false;
    }
    // m_port is 0 until a server has reported its port; later starts ask for that port again, so
    // URLs handed out earlier still lead to the server.
    QStringList arguments{QStringLiteral("server.js"),
                          QStringLiteral("--port"), QString::number(m_port),
                          QStringLiteral("--ping-interval"), QString::number(m_options.pingInterval.count()),
                          QStringLiteral("--ping-timeout"), QString::number(m_options.pingTimeout.count())};
    for (const QString &token : m_options.tokens)
        arguments << QStringLiteral("--token") << token;
    if (m_options.forwardHttpTo != 0)
        arguments << QStringLiteral("--forward-http") << QString::number(m_options.forwardHttpTo);

    // A "listening" record left from an earlier run would end the wait below before the new server
    // is up.
    m_records.clear();
    m_process = new QProcess(this);
    m_process->setWorkingDirectory(folder);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(m_process, &QProcess::readyReadStandardOutput, this, &SocketIoPeer::onReadyRead);
    m_process->start(QStringLiteral("node"), arguments);
    if (!m_process->waitForStarted(int(timeLimit(std::chrono::seconds(5)).count()))) {
        m_error = QStringLiteral("node did not start: ") + m_process->errorString();
        return false;
    }
    const auto listening = waitFor(recordOf("listening"), std::chrono::seconds(10));
    if (!listening) {
        m_error = QStringLiteral("the peer did not start listening");
        return false;
    }
    m_port = quint16(listening->at("port").get<int>());
    return true;
}

void SocketIoPeer::kill()
{
    if (!m_process)
        return;
    // Waiting for the end can still deliver output; disconnected first, onReadyRead no longer runs
    // during the teardown. The records already read stay until the next start().
    QObject::disconnect(m_process, nullptr, this, nullptr);
    m_process->kill();
    m_process->waitForFinished(5000);
    delete m_process;
    m_process = nullptr;
}

QUrl SocketIoPeer::url(const QString &nsp) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(nsp == QLatin1String("/") ? QString() : nsp));
}

bool SocketIoPeer::run(tk::Json command)
{
    if (!m_process)
        return false;
    const std::string name = command.at("cmd").get<std::string>();
    const Match done = recordOf("done", {{"cmd", name}});
    // Counted before posting, because "done" records of earlier commands stay in the list: after
    // two emits, a third waits until the count exceeds 2.
    const int before = count(done);
    post(command);
    return oz::test::waitUntil([&] { return count(done) > before; }, 10000);
}

void SocketIoPeer::post(const tk::Json &command)
{
    // The newline ends the command; dump() without indentation escapes line breaks inside strings,
    // so a command always fills exactly one line.
    if (m_process)
        m_process->write(QByteArray::fromStdString(command.dump() + "\n"));
}

bool SocketIoPeer::emitEvent(const QString &nsp, const QString &event, tk::Json arguments)
{
    return run({{"cmd", "emit"}, {"nsp", nsp.toStdString()}, {"event", event.toStdString()}, {"args", std::move(arguments)}});
}

bool SocketIoPeer::emitWithAck(const QString &nsp, const QString &event, tk::Json arguments, int ackTag)
{
    return run({{"cmd", "emit"},
                {"nsp", nsp.toStdString()},
                {"event", event.toStdString()},
                {"args", std::move(arguments)},
                {"ack", ackTag}});
}

bool SocketIoPeer::disconnectClients(const QString &nsp)
{
    return run({{"cmd", "disconnect"}, {"nsp", nsp.toStdString()}});
}

bool SocketIoPeer::dropConnections(const QString &nsp)
{
    return run({{"cmd", "drop"}, {"nsp", nsp.toStdString()}});
}

bool SocketIoPeer::roundTrip(const QString &nsp)
{
    // What the frames caused may be handed on through chains of queued calls (stream
    // deliveries): they run before the round trip counts as done.
    return run({{"cmd", "roundTrip"}, {"nsp", nsp.toStdString()}}) && runUntilIdle();
}

bool SocketIoPeer::silence()
{
    return run({{"cmd", "silence"}});
}

bool SocketIoPeer::setTokens(const QStringList &tokens)
{
    tk::Json list = tk::Json::array();
    for (const QString &token : tokens)
        list.push_back(token.toStdString());
    // Kept even when no server runs and the command fails: the next start() passes these tokens as
    // arguments.
    m_options.tokens = tokens;
    return run({{"cmd", "tokens"}, {"tokens", std::move(list)}});
}

int SocketIoPeer::count(const Match &match) const
{
    return int(std::count_if(m_records.begin(), m_records.end(), match));
}

std::optional<tk::Json> SocketIoPeer::waitFor(const Match &match, std::chrono::milliseconds timeout)
{
    // Searches afresh on each call, since a record appended during the wait may move the vector's
    // storage and invalidate older iterators.
    const auto find = [&] { return std::find_if(m_records.begin(), m_records.end(), match); };
    if (!oz::test::waitUntil([&] { return find() != m_records.end(); }, int(timeout.count())))
        return std::nullopt;
    // A copy; the record stays in the list, so the same match asked again returns this one at
    // once. To await a further one, compare count() before and after.
    return *find();
}

SocketIoPeer::Match SocketIoPeer::recordOf(const char *type, tk::Json fields)
{
    // The type is copied into a string, so the matcher may outlive the caller's pointer. Further
    // keys in a record are ignored, and with no fields given the type alone decides.
    return [type = std::string(type), fields = std::move(fields)](const tk::Json &record) {
        if (record.value("type", std::string()) != type)
            return false;
        return std::all_of(fields.items().begin(), fields.items().end(), [&](const auto &field) {
            const auto found = record.find(field.key());
            return found != record.end() && *found == field.value();
        });
    };
}

void SocketIoPeer::onReadyRead()
{
    // One signal may bring several lines or part of one; an unfinished line stays buffered until
    // its end arrives.
    while (m_process->canReadLine()) {
        const QByteArray line = m_process->readLine().trimmed();
        if (line.isEmpty())
            continue;
        // With exceptions turned off, a line that is not JSON comes back as discarded and is
        // skipped.
        tk::Json record = tk::Json::parse(line.begin(), line.end(), nullptr, false);
        if (!record.is_discarded())
            m_records.push_back(std::move(record));
    }
}

} // namespace oz::test
