/*
 * Checks that an unpacked bundle is the one signed for a given version. verify has manifestOf list
 * the files with their hashes, statementOf puts format, bundle name and version in front, and the
 * Ed25519 signature is checked over that text. Signer and verifier must therefore produce the same
 * bytes, down to path order and line ends. Problems with the folder are thrown by manifestOf and
 * become a plain false in verify.
 */
#include "self_update/update_signature.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#ifndef OZ_UPDATE_PUBLIC_KEY
// Has to be a string literal in base64, since builtInPublicKey decodes it.
#define OZ_UPDATE_PUBLIC_KEY ""
#endif

namespace oz {
namespace {

constexpr qsizetype kEd25519KeyBytes = 32;
constexpr qsizetype kEd25519SignatureBytes = 64;

QByteArray sha256Hex(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read %1").arg(path).toStdString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        throw std::runtime_error(QStringLiteral("Cannot read %1").arg(path).toStdString());
    return hash.result().toHex();
}

bool ed25519Verifies(const QByteArray &message, const QByteArray &signature, const QByteArray &publicKey)
{
    // Wrong lengths are refused before OpenSSL sees them; an empty key or signature ends here, so
    // an unsigned release does not verify.
    if (publicKey.size() != kEd25519KeyBytes || signature.size() != kEd25519SignatureBytes)
        return false;
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY *)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(publicKey.constData()),
                                    size_t(publicKey.size())),
        EVP_PKEY_free);
    if (!key)
        return false;
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 hashes the message itself: no digest is named, and the message goes in whole.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char *>(message.constData()),
                            size_t(message.size())) == 1;
}

} // namespace

QByteArray UpdateSignature::builtInPublicKey()
{
    return QByteArray::fromBase64(QByteArrayLiteral(OZ_UPDATE_PUBLIC_KEY));
}

QByteArray UpdateSignature::manifestOf(const QString &bundle)
{
    const QDir root(bundle);
    if (!root.exists())
        throw std::runtime_error(QStringLiteral("The update folder %1 does not exist").arg(bundle).toStdString());
    QList<QByteArray> paths;
    // Hidden and System are needed to have dot files, broken links and special files listed at
    // all; left out, they would go unnoticed instead of being hashed or refused.
    QDirIterator entries(bundle, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString relative = root.relativeFilePath(entry.filePath());
        // Must come before the isDir and isFile tests, which follow a link and would judge its
        // target.
        if (entry.isSymLink())
            throw std::runtime_error(QStringLiteral("The update holds a symbolic link: %1").arg(relative).toStdString());
        // A directory gets no line of its own; Subdirectories makes the iterator visit the files
        // inside it.
        if (entry.isDir())
            continue;
        if (!entry.isFile())
            throw std::runtime_error(QStringLiteral("The update holds a special file: %1").arg(relative).toStdString());
        // The manifest has one line per file and no escaping, so a line break in a name could pass
        // for another entry.
        if (relative.contains(QLatin1Char('\n')) || relative.contains(QLatin1Char('\\')))
            throw std::runtime_error(QStringLiteral("The update holds a file name it cannot sign: %1").arg(relative).toStdString());
        paths.append(relative.toUtf8());
    }
    // The iterator promises no order, so the paths are sorted by their UTF-8 bytes, independent of
    // locale and file system.
    std::sort(paths.begin(), paths.end());
    QByteArray manifest;
    // A file bin/app gives its 64 hex digits, two spaces and "./bin/app", ended by a line feed.
    // The last line has one too.
    for (const QByteArray &path : paths)
        manifest += sha256Hex(root.filePath(QString::fromUtf8(path))) + "  ./" + path + '\n';
    return manifest;
}

QByteArray UpdateSignature::statementOf(const QString &version, const QByteArray &manifest)
{
    // The version is part of the signed text, so a signature made for 1.1.0 does not verify the
    // same files presented as 1.2.0.
    return kFormat + "\nbundle " + kBundle + "\nversion " + version.toUtf8() + '\n' + manifest;
}

bool UpdateSignature::verifyManifest(const QByteArray &manifest, const QString &version, const QString &signatureBase64,
                                     const QByteArray &publicKey)
{
    // A version that could carry a line of its own would let one statement read as another.
    if (version.isEmpty() || version.contains(QLatin1Char('\n')) || version.contains(QLatin1Char('\r')))
        return false;
    // Surrounding white space is tolerated, but a stray character inside fails the decoding, where
    // the default mode would skip it.
    const auto signature = QByteArray::fromBase64Encoding(signatureBase64.trimmed().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
    return signature && ed25519Verifies(statementOf(version, manifest), *signature, publicKey);
}

bool UpdateSignature::verify(const QString &bundle, const QString &version, const QString &signatureBase64,
                             const QByteArray &publicKey)
{
    // A bundle that cannot be read or listed in full counts as not verified, so the caller has a
    // single answer to act on.
    try {
        return verifyManifest(manifestOf(bundle), version, signatureBase64, publicKey);
    } catch (const std::runtime_error &) {
        return false;
    }
}

} // namespace oz
