#pragma once
// Writes any widget to a PNG so that a screen built in a test can be looked at. A relative
// path lands in the build folder's snapshots/ (OZ_BUILD_DIR, else beside bin/); ".png" is
// added when missing and folders are created.
#include <QString>

class QWidget;

namespace oz::test {

// Returns the absolute path written, or an empty string when the file could not be written.
QString snapshot(QWidget *widget, const QString &path);

} // namespace oz::test
