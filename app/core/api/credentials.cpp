/*
 * Mirrors chosen secure-store entries in a hash that open() fills and read() alone consults.
 */
#include "core/api/credentials.h"

namespace oz {

Credentials::Credentials(std::shared_ptr<SecureStore> store) : m_store(std::move(store)) {}

QCoro::Task<std::shared_ptr<Credentials>> Credentials::open(std::shared_ptr<SecureStore> store, QStringList keys)
{
    std::shared_ptr<Credentials> credentials(new Credentials(std::move(store)));
    // An entry outside these keys is not loaded: read() reports it missing, even if the store
    // holds it, until write() sets it.
    for (const QString &key : keys) {
        if (const std::optional<QString> value = co_await credentials->m_store->read(key))
            credentials->m_entries.insert(key, *value);
    }
    co_return credentials;
}

std::optional<QString> Credentials::read(const QString &key) const
{
    const auto found = m_entries.constFind(key);
    return found == m_entries.cend() ? std::nullopt : std::optional<QString>(*found);
}

QCoro::Task<> Credentials::write(QString key, QString value)
{
    // Should the store throw, the line below is skipped and the copy keeps its old value.
    co_await m_store->write(key, value);
    m_entries.insert(key, value);
}

QCoro::Task<> Credentials::remove(QString key)
{
    co_await m_store->remove(key);
    m_entries.remove(key);
}

} // namespace oz
