#pragma once
// The folders the host's path provider answers, as the application reaches them.
#include <QCoro/QCoroTask>
#include <QString>

namespace tk::host {

// The application's documents folder. Throws PlatformException "noDocumentsFolder" when the
// platform names none.
[[nodiscard]] QCoro::Task<QString> applicationDocumentsFolder();

// The platform's temporary folder. Throws PlatformException "noTemporaryFolder" when the
// platform names none.
[[nodiscard]] QCoro::Task<QString> temporaryFolder();

// The user's pictures folder, where exported images go. Throws PlatformException
// "noPicturesFolder" when the platform names none.
[[nodiscard]] QCoro::Task<QString> picturesFolder();

} // namespace tk::host
