#pragma once
// The randomness of new local records (temporary ids, colours, UUIDs). Tests make it repeatable
// with SeededRandom; nothing else draws random numbers for records.
#include <QtCore/QtGlobal>

namespace oz {

class RandomSource final
{
public:
    [[nodiscard]] static quint64 next();
    // Uniform in [low, high], both included.
    [[nodiscard]] static qint64 between(qint64 low, qint64 high);
};

// While alive, RandomSource draws from a generator seeded with `seed`. Not nestable.
class SeededRandom final
{
public:
    explicit SeededRandom(quint64 seed);
    ~SeededRandom();
    SeededRandom(const SeededRandom &) = delete;
    SeededRandom &operator=(const SeededRandom &) = delete;
};

} // namespace oz
