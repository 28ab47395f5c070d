#pragma once
// The key of one timeline load. Every record made is a key of its own, even for the same
// project: each opening of a timeline loads afresh, while copies of one record share the
// load. `fromTimeline` is what the timeline screen sets; no load reads it.
#include <QHashFunctions>
#include <QString>

#include <atomic>
#include <cstdint>

namespace oz {

class ProgressLogsByProviderArgs final
{
public:
    explicit ProgressLogsByProviderArgs(QString projectId, bool fromTimeline = false)
        : projectId(std::move(projectId)), fromTimeline(fromTimeline), m_serial(nextSerial())
    {
    }

    QString projectId;
    bool fromTimeline = false;

    friend bool operator==(const ProgressLogsByProviderArgs &a, const ProgressLogsByProviderArgs &b) { return a.m_serial == b.m_serial; }
    friend size_t qHash(const ProgressLogsByProviderArgs &args, size_t seed = 0) { return ::qHash(args.m_serial, seed); }

private:
    static std::uint64_t nextSerial()
    {
        static std::atomic<std::uint64_t> serial{0};
        return ++serial;
    }

    std::uint64_t m_serial;
};

} // namespace oz
