/*
 * Writes PNG and TIFF files whose headers state the full width and height while the pixel data may
 * stop after a few rows. Both writers take their pixels from deflateZeroRows, which hands on
 * compressed pieces through a callback: the PNG wraps each in a chunk of its own, the TIFF joins
 * them into one strip and counts the bytes. The PNG can be written straight through, while the
 * TIFF must go back to its header once the strip's length is known. A file that cannot be opened
 * or a compressor that cannot start raises std::runtime_error.
 */
#include "tests/support/image_bomb.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <functional>
#include <stdexcept>

namespace oz::test {
namespace {

// The zlib stream is still finished properly after these rows; only the picture is short of the
// height its header states.
constexpr int kRowsOfAPartialBomb = 16;

// Deflates `rows` rows of `rowBytes` zero bytes as one zlib stream, handing the output on in
// pieces as it comes.
void deflateZeroRows(qint64 rowBytes, int rows, const std::function<void(const QByteArray &)> &out)
{
    // Zeroing the structure also selects zlib's default allocators, which deflateInit reads.
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("deflateInit failed");
    // The same row is fed again for each pass, so memory stays at one row and a 1 MiB piece
    // whatever the height.
    const QByteArray row(rowBytes, '\0');
    QByteArray piece(1 << 20, Qt::Uninitialized);
    // Runs once more than there are rows: with 16 rows, passes 0 to 15 feed data and pass 16 feeds
    // none but asks for the end of the stream.
    for (int at = 0; at <= rows; ++at) {
        const bool last = at == rows;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        stream.avail_in = last ? 0 : uInt(row.size());
        // A completely filled piece may mean that more output is waiting, so deflate is called
        // again until it leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(piece.data());
            stream.avail_out = uInt(piece.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            // zlib often takes in a row without giving anything out. Without this test the PNG
            // would get empty chunks.
            if (const qsizetype made = piece.size() - qsizetype(stream.avail_out); made > 0)
                out(piece.first(made));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The stored length counts the data alone, while the checksum covers the four type letters as
// well.
void writePngChunk(QFile &file, const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    file.write(bigEndian32(quint32(data.size())));
    file.write(typed);
    file.write(bigEndian32(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size())))));
}

// Writes exactly the size of T, so callers name the type explicitly to fix each field's width.
template<class T>
void writeLittle(QByteArray &bytes, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

} // namespace

void writePngBomb(const QString &path, int width, int height, bool whole)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the PNG");
    // The length is passed because the bytes are a signature, not text; the five header bytes
    // below need it too, since they contain nulls.
    file.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray header = bigEndian32(quint32(width)) + bigEndian32(quint32(height));
    header += QByteArray("\x08\x00\x00\x00\x00", 5); // 8-bit grey, deflate, no interlace
    writePngChunk(file, "IHDR", header);
    // Each row is its filter byte (none) and its pixels.
    deflateZeroRows(qint64(width) + 1, whole ? height : kRowsOfAPartialBomb,
                    [&file](const QByteArray &piece) { writePngChunk(file, "IDAT", piece); });
    writePngChunk(file, "IEND", {});
}

void writeTiffBomb(const QString &path, int width, int height, bool whole)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the TIFF");
    // The header, then the one strip of pixels, then the directory that names them.
    file.write("II*\0\0\0\0\0", 8);
    // Known only after deflating, which is why the directory comes after the pixels.
    quint32 stripBytes = 0;
    deflateZeroRows(width, whole ? height : kRowsOfAPartialBomb, [&](const QByteArray &piece) {
        file.write(piece);
        stripBytes += quint32(piece.size());
    });
    // TIFF wants the directory at an even offset. A strip of 101 bytes ends at 109, so one padding
    // byte is written and the directory starts at 110.
    const quint32 directoryAt = 8 + stripBytes + (stripBytes % 2);
    if (stripBytes % 2)
        file.write("\0", 1);
    struct Entry {
        quint16 tag;
        quint16 type; // 3 SHORT, 4 LONG
        quint32 value;
    };
    // TIFF requires the entries in ascending order of tag; a new one has to go in its place.
    const Entry entries[] = {
        {256, 4, quint32(width)}, {257, 4, quint32(height)}, {258, 3, 8}, {259, 3, 8 /* deflate */}, {262, 3, 1 /* black is zero */},
        {273, 4, 8},              {277, 3, 1},               {278, 4, quint32(height)},           {279, 4, stripBytes},
    };
    QByteArray directory;
    writeLittle<quint16>(directory, quint16(std::size(entries)));
    for (const Entry &entry : entries) {
        writeLittle<quint16>(directory, entry.tag);
        writeLittle<quint16>(directory, entry.type);
        writeLittle<quint32>(directory, 1);
        // A SHORT fills the first two bytes of the four-byte value field and the rest is padding,
        // so both branches write an entry of 12 bytes.
        if (entry.type == 3) {
            writeLittle<quint16>(directory, quint16(entry.value));
            writeLittle<quint16>(directory, 0);
        } else {
            writeLittle<quint32>(directory, entry.value);
        }
    }
    writeLittle<quint32>(directory, 0); // no further directory
    file.write(directory);
    // Fills in the directory's offset, left zero when the header was written.
    file.seek(4);
    QByteArray offset;
    writeLittle<quint32>(offset, directoryAt);
    file.write(offset);
}

} // namespace oz::test
