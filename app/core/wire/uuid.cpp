/*
 * Builds 16 bytes and prints them as 36 characters. Version 1 spreads a 60-bit timestamp over the
 * first eight bytes and fills the rest randomly; version 4 starts from 16 random bytes. Fixed bits
 * that lie in randomly filled bytes are set after the fill, which would otherwise overwrite them.
 */
#include "core/wire/uuid.h"

#include "core/wire/date_time.h"
#include "core/wire/random_source.h"

#include <array>
#include <mutex>

namespace oz {
namespace {

using Bytes = std::array<quint8, 16>;

// 100-nanosecond intervals between 1582-10-15 (the Gregorian reform) and the Unix epoch.
constexpr quint64 kGregorianOffset = 0x01B21DD213814000ULL;

QString format(const Bytes &bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    QString text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.append(QLatin1Char('-'));
        text.append(QLatin1Char(kHex[bytes[i] >> 4]));
        text.append(QLatin1Char(kHex[bytes[i] & 0x0F]));
    }
    return text;
}

void putRandom(Bytes &bytes, std::size_t from, std::size_t to)
{
    // One 64-bit draw supplies eight bytes, lowest first, so the range 8 to 16 takes one draw and
    // 0 to 16 takes two.
    for (std::size_t i = from; i < to; i += 8) {
        quint64 draw = RandomSource::next();
        for (std::size_t j = i; j < to && j < i + 8; ++j, draw >>= 8)
            bytes[j] = quint8(draw);
    }
}

quint64 nextTimestamp()
{
    static std::mutex mutex;
    static quint64 last = 0;
    const quint64 now = quint64(DateTime::nowUtc().microsecondsSinceEpoch()) * 10 + kGregorianOffset;
    const std::lock_guard lock(mutex);
    // When the clock stands still or steps back, the last value plus one is used: with last at
    // 500, a reading of 500 or 480 gives 501.
    last = now > last ? now : last + 1;
    return last;
}

} // namespace

QString Uuid::v1()
{
    const quint64 timestamp = nextTimestamp();
    Bytes bytes{};
    const quint32 timeLow = quint32(timestamp);
    const quint16 timeMid = quint16(timestamp >> 32);
    // The top 12 timestamp bits share this field with the version number, 1, in its high four
    // bits.
    const quint16 timeHigh = quint16((timestamp >> 48) & 0x0FFF) | 0x1000;
    // Most significant byte first: 0x12345678 is stored as 12 34 56 78.
    for (int i = 0; i < 4; ++i)
        bytes[std::size_t(i)] = quint8(timeLow >> (24 - 8 * i));
    bytes[4] = quint8(timeMid >> 8);
    bytes[5] = quint8(timeMid);
    bytes[6] = quint8(timeHigh >> 8);
    bytes[7] = quint8(timeHigh);
    putRandom(bytes, 8, 16);
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // RFC 4122 variant
    bytes[10] |= 0x01;                   // multicast bit: a random node, not a hardware address
    return format(bytes);
}

QString Uuid::v4()
{
    Bytes bytes{};
    putRandom(bytes, 0, 16);
    // The high four bits become the version and the low four stay random: 0xAB turns into 0x4B.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    return format(bytes);
}

} // namespace oz
