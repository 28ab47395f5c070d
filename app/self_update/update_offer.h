#pragma once
// A newer release as the update check offers it: the versions, where its archive is, and what
// its bundle must be signed with. The offer sheet shows it and the download dialog fetches it.
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace oz {

struct UpdateOffer {
    QString currentVersion;
    QString newVersion;
    QUrl archiveUrl;
    QString signature;     // base64, empty when the feed names none
    QByteArray publicKey;  // the key the bundle must be signed with

    friend bool operator==(const UpdateOffer &, const UpdateOffer &) = default;
};

} // namespace oz
