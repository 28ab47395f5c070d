#pragma once
// The host's camera and photo library: one photo taken with the rear camera (where the machine
// has none, one image file the user picks stands for it), or several images picked at once.
// Each answers the paths of image files; nothing when the user cancels. A failure of the host
// throws PlatformException.
//
//   const std::optional<QString> photo = co_await tk::host::takePhoto();
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace tk::host {

[[nodiscard]] QCoro::Task<std::optional<QString>> takePhoto();
// In the order picked; empty when cancelled.
[[nodiscard]] QCoro::Task<QStringList> pickImages();

} // namespace tk::host
