// The update archive read in place before it is unpacked: its manifest is the unpacked bundle's,
// and archives it cannot vouch for, or past its limits, are refused.
#include "self_update/update_archive.h"
#include "self_update/update_signature.h"
#include "update_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace oz::test {
namespace {

// Checks the reader that computes a manifest straight from a zip, without unpacking it. Good
// archives must give the same manifest as UpdateSignature computes from the unpacked folder,
// whether their entries are deflated or stored. Bad ones are made by running zip with special
// options or by editing the bytes of a finished archive, then passed through
// UpdateArchiveTest::write() to manifestOf(), which must throw with the expected reason. The files
// here cover a larger library, spaces in a path, a hidden file and an empty one.
const BundleFiles kArchiveFiles = {{QStringLiteral("ozmira"), "#!/bin/sh\necho new\n"},
                            {QStringLiteral("lib/libozmira_app.so"), QByteArray(3000, 'x')},
                            {QStringLiteral("sub dir/z y.txt"), "spaces"},
                            {QStringLiteral(".hidden"), ""}};

// The archive made by running zip with `arguments` in a folder holding `files`, after `prepare`.
QByteArray zipped(const BundleFiles &files, const QStringList &arguments, const std::function<void(const QString &)> &prepare = {})
{
    QTemporaryDir folder;
    const QString content = folder.filePath(QStringLiteral("content"));
    writeBundle(content, files);
    // Runs after the files are written and before zip starts, so a caller can add what BundleFiles
    // cannot express, such as a symbolic link.
    if (prepare)
        prepare(content);
    QProcess zip;
    zip.setWorkingDirectory(content);
    // Zip runs inside the content folder, so entry names are relative to it. The archive goes one
    // level up, which keeps it from being packed into itself.
    zip.start(QStringLiteral("zip"), arguments + QStringList{QStringLiteral("../update.zip"), QStringLiteral(".")});
    // In the refusal tests this is thrown inside their try block, but the text matches none of the
    // expected reasons, so a zip that fails to run still fails the test.
    if (!zip.waitForFinished(10000) || zip.exitCode() != 0)
        throw std::runtime_error("zip failed");
    QFile archive(folder.filePath(QStringLiteral("update.zip")));
    archive.open(QIODevice::ReadOnly);
    return archive.readAll();
}

// Where the directory entry of `name` starts.
qsizetype directoryEntryOf(const QByteArray &archive, const QByteArray &name)
{
    // Walks the headers of the zip's central directory by their signature. In each one the name's
    // length is at offset 28, low byte first, and the name starts at 46. For
    // "lib/libozmira_app.so" the two length bytes are 20 and 0. The search resumes four bytes on,
    // past the signature just found.
    for (qsizetype at = archive.indexOf("PK\x01\x02"); at >= 0; at = archive.indexOf("PK\x01\x02", at + 4)) {
        const int length = quint8(archive[at + 28]) | quint8(archive[at + 29]) << 8;
        if (archive.mid(at + 46, length) == name)
            return at;
    }
    throw std::runtime_error("no such entry");
}

// Overwrites four bytes with `value`, low byte first as zip stores its numbers: 0x12345678 becomes
// 78 56 34 12. The archive's size stays the same, so the other offsets in it still hold.
void put32(QByteArray &archive, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        archive[at + i] = char((value >> (8 * i)) & 0xff);
}

class UpdateArchiveTest : public testing::Test
{
protected:
    QString write(const QByteArray &bytes)
    {
        // The counter gives each call its own file, update-1.zip and then update-2.zip, since a
        // test may write more than one archive.
        const QString path = folder.filePath(QStringLiteral("update-%1.zip").arg(++m_files));
        // Closed and flushed when it goes out of scope at the return, so the caller gets the path
        // of a complete file.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;

private:
    int m_files = 0;
};

TEST_F(UpdateArchiveTest, TheManifestIsTheUnpackedBundles)
{
    const QByteArray archive = zipOf(kArchiveFiles);
    QTemporaryDir unpacked;
    writeBundle(unpacked.path(), kArchiveFiles);
    EXPECT_EQ(UpdateArchive::manifestOf(write(archive)), UpdateSignature::manifestOf(unpacked.path()));
    // Stored entries read the same as deflated ones.
    EXPECT_EQ(UpdateArchive::manifestOf(write(zipped(kArchiveFiles, {QStringLiteral("-qr0")}))), UpdateSignature::manifestOf(unpacked.path()));
}

// One row of the refusal table. The archive is a function, so it is built when its test runs and
// not while the table is being registered. Empty limits leave the defaults in force.
struct RefusedArchive {
    const char *name;
    std::function<QByteArray()> archive;
    UpdateArchiveLimits limits;
    const char *reasonContains;
};

class RefusedArchives : public UpdateArchiveTest, public testing::WithParamInterface<RefusedArchive> {};

TEST_P(RefusedArchives, AreRefusedWithTheirReason)
{
    try {
        (void)UpdateArchive::manifestOf(write(GetParam().archive()), GetParam().limits);
        // Reached only if manifestOf() did not throw, which means a bad archive was accepted.
        ADD_FAILURE() << "the archive was read";
    } catch (const std::runtime_error &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromLatin1(GetParam().reasonContains))) << error.what();
    }
}

// Packs a file under a harmless name, then swaps that name in the raw bytes, since zip itself
// would not store the wanted one. The swap reaches both the entry's local header and the
// directory. Both names must have the same length, such as the seven characters of "aa/evil" and
// "../evil", or the lengths and offsets in the headers would no longer fit.
QByteArray renamed(const char *from, const char *to)
{
    BundleFiles files = kArchiveFiles;
    files[QString::fromLatin1(from)] = "payload";
    return zipped(files, {QStringLiteral("-qr")}).replace(from, to);
}

// Two rows tighten the limits instead of breaking the archive: the four files against a limit of 3
// entries, and 4 MiB of zeros against 1 MiB, which is the 1048576 in the message. The cut_short
// row keeps the first 200 bytes only, so the record at the end that marks a zip is lost.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedArchives,
    testing::Values(
        RefusedArchive{"not_a_zip", [] { return QByteArray("<html><body>Bad gateway</body></html>"); }, {}, "not a zip archive"},
        RefusedArchive{"empty", [] { return QByteArray(); }, {}, "empty"},
        RefusedArchive{"more_entries_than_allowed", [] { return zipOf(kArchiveFiles); }, {.entries = 3}, "more than 3 entries"},
        // A bomb: a little archive that inflates far past what an update may be.
        RefusedArchive{"inflates_past_the_limit",
                       [] { return zipOf({{QStringLiteral("zeros"), QByteArray(4 * 1024 * 1024, '\0')}}); },
                       {.unpackedBytes = 1024 * 1024}, "larger than 1048576 bytes in all"},
        RefusedArchive{"symbolic_link",
                       [] {
                           // The y option stores a link as a link; without it zip would follow the
                           // link and pack the target's content as an ordinary file.
                           return zipped(kArchiveFiles, {QStringLiteral("-qry")}, [](const QString &content) {
                               QFile::link(QStringLiteral("/etc/passwd"), QDir(content).filePath(QStringLiteral("passwd")));
                           });
                       },
                       {}, "link or special file"},
        RefusedArchive{"climbs_out", [] { return renamed("aa/evil", "../evil"); }, {}, "outside its folder"},
        RefusedArchive{"absolute_path", [] { return renamed("xetc/evil", "/etc/evil"); }, {}, "cannot hold"},
        RefusedArchive{"backslash", [] { return renamed("a_evil", "a\\evil"); }, {}, "cannot hold"},
        RefusedArchive{"same_path_twice", [] { return renamed("ozmirb", "ozmira"); }, {}, "twice"},
        RefusedArchive{"encrypted", [] { return zipped(kArchiveFiles, {QStringLiteral("-qr"), QStringLiteral("-P"), QStringLiteral("pw")}); },
                       {}, "encrypted"},
        RefusedArchive{"size_below_the_content",
                       [] {
                           QByteArray archive = zipOf(kArchiveFiles);
                           // Offset 24 of a directory entry holds the unpacked size. It now claims
                           // 10 bytes for a file of 3000, so reading has to stop on the real
                           // content and not rely on the header.
                           put32(archive, directoryEntryOf(archive, "lib/libozmira_app.so") + 24, 10);
                           return archive;
                       },
                       {}, "larger than its header says"},
        RefusedArchive{"checksum_wrong",
                       [] {
                           QByteArray archive = zipOf(kArchiveFiles);
                           // Offset 16 holds the entry's CRC-32. Only the checksum in the
                           // directory changes while the data stays intact, so the mismatch shows
                           // up once the content is read and summed.
                           put32(archive, directoryEntryOf(archive, "lib/libozmira_app.so") + 16, 0x12345678);
                           return archive;
                       },
                       {}, "differs from its header"},
        RefusedArchive{"cut_short", [] { return zipOf(kArchiveFiles).left(200); }, {}, "not a zip archive"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test
