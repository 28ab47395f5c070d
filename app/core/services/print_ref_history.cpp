/*
 * Keeps the history as one list in memory, read from its preference on first use and written back
 * whole after each change. recordRef() and removeRef() load, edit and persist; getSuggestions()
 * loads and filters, relying on the list being kept in rank order. Since loading suspends, clear()
 * can run in the middle of it: m_generation and m_pendingClears let load() notice that and start
 * empty instead of bringing back erased entries.
 */
#include "core/services/print_ref_history.h"

#include "core/services/preferences.h"
#include "core/wire/date_time.h"

#include <toolkit/json/json.h>

#include <algorithm>

namespace oz {
namespace {

qint64 nowMillis()
{
    return DateTime::nowUtc().millisecondsSinceEpoch();
}

// Lets integerOr() convert without throwing: null counts as absent, while 3.0 is refused because
// it is not stored as an integer.
bool isIntegerOrAbsent(const tk::Json &entry, const char *key)
{
    const auto found = entry.find(key);
    return found == entry.end() || found->is_null() || found->is_number_integer();
}

qint64 integerOr(const tk::Json &entry, const char *key, qint64 fallback)
{
    const auto found = entry.find(key);
    return found == entry.end() || found->is_null() ? fallback : found->get<qint64>();
}

QString encode(const std::vector<RefHistoryStore::RefEntry> &entries)
{
    tk::Json list = tk::Json::array();
    for (const RefHistoryStore::RefEntry &entry : entries)
        list.push_back({{"v", entry.value.toStdString()}, {"c", entry.count}, {"t", entry.lastUsedMillis}});
    return QString::fromStdString(list.dump());
}

// Expects the second argument in lower case already; only the entry's text is lowered here.
bool sameRef(const RefHistoryStore::RefEntry &entry, const QString &lowered)
{
    return entry.value.toLower() == lowered;
}

} // namespace

RefHistoryStore &RefHistoryStore::instance()
{
    static RefHistoryStore store;
    return store;
}

qint64 RefHistoryStore::score(const RefEntry &entry)
{
    // With a last use at 1,700,000,000,000 ms, two uses score 1,702,000,000. A reference used once
    // ten days later scores 1,701,864,000 and ranks below it; used twelve days later, it scores
    // 1,702,036,800 and ranks above.
    return entry.count * 1'000'000 + entry.lastUsedMillis / 1000;
}

std::optional<std::vector<RefHistoryStore::RefEntry>> RefHistoryStore::decode(const QString &stored, qint64 now)
{
    // The last argument turns off parse exceptions: broken text gives a discarded value, which
    // fails the array check below.
    const tk::Json list = tk::Json::parse(stored.toStdString(), nullptr, false);
    if (!list.is_array())
        return std::nullopt;
    std::vector<RefEntry> entries;
    for (const tk::Json &entry : list) {
        // A single malformed entry rejects the whole text, and load() then starts with an empty
        // history.
        if (!entry.is_object() || !entry.contains("v") || !entry["v"].is_string() || !isIntegerOrAbsent(entry, "c")
            || !isIntegerOrAbsent(entry, "t"))
            return std::nullopt;
        // {"v": "A12"} with now at 5000 becomes A12 with count 1, last used at 5000.
        entries.push_back({QString::fromStdString(entry["v"].get<std::string>()), integerOr(entry, "c", 1),
                           integerOr(entry, "t", now)});
    }
    return entries;
}

QCoro::Task<> RefHistoryStore::load()
{
    if (m_entries)
        co_return;
    // The preference may still hold the old text while a removal is under way, so it is not read
    // at all.
    if (m_pendingClears > 0) {
        m_entries = std::vector<RefEntry>{};
        co_return;
    }
    // Taken before the first suspension. A clear that both starts and ends during the read leaves
    // m_pendingClears at zero again, and only the changed generation reveals it.
    const int generation = m_generation;
    const Preferences prefs = co_await Preferences::getInstance();
    const std::optional<QString> stored = co_await prefs.getString(kPreferenceKey);
    if (m_entries) // another caller loaded it meanwhile
        co_return;
    if (generation != m_generation) { // cleared meanwhile: what was read is gone
        m_entries = std::vector<RefEntry>{};
        co_return;
    }
    m_entries = stored && !stored->isEmpty() ? decode(*stored, nowMillis()).value_or(std::vector<RefEntry>{})
                                             : std::vector<RefEntry>{};
}

QCoro::Task<> RefHistoryStore::persist()
{
    const Preferences prefs = co_await Preferences::getInstance();
    const QString stored = encode(m_entries.value_or(std::vector<RefEntry>{}));
    co_await prefs.setString(kPreferenceKey, stored);
}

void RefHistoryStore::sortByRank()
{
    // Highest score first; equal scores keep their order. The list must be loaded, as the optional
    // is dereferenced unchecked.
    std::stable_sort(m_entries->begin(), m_entries->end(),
                     [](const RefEntry &a, const RefEntry &b) { return score(a) > score(b); });
}

QCoro::Task<> RefHistoryStore::recordRef(QString ref)
{
    const QString trimmed = ref.trimmed();
    if (trimmed.isEmpty())
        co_return;
    co_await load();
    const QString lowered = trimmed.toLower();
    const auto found = std::find_if(m_entries->begin(), m_entries->end(),
                                    [&lowered](const RefEntry &entry) { return sameRef(entry, lowered); });
    if (found == m_entries->end()) {
        // The first spelling is the one kept: "Ab-1" followed by "ab-1" leaves one entry "Ab-1"
        // with count 2.
        m_entries->push_back({trimmed, 1, nowMillis()});
    } else {
        ++found->count;
        found->lastUsedMillis = nowMillis();
    }
    sortByRank();
    // Cut only after sorting, so that the lowest-ranked entry drops out; that can be the one just
    // recorded.
    if (m_entries->size() > std::size_t(kMaxEntries))
        m_entries->resize(kMaxEntries);
    co_await persist();
}

QCoro::Task<QStringList> RefHistoryStore::getSuggestions(QString typed)
{
    co_await load();
    const QString query = typed.trimmed().toLower();
    QStringList starting;
    QStringList containing;
    for (const RefEntry &entry : *m_entries) {
        const QString lowered = entry.value.toLower();
        // An empty query is a prefix of everything, so it yields the best-ranked entries.
        if (lowered.startsWith(query))
            starting.append(entry.value);
        else if (lowered.contains(query))
            containing.append(entry.value);
    }
    // Prefix matches come first, each group in rank order: six of them and five others give the
    // six plus the best two others.
    co_return (starting + containing).mid(0, kMaxSuggestions);
}

QCoro::Task<> RefHistoryStore::removeRef(QString ref)
{
    co_await load();
    const QString lowered = ref.trimmed().toLower();
    std::erase_if(*m_entries, [&lowered](const RefEntry &entry) { return sameRef(entry, lowered); });
    co_await persist();
}

QCoro::Task<> RefHistoryStore::clear()
{
    // Until the removal below has finished, a use reads an empty history rather than the
    // preference that still holds the old one.
    m_entries.reset();
    ++m_generation;
    ++m_pendingClears;
    try {
        const Preferences prefs = co_await Preferences::getInstance();
        co_await prefs.remove(kPreferenceKey);
    } catch (...) {
        // Lowered on failure as well; a count stuck above zero would make later loads start empty.
        --m_pendingClears;
        throw;
    }
    --m_pendingClears;
}

} // namespace oz
