// The bundle's signature: what the manifest and the statement cover, what they refuse, and
// that the release tool (scripts/sign-update) signs what the program checks.
#include "self_update/update_signature.h"
#include "update_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace oz::test {
namespace {

// The names are chosen for the manifest's order and format: a dot file, a capital letter, a
// subfolder and spaces. In byte order they sort as the dot, B, o and s.
const BundleFiles kFiles = {{QStringLiteral("ozmira"), "program"},
                            {QStringLiteral("B.txt"), "capital first"},
                            {QStringLiteral(".hidden"), "dot files count"},
                            {QStringLiteral("sub dir/z y.txt"), "spaces"}};

// Checks which files are listed, in what order, and the form of a line: the SHA-256 in hex, two
// spaces and the path from "./". The folder named empty must leave no trace, as it holds no file.
TEST(UpdateSignature, TheManifestListsEveryRegularFileByPath)
{
    QTemporaryDir bundle;
    writeBundle(bundle.path(), kFiles);
    QDir().mkpath(bundle.filePath(QStringLiteral("empty")));
    const QByteArray manifest = UpdateSignature::manifestOf(bundle.path());
    QStringList paths;
    // A line starts with 64 hex digits and two spaces, so the path begins at position 66. The
    // piece after the last line break is empty and is skipped.
    for (const QByteArray &line : manifest.split('\n'))
        if (!line.isEmpty())
            paths.append(QString::fromUtf8(line.mid(66)));
    EXPECT_EQ(paths, (QStringList{"./.hidden", "./B.txt", "./ozmira", "./sub dir/z y.txt"}));
    EXPECT_TRUE(manifest.startsWith(QCryptographicHash::hash("dot files count", QCryptographicHash::Sha256).toHex() + "  ./.hidden\n"));
}

// Starts from one signature that verifies and then changes one thing at a time: the key, the
// signature, the folder or the version. Each refusal can thus be put down to that change, and each
// comes back as false, not as an exception.
TEST(UpdateSignature, OnlyTheSignedBundleOfThatVersionUnderTheBuiltKeyVerifies)
{
    QTemporaryDir bundle;
    writeBundle(bundle.path(), kFiles);
    TestSigner signer;
    TestSigner stranger;
    const QString version = QStringLiteral("2.0.0");
    const QString signature = signer.signRelease(kFiles, version);
    EXPECT_TRUE(UpdateSignature::verify(bundle.path(), version, signature, signer.publicKey()));
    EXPECT_FALSE(UpdateSignature::verify(bundle.path(), version, signature, stranger.publicKey()));
    EXPECT_FALSE(UpdateSignature::verify(bundle.path(), version, signature, QByteArray())) << "a build without a key trusts nothing";
    EXPECT_FALSE(UpdateSignature::verify(bundle.path(), version, QString(), signer.publicKey()));
    EXPECT_FALSE(UpdateSignature::verify(bundle.path(), version, QStringLiteral("not base64!"), signer.publicKey()));
    EXPECT_FALSE(UpdateSignature::verify(bundle.filePath(QStringLiteral("missing")), version, signature, signer.publicKey()));
    // The version is signed with the files: the same bundle cannot be offered as another release.
    EXPECT_FALSE(UpdateSignature::verify(bundle.path(), QStringLiteral("9.9.9"), signature, signer.publicKey()));
    // A line break at the end of the version must not be trimmed away, since the statement is
    // built from lines and the version stands on one of them.
    EXPECT_FALSE(UpdateSignature::verify(bundle.path(), QStringLiteral("2.0.0\n"), signature, signer.publicKey()));
    // The manifest alone, as releases were signed before the version was, does not verify.
    EXPECT_FALSE(UpdateSignature::verify(bundle.path(), version, signer.sign(UpdateSignature::manifestOf(bundle.path())),
                                         signer.publicKey()));

    // Comes last because it alters the bundle that the checks above need unchanged. The content
    // stays the same, so the refusal shows that paths are signed too.
    QFile::rename(bundle.filePath(QStringLiteral("B.txt")), bundle.filePath(QStringLiteral("C.txt")));
    EXPECT_FALSE(UpdateSignature::verify(bundle.path(), version, signature, signer.publicKey())) << "a renamed file changes the manifest";
}

// Fixes the exact bytes that are signed. Any change to the header lines or their order would make
// signatures of existing releases fail, so it has to be made in the release tool as well.
TEST(UpdateSignature, TheStatementNamesFormatBundleAndVersionBeforeTheManifest)
{
    EXPECT_EQ(UpdateSignature::statementOf(QStringLiteral("1.2.3"), "abc  ./x\n"),
              QByteArray("ozmira-update 1\nbundle ozmira-linux\nversion 1.2.3\nabc  ./x\n"));
}

// The link points to a file outside the bundle. Making the manifest must fail instead of following
// the link or leaving it out, so no signature can be made over such a folder.
TEST(UpdateSignature, LinksAreRefusedEvenWhenSigned)
{
    QTemporaryDir bundle;
    writeBundle(bundle.path(), kFiles);
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc/passwd"), bundle.filePath(QStringLiteral("lib"))));
    EXPECT_THROW((void)UpdateSignature::manifestOf(bundle.path()), std::runtime_error);
}

// Uses the release script itself with a fresh key, where the other tests sign through TestSigner.
// This catches the script and the program drifting apart in how they build the statement.
TEST(UpdateSignature, TheReleaseToolSignsWhatTheProgramChecks)
{
    QTemporaryDir work;
    const QString key = work.filePath(QStringLiteral("key.pem"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                             QStringLiteral("ed25519"), QStringLiteral("-out"), key}),
              0);
    const QString bundle = work.filePath(QStringLiteral("bundle"));
    writeBundle(bundle, kFiles);
    // The script is found through OZ_SOURCE_DIR, so the variable has to point at the source tree
    // when the test runs.
    const QString tool = QDir(qEnvironmentVariable("OZ_SOURCE_DIR")).filePath(QStringLiteral("scripts/sign-update"));
    // Runs the tool and returns its standard output without the final line break. The exit code is
    // checked with EXPECT because ASSERT cannot be used in a function that returns a value; the
    // tool's error text is added to the failure.
    const auto output = [&](const QStringList &arguments) {
        QProcess run;
        run.start(QStringLiteral("bash"), QStringList{tool} + arguments);
        run.waitForFinished(10000);
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        return run.readAllStandardOutput().trimmed();
    };
    const QByteArray publicKey = QByteArray::fromBase64(output({QStringLiteral("key"), key}));
    const QString signature = QString::fromLatin1(output({QStringLiteral("sign"), key, bundle, QStringLiteral("1.4.0")}));
    // The tool prints the key as base64, and 32 bytes after decoding show that it is the raw key
    // that verify takes, without any wrapping.
    EXPECT_EQ(publicKey.size(), 32);
    EXPECT_TRUE(UpdateSignature::verify(bundle, QStringLiteral("1.4.0"), signature, publicKey));
    EXPECT_FALSE(UpdateSignature::verify(bundle, QStringLiteral("1.4.1"), signature, publicKey));
}

} // namespace
} // namespace oz::test
