#pragma once
// Secrets in the platform's keychain (macOS Keychain, Secret Service, Windows credentials),
// under one service name. Where the platform has no keychain service, as in a headless Linux
// session, it says so once on the console and keeps secrets in this process's memory only:
// a secret is never written to a file or a preference in the clear.
#include "core/services/memory_secure_store.h"
#include "core/services/secure_store.h"

namespace QKeychain {
class Job;
}

namespace oz {

class KeychainSecureStore final : public SecureStore
{
public:
    explicit KeychainSecureStore(QString service);

    [[nodiscard]] QCoro::Task<std::optional<QString>> read(QString key) override;
    [[nodiscard]] QCoro::Task<> write(QString key, QString value) override;
    [[nodiscard]] QCoro::Task<> remove(QString key) override;

private:
    // Runs the job; false when the platform turned out to have no keychain service, after
    // which this store keeps to memory. Other failures are thrown.
    [[nodiscard]] QCoro::Task<bool> run(QKeychain::Job *job);

    QString m_service;
    bool m_inMemory = false;
    MemorySecureStore m_memory;
};

} // namespace oz
