/*
 * Keeps texts in the platform's keychain and changes over to m_memory when there is none. Each
 * operation builds a job, lets run carry it out, and on false repeats the request on m_memory.
 * Once m_inMemory is set, nothing here clears it, so later calls go straight to memory.
 */
#include "core/services/keychain_secure_store.h"

#include <QCoro/QCoroSignal>
#include <QDebug>

#include <qt6keychain/keychain.h>

#include <memory>
#include <stdexcept>

namespace oz {
namespace {

using JobPointer = std::unique_ptr<QKeychain::Job, void (*)(QKeychain::Job *)>;

JobPointer owned(QKeychain::Job *job, const QString &key)
{
    // The result is read after the job has finished, so the job must not delete itself then. The
    // returned pointer owns it instead, and uses deleteLater because the coroutine may resume
    // inside the job's own signal.
    job->setAutoDelete(false);
    job->setKey(key);
    return JobPointer(job, [](QKeychain::Job *j) { j->deleteLater(); });
}

// Errors by which the platform says it has no keychain to offer (no backend, no secret
// service on the session bus), as opposed to a keychain that refused or failed one request.
bool meansNoKeychain(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented
        || error == QKeychain::OtherError;
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString service) : m_service(std::move(service)) {}

QCoro::Task<bool> KeychainSecureStore::run(QKeychain::Job *job)
{
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    const QKeychain::Error error = job->error();
    // True means that the keychain answered. A missing entry is an answer too, so removing an
    // absent key succeeds.
    if (error == QKeychain::NoError || error == QKeychain::EntryNotFound)
        co_return true;
    if (!meansNoKeychain(error))
        throw std::runtime_error("Keychain: " + job->errorString().toStdString());
    // Requests can overlap while they wait, so this check lets only the first one log the warning.
    if (!m_inMemory) {
        m_inMemory = true;
        qWarning().noquote() << "No keychain service is available (" + job->errorString()
                                    + "): the session is kept in memory for this run only.";
    }
    co_return false;
}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
    if (!m_inMemory) {
        const JobPointer job = owned(new QKeychain::ReadPasswordJob(m_service), key);
        if (co_await run(job.get())) {
            if (job->error() == QKeychain::EntryNotFound)
                co_return std::nullopt;
            co_return static_cast<QKeychain::ReadPasswordJob *>(job.get())->textData();
        }
    }
    co_return co_await m_memory.read(key);
}

QCoro::Task<> KeychainSecureStore::write(QString key, QString value)
{
    if (!m_inMemory) {
        const JobPointer job = owned(new QKeychain::WritePasswordJob(m_service), key);
        static_cast<QKeychain::WritePasswordJob *>(job.get())->setTextData(value);
        if (co_await run(job.get()))
            co_return;
    }
    // Also reached when the keychain proved absent during this very call, so the value is still
    // kept for the run.
    co_await m_memory.write(key, value);
}

QCoro::Task<> KeychainSecureStore::remove(QString key)
{
    if (!m_inMemory) {
        const JobPointer job = owned(new QKeychain::DeletePasswordJob(m_service), key);
        if (co_await run(job.get()))
            co_return;
    }
    co_await m_memory.remove(key);
}

} // namespace oz
