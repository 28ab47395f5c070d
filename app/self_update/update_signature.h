#pragma once
// The check that an update is the one the publisher signed, for this bundle and this version.
// What is signed is the release's statement: three lines naming the format, the bundle and the
// version, then the bundle's manifest: one line "<sha-256 in hex>  ./<path>" per regular file,
// sorted by path byte by byte, which is what
//   find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum
// prints inside the bundle (scripts/sign-update signs it):
//   ozmira-update 1
//   bundle ozmira-linux
//   version 1.2.3
//   <manifest>
// so that a signed release cannot be offered again under another version or for another
// bundle. The signature is a detached Ed25519 signature of the statement, in base64, checked
// against the public key the program was built with (the build setting OZ_UPDATE_PUBLIC_KEY,
// 32 raw bytes in base64).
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

    static inline const QByteArray kFormat = QByteArrayLiteral("ozmira-update 1");
    static inline const QByteArray kBundle = QByteArrayLiteral("ozmira-linux");

    // The statement a release of `version` whose bundle has `manifest` is signed over.
    [[nodiscard]] static QByteArray statementOf(const QString &version, const QByteArray &manifest);

    // True only when `signatureBase64` is a valid signature by `publicKey` (raw, 32 bytes) of the
    // statement of `version` with `manifest`.
    [[nodiscard]] static bool verifyManifest(const QByteArray &manifest, const QString &version,
                                             const QString &signatureBase64, const QByteArray &publicKey);
    // The same for the unpacked bundle in the folder `bundle`. Never throws: a bundle that
    // cannot be read does not verify.
    [[nodiscard]] static bool verify(const QString &bundle, const QString &version, const QString &signatureBase64,
                                     const QByteArray &publicKey);
};

} // namespace oz
