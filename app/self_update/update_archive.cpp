/*
 * Computes the manifest of a zip archive without unpacking it. The file is memory-mapped and
 * wrapped in Bytes; endRecordOffset finds the end record, filesOf walks the directory it points to
 * and collects checked Entry values, and hashContent runs each file's content through SHA-256
 * under one byte budget shared by the whole archive. A failed check goes through refuse, which
 * throws, so the manifest comes back complete or not at all.
 */
#include "self_update/update_archive.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QSet>
#include <QUtf8StringView>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace oz {
namespace {

constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr qsizetype kEndRecordSize = 22;
constexpr qsizetype kDirectoryEntrySize = 46;
constexpr qsizetype kLocalHeaderSize = 30;
constexpr qsizetype kLongestComment = 0xffff;
constexpr quint16 kEncrypted = 0x0001;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;
constexpr quint8 kMadeOnUnix = 3;
constexpr quint32 kFileTypeMask = 0170000;
constexpr quint32 kRegularFile = 0100000;
constexpr quint32 kDirectory = 0040000;

[[noreturn]] void refuse(const QString &why)
{
    throw std::runtime_error(QStringLiteral("The update archive is refused: %1").arg(why).toStdString());
}

// The archive's bytes, read little-endian with every read checked against the end.
class Bytes final
{
public:
    Bytes(const uchar *data, qint64 size) : m_data(data), m_size(size) {}

    [[nodiscard]] qint64 size() const { return m_size; }
    // The length is compared with what remains, not offset + length with the size, so no sum can
    // overflow. With 100 bytes, offset 98 and length 4 are refused because 4 > 2; offset 100 with
    // length 0 passes.
    [[nodiscard]] const uchar *at(qint64 offset, qint64 length) const
    {
        if (offset < 0 || length < 0 || offset > m_size || length > m_size - offset)
            refuse(QStringLiteral("it ends early"));
        return m_data + offset;
    }
    [[nodiscard]] quint16 u16(qint64 offset) const
    {
        const uchar *p = at(offset, 2);
        return quint16(p[0] | p[1] << 8);
    }
    [[nodiscard]] quint32 u32(qint64 offset) const
    {
        const uchar *p = at(offset, 4);
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    }

private:
    const uchar *m_data;
    qint64 m_size;
};

struct Entry {
    QByteArray path;
    quint16 flags = 0;
    quint16 method = 0;
    quint32 crc = 0;
    quint32 packedSize = 0;
    quint32 size = 0;
    qint64 localHeader = 0;
};

// The end record: where the directory starts and how many entries it holds.
qint64 endRecordOffset(const Bytes &bytes)
{
    // A comment of up to 65535 bytes may follow the record, so the search runs backwards over that
    // span: for 100000 bytes, from 99978 down to 34443. Under 22 bytes the start is negative, the
    // loop does not run and the archive is refused.
    const qint64 earliest = std::max<qint64>(0, bytes.size() - kEndRecordSize - kLongestComment);
    for (qint64 offset = bytes.size() - kEndRecordSize; offset >= earliest; --offset) {
        if (bytes.u32(offset) == kEndOfDirectory)
            return offset;
    }
    refuse(QStringLiteral("it is not a zip archive"));
}

// A name as the manifest writes it: a relative path of plain parts, without a trailing "/".
QByteArray checkedPath(QByteArray name, bool &isDirectory)
{
    isDirectory = name.endsWith('/');
    if (isDirectory)
        name.chop(1);
    // A newline is refused because the manifest holds one file per line.
    if (name.isEmpty() || name.startsWith('/') || name.contains('\\') || name.contains('\n') || name.contains('\0') ||
        !QUtf8StringView(name).isValidUtf8())
        refuse(QStringLiteral("it names a file it cannot hold: %1").arg(QString::fromUtf8(name)));
    // The split turns "a//b" or "lib//" (already cut to "lib/") into a list with an empty part,
    // which is refused.
    for (const QByteArray &part : name.split('/')) {
        if (part.isEmpty() || part == "." || part == "..")
            refuse(QStringLiteral("it names a path outside its folder: %1").arg(QString::fromUtf8(name)));
    }
    return name;
}

// Whether an entry is a folder; anything but a regular file or folder (a link, a device) is refused.
bool isFolderEntry(const QByteArray &name, quint16 madeBy, quint32 externalAttributes, bool namedAsFolder)
{
    // The high byte of madeBy names the system; for Unix the upper 16 bits of the attributes are
    // the file mode. 0x81a40000 gives 0100644, masked to 0100000, a regular file; a symbolic link
    // gives 0120000 and is refused. A type of 0 leaves the decision to the name's trailing slash.
    if (madeBy >> 8 == kMadeOnUnix) {
        const quint32 type = (externalAttributes >> 16) & kFileTypeMask;
        if (type == kDirectory)
            return true;
        if (type != 0 && type != kRegularFile)
            refuse(QStringLiteral("it holds a link or special file: %1").arg(QString::fromUtf8(name)));
    }
    return namedAsFolder;
}

// The directory's files, checked; folders are left out, as the manifest leaves them out.
QList<Entry> filesOf(const Bytes &bytes, qsizetype maxEntries)
{
    const qint64 end = endRecordOffset(bytes);
    const quint16 count = bytes.u16(end + 10);
    const quint32 directorySize = bytes.u32(end + 12);
    const quint32 directoryStart = bytes.u32(end + 16);
    if (count == 0xffff || directorySize == 0xffffffff || directoryStart == 0xffffffff)
        refuse(QStringLiteral("it is a zip64 archive"));
    if (count > maxEntries)
        refuse(QStringLiteral("it holds more than %1 entries").arg(maxEntries));
    QList<Entry> files;
    QSet<QByteArray> seen;
    qint64 offset = directoryStart;
    for (quint16 index = 0; index < count; ++index) {
        if (bytes.u32(offset) != kDirectoryEntry)
            refuse(QStringLiteral("its directory is damaged"));
        const quint16 madeBy = bytes.u16(offset + 4);
        const quint16 nameLength = bytes.u16(offset + 28);
        const quint32 attributes = bytes.u32(offset + 38);
        const QByteArray name(reinterpret_cast<const char *>(bytes.at(offset + kDirectoryEntrySize, nameLength)), nameLength);
        bool namedAsFolder = false;
        Entry entry{.path = checkedPath(name, namedAsFolder),
                    .flags = bytes.u16(offset + 8),
                    .method = bytes.u16(offset + 10),
                    .crc = bytes.u32(offset + 16),
                    .packedSize = bytes.u32(offset + 20),
                    .size = bytes.u32(offset + 24),
                    .localHeader = bytes.u32(offset + 42)};
        // Steps over the fixed part, name, extra field and comment: a 12-byte name with a 28-byte
        // extra field and no comment moves 86 bytes on.
        offset += kDirectoryEntrySize + nameLength + bytes.u16(offset + 30) + bytes.u16(offset + 32);
        // checkedPath has dropped the trailing slash, so a folder "lib/" and a file "lib" collide
        // here too; folders enter the set although the result leaves them out.
        if (seen.contains(entry.path))
            refuse(QStringLiteral("it names %1 twice").arg(QString::fromUtf8(entry.path)));
        seen.insert(entry.path);
        if (entry.flags & kEncrypted)
            refuse(QStringLiteral("%1 is encrypted").arg(QString::fromUtf8(entry.path)));
        if (!isFolderEntry(entry.path, madeBy, attributes, namedAsFolder))
            files.append(std::move(entry));
    }
    return files;
}

// The file's content through `hash`, with `budget` the bytes that may still be inflated in all
// (of `limit`).
void hashContent(const Bytes &bytes, const Entry &entry, QCryptographicHash &hash, qint64 &budget, qint64 limit)
{
    const qint64 local = entry.localHeader;
    if (bytes.u32(local) != kLocalHeader)
        refuse(QStringLiteral("the entry of %1 is damaged").arg(QString::fromUtf8(entry.path)));
    // The local header carries its own name and extra lengths, which may differ from the
    // directory's, so the start of the data is computed from these.
    const qint64 dataStart = local + kLocalHeaderSize + bytes.u16(local + 26) + bytes.u16(local + 28);
    const uchar *packed = bytes.at(dataStart, entry.packedSize);
    qint64 produced = 0;
    uLong crc = crc32(0, nullptr, 0);
    // Receives the content of stored and deflated files alike and checks the limits before
    // hashing. With 100000 bytes of budget left, a 65536-byte chunk leaves 34464; a second full
    // one takes it below zero and is refused.
    const auto take = [&](const uchar *data, qint64 length) {
        produced += length;
        budget -= length;
        if (budget < 0)
            refuse(QStringLiteral("its files are larger than %1 bytes in all").arg(limit));
        if (produced > qint64(entry.size))
            refuse(QStringLiteral("%1 is larger than its header says").arg(QString::fromUtf8(entry.path)));
        hash.addData(QByteArrayView(data, length));
        crc = crc32(crc, data, uInt(length));
    };
    if (entry.method == kStored) {
        take(packed, entry.packedSize);
    } else if (entry.method == kDeflated) {
        z_stream stream{};
        // Negative window bits select raw deflate, the form zip uses, without a zlib header or
        // trailer.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            refuse(QStringLiteral("it cannot be inflated"));
        // Frees the inflate state when refuse throws from the loop as well as at the normal end.
        const std::unique_ptr<z_stream, int (*)(z_stream *)> ending(&stream, inflateEnd);
        stream.next_in = const_cast<Bytef *>(packed);
        stream.avail_in = entry.packedSize;
        std::array<uchar, 64 * 1024> chunk{};
        int status = Z_OK;
        // Runs until the stream's own end marker, so data cut short cannot pass as complete. When
        // inflate can make no progress it returns Z_BUF_ERROR, which the first check refuses, so
        // the loop cannot spin.
        while (status != Z_STREAM_END) {
            stream.next_out = chunk.data();
            stream.avail_out = uInt(chunk.size());
            status = inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END)
                refuse(QStringLiteral("%1 is damaged").arg(QString::fromUtf8(entry.path)));
            const qint64 length = qint64(chunk.size()) - stream.avail_out;
            if (length == 0 && status == Z_OK && stream.avail_in == 0)
                refuse(QStringLiteral("%1 ends early").arg(QString::fromUtf8(entry.path)));
            take(chunk.data(), length);
        }
    } else {
        refuse(QStringLiteral("%1 is compressed in a way it cannot read").arg(QString::fromUtf8(entry.path)));
    }
    // Content that is too long was refused in `take`; this catches content that is too short or
    // has another checksum.
    if (produced != qint64(entry.size) || crc != entry.crc)
        refuse(QStringLiteral("%1 differs from its header").arg(QString::fromUtf8(entry.path)));
}

} // namespace

QByteArray UpdateArchive::manifestOf(const QString &path, UpdateArchiveLimits limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(file.errorString());
    const qint64 size = file.size();
    // An empty file is not mapped, and its null pointer meets the same refusal as a failed
    // mapping. The mapping ends with `file`, which must therefore outlive every read through
    // `bytes`.
    const uchar *data = size > 0 ? file.map(0, size) : nullptr;
    if (!data)
        refuse(QStringLiteral("it is empty or cannot be read"));
    const Bytes bytes(data, size);
    QList<Entry> files = filesOf(bytes, limits.entries);
    // Makes the manifest independent of the archive's own order: "B" (0x42) sorts before "a"
    // (0x61). Paths are unique by now, so there are no ties.
    std::sort(files.begin(), files.end(), [](const Entry &a, const Entry &b) { return a.path < b.path; });
    // Passed by reference to each hashContent call, so the limit covers the sum of the files, not
    // each one alone.
    qint64 budget = limits.unpackedBytes;
    QByteArray manifest;
    for (const Entry &entry : files) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hashContent(bytes, entry, hash, budget, limits.unpackedBytes);
        manifest += hash.result().toHex() + "  ./" + entry.path + '\n';
    }
    return manifest;
}

} // namespace oz
