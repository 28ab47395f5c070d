#pragma once
// Hands an unpacked, verified update to the install script, which the host starts detached
// before it ends the application.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

namespace oz {

struct UnpackedUpdate {
    QString folder;    // the unpacked bundle, inside a private folder of its own
    QString workspace; // that private folder: the script is written here
    QString version;   // the release the user was offered
    QString signature; // the feed's detached signature of the bundle, base64
};

class StartUpdate final
{
public:
    static inline const QString kScriptAsset = QStringLiteral("assets/scripts/install_update.sh");
    static inline const QString kChannel = QStringLiteral("ozmira/self_updater");

    StartUpdate() = delete;

    // Writes the install script beside the bundle, checks the bundle's signature for its version
    // against `publicKey` and asks the host to start the script and end the application. Throws
    // std::runtime_error for every failure before the script starts (asset, file, signature);
    // a host that cannot start the script is only reported on the console, and the call
    // returns false.
    [[nodiscard]] static QCoro::Task<bool> run(UnpackedUpdate update, QByteArray publicKey);
};

} // namespace oz
