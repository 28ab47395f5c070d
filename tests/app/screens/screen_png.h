#pragma once
// Writes a view to a PNG under <build>/snapshots/app_screens, so that a developer can look at
// what a screen shows. Returns the file written.
#include <QString>

class QWidget;

namespace oz::test {

QString writeScreenPng(QWidget &view, const QString &name);

} // namespace oz::test
