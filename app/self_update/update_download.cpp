/*
 * Streams an update archive from the network to disk and unpacks it with the system's unzip, both
 * as coroutines that report failure by throwing. downloadFile checks the address, opens the
 * destination and starts a Transfer, which is driven by the reply's signals and ends exactly once,
 * through finish or fail. Either end sets m_ended, settles the future that downloadFile awaits and
 * schedules the Transfer's own deletion. unzipFile is independent of that and expects the archive
 * to be complete on disk already.
 */
#include "self_update/update_download.h"

#include <toolkit/async/completer.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProcess>

#include <QCoro/QCoroProcess>

#include <memory>
#include <stdexcept>

namespace oz {
namespace {

QNetworkAccessManager &network()
{
    // Owned by the application object, so that it never outlives the event loop's machinery.
    static QPointer<QNetworkAccessManager> manager;
    // The QPointer turns null when the application object deletes the manager, so a dangling
    // pointer is never returned. A QCoreApplication has to exist by the first call, or the manager
    // gets no parent.
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

// One transfer into an open file; completes its future when the body is written or fails.
class Transfer final : public QObject
{
public:
    Transfer(QNetworkReply *reply, std::unique_ptr<QFile> file, DownloadProgress onProgress)
        : m_reply(reply), m_file(std::move(file)), m_onProgress(std::move(onProgress))
    {
        // The reply now goes when the transfer deletes itself, so nothing else has to free it.
        reply->setParent(this);
        // Headers arrive before the body, so a wrong status ends the transfer without waiting for
        // the rest.
        connect(reply, &QNetworkReply::metaDataChanged, this, &Transfer::checkStatus);
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::drain);
        connect(reply, &QNetworkReply::finished, this, &Transfer::finish);
    }

    [[nodiscard]] tk::Future<void> done() const { return m_done.future(); }
    void abort() { fail(QStringLiteral("The download was stopped")); }

private:
    [[nodiscard]] int status() const { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    void checkStatus()
    {
        // The attribute is invalid until a status line has arrived; that means "not known yet" and
        // is no failure here, while finish insists on 200.
        const QVariant code = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (code.isValid() && code.toInt() != 200)
            fail(QStringLiteral("The update server answered with status %1").arg(code.toInt()));
    }

    void drain()
    {
        if (m_ended)
            return;
        // Checked again before any byte is written, so that the body of an error page does not
        // land in the file. The call may end the transfer, hence the second look at m_ended.
        checkStatus();
        if (m_ended)
            return;
        const QByteArray chunk = m_reply->readAll();
        if (chunk.isEmpty())
            return;
        // A short write, as on a full disk, counts as a failure just as an error result of -1
        // does.
        if (m_file->write(chunk) != chunk.size()) {
            fail(QStringLiteral("Cannot write the update: %1").arg(m_file->errorString()));
            return;
        }
        m_received += chunk.size();
        // A missing length header reads as 0, which also keeps the division below from dividing by
        // zero. With 250 of 1000 bytes received, the callback gets 0.25.
        const qint64 total = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (total <= 0 || !m_onProgress)
            return;
        // Qt does not support exceptions leaving a slot, so one from the callback is turned into a
        // failed download, which the awaiting caller sees.
        try {
            m_onProgress(double(m_received) / double(total));
        } catch (const std::exception &error) {
            fail(QString::fromUtf8(error.what()));
        }
    }

    void finish()
    {
        // Takes what is still buffered before judging the result. This can itself fail the
        // transfer, so m_ended is looked at again.
        drain();
        if (m_ended)
            return;
        if (m_reply->error() != QNetworkReply::NoError) {
            fail(m_reply->errorString());
            return;
        }
        // A reply that carried no status at all gives 0 here and is refused as well.
        if (status() != 200) {
            fail(QStringLiteral("The update server answered with status %1").arg(status()));
            return;
        }
        // QFile buffers its writes, so a disk error may surface only now; success must not be
        // reported before this.
        if (!m_file->flush()) {
            fail(QStringLiteral("Cannot write the update: %1").arg(m_file->errorString()));
            return;
        }
        m_file->close();
        m_ended = true;
        m_done.complete();
        // Deferred, because this runs inside a signal of the reply, which is a child of this
        // object.
        deleteLater();
    }

    void fail(const QString &reason)
    {
        if (m_ended)
            return;
        m_ended = true;
        // Comes before abort, which emits finished at once and would otherwise call back into
        // finish.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_file->close();
        m_done.completeError(std::make_exception_ptr(std::runtime_error(reason.toStdString())));
        deleteLater();
    }

    QNetworkReply *m_reply;
    std::unique_ptr<QFile> m_file;
    DownloadProgress m_onProgress;
    tk::Completer<void> m_done;
    qint64 m_received = 0;
    bool m_ended = false;
};

} // namespace

QCoro::Task<> downloadFile(QUrl url, QString destination, DownloadProgress onProgress, QObject *owner)
{
    // The feed names the address: it may not reach into local files or other schemes.
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        throw std::runtime_error(QStringLiteral("The update address is not a web address: %1").arg(url.toString()).toStdString());
    auto file = std::make_unique<QFile>(destination);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("Cannot write the update: %1").arg(file->errorString()).toStdString());
    QNetworkRequest request(url);
    // A redirect therefore arrives as its own 3xx status and fails the transfer, so the scheme
    // check above holds for the address that is really fetched.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    auto *transfer = new Transfer(network().get(request), std::move(file), std::move(onProgress));
    QPointer<Transfer> alive(transfer);
    if (owner)
        QObject::connect(owner, &QObject::destroyed, transfer, [alive] {
            if (alive)
                alive->abort();
        });
    // The future is taken while the transfer surely exists; after the wait it may have deleted
    // itself and must not be touched.
    const tk::Future<void> done = transfer->done();
    co_await done;
}

QCoro::Task<> unzipFile(QString archive, QString folder)
{
    QProcess unzip;
    // Both outputs are read as they come, so text does not pile up in the process object during a
    // long unpacking.
    QObject::connect(&unzip, &QProcess::readyReadStandardOutput, &unzip,
                     [&unzip] { qInfo().noquote() << QString::fromUtf8(unzip.readAllStandardOutput()); });
    QObject::connect(&unzip, &QProcess::readyReadStandardError, &unzip,
                     [&unzip] { qInfo().noquote() << QString::fromUtf8(unzip.readAllStandardError()); });
    // With "-o" existing files are overwritten without a question, which nobody could answer here.
    const QStringList arguments{QStringLiteral("-o"), archive, QStringLiteral("-d"), folder};
    const bool started = co_await qCoro(unzip).start(QStringLiteral("/usr/bin/unzip"), arguments);
    if (!started)
        throw std::runtime_error(QStringLiteral("Unzip could not start: %1").arg(unzip.errorString()).toStdString());
    // -1 switches off the time limit, as unpacking time depends on the archive and the disk.
    const bool finished = co_await qCoro(unzip).waitForFinished(-1);
    // Tested before the exit code, which means something only after a normal exit.
    if (!finished || unzip.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error(QStringLiteral("Unzip did not finish: %1").arg(unzip.errorString()).toStdString());
    if (unzip.exitCode() != 0)
        throw std::runtime_error(QStringLiteral("Unzip failed with code %1").arg(unzip.exitCode()).toStdString());
    qInfo().noquote() << QStringLiteral("Unzipped successfully to ") + folder;
}

} // namespace oz
