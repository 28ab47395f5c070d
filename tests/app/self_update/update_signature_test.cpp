// The bundle's signature: what the manifest covers, what it refuses, and that the release
// tool (scripts/sign-update) signs what the program checks.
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

const BundleFiles kFiles = {{QStringLiteral("ozmira"), "program"},
                            {QStringLiteral("B.txt"), "capital first"},
                            {QStringLiteral(".hidden"), "dot files count"},
                            {QStringLiteral("sub dir/z y.txt"), "spaces"}};

TEST(UpdateSignature, TheManifestListsEveryRegularFileByPath)
{
    QTemporaryDir bundle;
    writeBundle(bundle.path(), kFiles);
    QDir().mkpath(bundle.filePath(QStringLiteral("empty")));
    const QByteArray manifest = UpdateSignature::manifestOf(bundle.path());
    QStringList paths;
    for (const QByteArray &line : manifest.split('\n'))
        if (!line.isEmpty())
            paths.append(QString::fromUtf8(line.mid(66)));
    EXPECT_EQ(paths, (QStringList{"./.hidden", "./B.txt", "./ozmira", "./sub dir/z y.txt"}));
    EXPECT_TRUE(manifest.startsWith(QCryptographicHash::hash("dot files count", QCryptographicHash::Sha256).toHex() + "  ./.hidden\n"));
}

TEST(UpdateSignature, OnlyTheSignedBundleUnderTheBuiltKeyVerifies)
{
    QTemporaryDir bundle;
    writeBundle(bundle.path(), kFiles);
    TestSigner signer;
    TestSigner stranger;
    const QString signature = signer.sign(UpdateSignature::manifestOf(bundle.path()));
    EXPECT_TRUE(UpdateSignature::verify(bundle.path(), signature, signer.publicKey()));
    EXPECT_FALSE(UpdateSignature::verify(bundle.path(), signature, stranger.publicKey()));
    EXPECT_FALSE(UpdateSignature::verify(bundle.path(), signature, QByteArray())) << "a build without a key trusts nothing";
    EXPECT_FALSE(UpdateSignature::verify(bundle.path(), QString(), signer.publicKey()));
    EXPECT_FALSE(UpdateSignature::verify(bundle.path(), QStringLiteral("not base64!"), signer.publicKey()));
    EXPECT_FALSE(UpdateSignature::verify(bundle.filePath(QStringLiteral("missing")), signature, signer.publicKey()));

    QFile::rename(bundle.filePath(QStringLiteral("B.txt")), bundle.filePath(QStringLiteral("C.txt")));
    EXPECT_FALSE(UpdateSignature::verify(bundle.path(), signature, signer.publicKey())) << "a renamed file changes the manifest";
}

TEST(UpdateSignature, LinksAreRefusedEvenWhenSigned)
{
    QTemporaryDir bundle;
    writeBundle(bundle.path(), kFiles);
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc/passwd"), bundle.filePath(QStringLiteral("lib"))));
    EXPECT_THROW((void)UpdateSignature::manifestOf(bundle.path()), std::runtime_error);
}

TEST(UpdateSignature, TheReleaseToolSignsWhatTheProgramChecks)
{
    QTemporaryDir work;
    const QString key = work.filePath(QStringLiteral("key.pem"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                             QStringLiteral("ed25519"), QStringLiteral("-out"), key}),
              0);
    const QString bundle = work.filePath(QStringLiteral("bundle"));
    writeBundle(bundle, kFiles);
    const QString tool = QDir(qEnvironmentVariable("OZ_SOURCE_DIR")).filePath(QStringLiteral("scripts/sign-update"));
    const auto output = [&](const QStringList &arguments) {
        QProcess run;
        run.start(QStringLiteral("bash"), QStringList{tool} + arguments);
        run.waitForFinished(10000);
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        return run.readAllStandardOutput().trimmed();
    };
    const QByteArray publicKey = QByteArray::fromBase64(output({QStringLiteral("key"), key}));
    const QString signature = QString::fromLatin1(output({QStringLiteral("sign"), key, bundle}));
    EXPECT_EQ(publicKey.size(), 32);
    EXPECT_TRUE(UpdateSignature::verify(bundle, signature, publicKey));
}

} // namespace
} // namespace oz::test
