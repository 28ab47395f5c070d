#pragma once
// The host's on-device text recogniser: the whole recognised text of an image file. Throws
// PlatformException when the file does not exist or recognition fails.
//
//   const QString text = co_await tk::host::recognizeText(path);
#include <QCoro/QCoroTask>
#include <QString>

namespace tk::host {

[[nodiscard]] QCoro::Task<QString> recognizeText(QString path);

} // namespace tk::host
