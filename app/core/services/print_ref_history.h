#pragma once
// Remembers the print-spec references this user committed, with how often and how recently,
// ranks them and offers the best as suggestions. Kept in the preference
// "print_spec_ref_history_v1" so that it survives restarts; signing out erases it.
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace oz {

class RefHistoryStore final
{
public:
    static inline const QString kPreferenceKey = QStringLiteral("print_spec_ref_history_v1");
    static constexpr int kMaxEntries = 200;
    static constexpr int kMaxSuggestions = 8;

    [[nodiscard]] static RefHistoryStore &instance();

    [[nodiscard]] QCoro::Task<> recordRef(QString ref);
    [[nodiscard]] QCoro::Task<QStringList> getSuggestions(QString typed);
    [[nodiscard]] QCoro::Task<> removeRef(QString ref);
    [[nodiscard]] QCoro::Task<> clear();

    struct RefEntry {
        QString value;
        qint64 count = 1;
        qint64 lastUsedMillis = 0;
        friend bool operator==(const RefEntry &, const RefEntry &) = default;
    };
    // count × 1,000,000 + the last use in whole seconds: each use is worth about 11.6 days.
    [[nodiscard]] static qint64 score(const RefEntry &entry);
    // The stored text as entries; nothing when it is not an array of well-formed entries.
    [[nodiscard]] static std::optional<std::vector<RefEntry>> decode(const QString &stored, qint64 nowMillis);

private:
    RefHistoryStore() = default;
    [[nodiscard]] QCoro::Task<> load();
    [[nodiscard]] QCoro::Task<> persist();
    void sortByRank();

    std::optional<std::vector<RefEntry>> m_entries; // nothing: not loaded
    int m_generation = 0;                           // moved on by every clear
    int m_pendingClears = 0;
};

} // namespace oz
