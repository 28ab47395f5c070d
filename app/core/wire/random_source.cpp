/*
 * Draws 64-bit numbers from one of two generators: a process-wide seeded one while a SeededRandom
 * is alive, otherwise Qt's global one. Each draw checks under the mutex which one applies, so a
 * seed set on one thread steers draws on other threads too.
 */
#include "core/wire/random_source.h"

#include <QtCore/QRandomGenerator>

#include <mutex>
#include <optional>
#include <random>

namespace oz {
namespace {

std::mutex &randomMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::optional<std::mt19937_64> &seeded()
{
    static std::optional<std::mt19937_64> generator;
    return generator;
}

} // namespace

quint64 RandomSource::next()
{
    {
        const std::lock_guard lock(randomMutex());
        if (seeded())
            return (*seeded())();
    }
    return QRandomGenerator::global()->generate64();
}

qint64 RandomSource::between(qint64 low, qint64 high)
{
    const quint64 span = quint64(high - low) + 1;
    if (span == 0) // the whole 64-bit range
        return qint64(next());
    // Rejection keeps the draw uniform when the span does not divide 2^64.
    const quint64 limit = (~quint64(0) / span) * span;
    // With a span of 6, limit is 2^64 - 4, so a draw among the top four values is repeated.
    quint64 draw = next();
    while (draw >= limit)
        draw = next();
    return low + qint64(draw % span);
}

SeededRandom::SeededRandom(quint64 seed)
{
    const std::lock_guard lock(randomMutex());
    seeded().emplace(seed);
}

SeededRandom::~SeededRandom()
{
    const std::lock_guard lock(randomMutex());
    seeded().reset();
}

} // namespace oz
