#pragma once
// Writes any widget to a PNG so that a screen built in a test can be looked at. A relative
// path lands in the build folder's snapshots/ (OZ_BUILD_DIR, else beside bin/); ".png" is
// added when missing and folders are created.
#include <QPalette>
#include <QString>

#include <functional>

class QWidget;

namespace oz::test {

// What a program's root view dresses every page in: the style sheet and palette its pages
// inherit (scroll bars, button roles, the ground of fields...).
struct SnapshotLook {
    QString styleSheet;
    QPalette palette;
};

// The look of the moment, asked at each snapshot; a test program of the application's pages
// gives it once at start, so that every picture shows its page as users see it. Empty (the
// default, and the toolkit's own tests): pictures show the platform's look.
void setSnapshotLook(std::function<SnapshotLook()> look);

// Returns the absolute path written, or an empty string when the file could not be written.
// With a look given, the widget is grabbed in it, and everything is put back after the grab.
QString snapshot(QWidget *widget, const QString &path);

} // namespace oz::test
