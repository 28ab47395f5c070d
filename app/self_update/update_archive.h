#pragma once
// The downloaded update archive read in place, before anything of it is unpacked: the manifest
// of the bundle it holds, in the form UpdateSignature::manifestOf gives for an unpacked folder,
// so that the publisher's signature can be checked first. The reading is bounded: an archive
// of more entries than its limit, or whose files inflate past its limit in all, is
// refused as soon as that shows, whatever its headers claim.
#include <QByteArray>
#include <QString>

namespace oz {

struct UpdateArchiveLimits {
    qsizetype entries = 20000;
    qint64 unpackedBytes = qint64(1) << 30; // 1 GiB
};

class UpdateArchive final
{
public:
    static constexpr qsizetype kMaxEntries = UpdateArchiveLimits{}.entries;
    static constexpr qint64 kMaxUnpackedBytes = UpdateArchiveLimits{}.unpackedBytes;

    UpdateArchive() = delete;

    // The manifest of the zip archive at `path`: "<sha-256 in hex>  ./<path>" per file, sorted
    // by path byte by byte. Throws std::runtime_error for an archive it cannot vouch for: not a
    // zip, zip64, encrypted, another compression than stored or deflate, a link or special
    // entry, a name that is absolute, climbs out with "..", holds a backslash, newline or an
    // empty or "." part, or is not UTF-8, the same path twice, a file whose size or checksum
    // differs from its header, or past `limits`.
    [[nodiscard]] static QByteArray manifestOf(const QString &path, UpdateArchiveLimits limits = {});
};

} // namespace oz
