#pragma once
// Secrets kept in this process's memory only, gone when it ends. Stands in for the keychain
// where the platform has none, and in tests.
#include "core/services/secure_store.h"

#include <QHash>

namespace oz {

class MemorySecureStore final : public SecureStore
{
public:
    [[nodiscard]] QCoro::Task<std::optional<QString>> read(QString key) override;
    [[nodiscard]] QCoro::Task<> write(QString key, QString value) override;
    [[nodiscard]] QCoro::Task<> remove(QString key) override;

    [[nodiscard]] const QHash<QString, QString> &entries() const { return m_entries; }

private:
    QHash<QString, QString> m_entries;
};

} // namespace oz
