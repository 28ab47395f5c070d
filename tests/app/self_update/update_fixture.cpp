#include "update_fixture.h"

#include "components/toast/app_toast.h"
#include "self_update/update_signature.h"

#include "tests/app/core/testing/app_look.h"

#include <toolkit/channels/call_arguments.h>
#include <toolkit/channels/method_channel.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QVBoxLayout>

#include <openssl/evp.h>

#include <stdexcept>

namespace oz::test {

namespace {

const QString kSelfUpdater = QStringLiteral("ozmira/self_updater");

// The header holds the key as a void pointer, so files that include it need no OpenSSL header; the
// cast back is kept in this one place.
EVP_PKEY *key(void *raw)
{
    return static_cast<EVP_PKEY *>(raw);
}

} // namespace

TestSigner::TestSigner()
{
    EVP_PKEY *generated = nullptr;
    EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    // The steps run from left to right and stop at the first failure, so key generation is not
    // tried on a context that could not be initialised.
    if (!context || EVP_PKEY_keygen_init(context) != 1 || EVP_PKEY_keygen(context, &generated) != 1)
        throw std::runtime_error("cannot make a test key");
    EVP_PKEY_CTX_free(context);
    m_key = generated;
}

TestSigner::~TestSigner()
{
    EVP_PKEY_free(key(m_key));
}

// An Ed25519 public key has 32 raw bytes. The length goes in as the size of the buffer and comes
// back as the number of bytes written.
QByteArray TestSigner::publicKey() const
{
    QByteArray raw(32, '\0');
    size_t length = size_t(raw.size());
    EVP_PKEY_get_raw_public_key(key(m_key), reinterpret_cast<unsigned char *>(raw.data()), &length);
    return raw;
}

QString TestSigner::sign(const QByteArray &message) const
{
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    QByteArray signature(64, '\0');
    size_t length = size_t(signature.size());
    // Ed25519 does its own hashing, so no digest is named, and the message is signed in one call
    // instead of in pieces. The signature has 64 bytes before it is encoded as base64.
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key(m_key));
    EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &length,
                   reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()));
    EVP_MD_CTX_free(context);
    return QString::fromLatin1(signature.toBase64());
}

// The files are written out first because the manifest is read from disk. The temporary folder is
// removed on return; the signature depends on paths relative to it, so it also fits the same files
// elsewhere.
QString TestSigner::signRelease(const BundleFiles &files, const QString &version) const
{
    QTemporaryDir bundle;
    writeBundle(bundle.path(), files);
    return sign(UpdateSignature::statementOf(version, UpdateSignature::manifestOf(bundle.path())));
}

void writeBundle(const QString &folder, const BundleFiles &files)
{
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString path = QDir(folder).filePath(file.key());
        // Keys may name subfolders, such as "sub dir/z y.txt", and opening a file does not create
        // its folder.
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file.value().size())
            throw std::runtime_error("cannot write a bundle file");
    }
}

QByteArray zipOf(const BundleFiles &files)
{
    QTemporaryDir folder;
    const QString content = folder.filePath(QStringLiteral("content"));
    writeBundle(content, files);
    QProcess zip;
    // Zipping from inside the content folder keeps the entry names relative to the bundle. The
    // archive goes one level up, so it cannot pack itself.
    zip.setWorkingDirectory(content);
    zip.start(QStringLiteral("zip"), {QStringLiteral("-qr"), QStringLiteral("../update.zip"), QStringLiteral(".")});
    if (!zip.waitForFinished(10000) || zip.exitCode() != 0)
        throw std::runtime_error("zip failed");
    QFile archive(folder.filePath(QStringLiteral("update.zip")));
    archive.open(QIODevice::ReadOnly);
    return archive.readAll();
}

UpdateFixture::UpdateFixture() : navigator(nullptr)
{
    const tk::NavigatorKey key;
    // Any route name gets an empty page, since the tests look at dialogs and not at pages.
    navigator = new tk::Navigator(key, [](const QString &, const std::any &) -> QWidget * { return new QWidget; });
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navigator);
    wearAppLook(window);
    window.resize(1100, 800);
    navigator->pushNamed(QStringLiteral("/"));
    AppToast::init(key);
    window.show();
    tk::MethodChannel(kSelfUpdater).setMethodCallHandler([this](const tk::MethodCall &call, tk::MethodResult result) {
        if (call.method != QLatin1String("startInstall")) {
            result.notImplemented();
            return;
        }
        // Recorded before the outcome is chosen, so installs() also lists requests that were
        // answered with a failure.
        m_installs.append({tk::stringArgument(call, "script"), tk::stringArgument(call, "version"), tk::stringArgument(call, "bundle")});
        if (m_failing)
            result.error(QStringLiteral("startFailed"), QStringLiteral("bash is missing"));
        else
            result.success({{"pid", 4242}});
    });
}

UpdateFixture::~UpdateFixture()
{
    // The handler captures this fixture, so it must not stay on the channel after the fixture is
    // gone.
    tk::MethodChannel(kSelfUpdater).setMethodCallHandler({});
}

} // namespace oz::test
