#pragma once
// The check that an unpacked update is the one the publisher signed. What is signed is the
// bundle's manifest: one line "<sha-256 in hex>  ./<path>" per regular file, sorted by path
// byte by byte, which is what
//   find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum
// prints inside the bundle (scripts/sign-update signs it). The signature is a detached Ed25519
// signature of the manifest, in base64, checked against the public key the program was built
// with (the build setting OZ_UPDATE_PUBLIC_KEY, 32 raw bytes in base64).
#include <QByteArray>
#include <QString>

namespace oz {

class UpdateSignature final
{
public:
    UpdateSignature() = delete;

    // The key of the build; empty when the build names none, and then no update verifies.
    [[nodiscard]] static QByteArray builtInPublicKey();

    // The manifest of the folder. Throws std::runtime_error for anything a manifest cannot
    // name: a symbolic link, a device or pipe, a path with a newline or backslash, an
    // unreadable file.
    [[nodiscard]] static QByteArray manifestOf(const QString &bundle);

    // True only when `signatureBase64` is a valid signature of the bundle's manifest by `publicKey`
    // (raw, 32 bytes). Never throws: a bundle that cannot be read does not verify.
    [[nodiscard]] static bool verify(const QString &bundle, const QString &signatureBase64, const QByteArray &publicKey);
};

} // namespace oz
