/*
 * Answers from a hash without ever suspending: writing replaces an earlier value, reading an
 * unknown key gives nothing, and removing one does nothing.
 */
#include "core/services/memory_secure_store.h"

namespace oz {

QCoro::Task<std::optional<QString>> MemorySecureStore::read(QString key)
{
    const auto found = m_entries.constFind(key);
    co_return found == m_entries.cend() ? std::nullopt : std::optional<QString>(*found);
}

QCoro::Task<> MemorySecureStore::write(QString key, QString value)
{
    m_entries.insert(key, value);
    co_return;
}

QCoro::Task<> MemorySecureStore::remove(QString key)
{
    m_entries.remove(key);
    co_return;
}

} // namespace oz
