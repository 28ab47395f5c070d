#pragma once
// What the self-update tests stand on: an Ed25519 key pair of the test's own, bundles written
// to disk, signed over the same statement (version and manifest) the application checks, and
// zipped with the zip program as a release would be; a window with a navigator for the dialogs; and a fake
// self-updater on the host channel that records the install it was asked to start.
#include "tests/app/core/testing/transport_fixture.h"

#include <toolkit/json/json.h>
#include <toolkit/navigation/navigator.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTemporaryDir>
#include <QWidget>

namespace oz::test {

using BundleFiles = QMap<QString, QByteArray>; // relative path → content

// Writes the files below `folder`.
void writeBundle(const QString &folder, const BundleFiles &files);

class TestSigner final
{
public:
    TestSigner();
    ~TestSigner();
    TestSigner(const TestSigner &) = delete;
    TestSigner &operator=(const TestSigner &) = delete;

    [[nodiscard]] QByteArray publicKey() const; // 32 raw bytes
    // The base64 signature of `message`.
    [[nodiscard]] QString sign(const QByteArray &message) const;
    // The feed's signature of a release of `version` whose bundle holds `files`, as a publisher
    // makes it: over the statement of that version and the bundle's manifest.
    [[nodiscard]] QString signRelease(const BundleFiles &files, const QString &version) const;

private:
    void *m_key;
};

// The zip archive of the files, made by /usr/bin/zip.
[[nodiscard]] QByteArray zipOf(const BundleFiles &files);

struct InstallRequest {
    QString script;
    QString version;
    QString bundle;
};

class UpdateFixture
{
public:
    UpdateFixture();
    ~UpdateFixture();

    // The fake self-updater answers startInstall with a pid, or fails it when `failing`.
    void failInstalls(bool failing) { m_failing = failing; }
    [[nodiscard]] const QList<InstallRequest> &installs() const { return m_installs; }

    TransportFixture transport;
    TestSigner signer;
    QWidget window;
    tk::Navigator *navigator;

private:
    QList<InstallRequest> m_installs;
    bool m_failing = false;
};

} // namespace oz::test
