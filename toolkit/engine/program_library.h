#pragma once
// A library of the program's own loaded at run time (the application, its video player): looked
// up beside the program first, where the build and the package put it, then by name on the
// library path.
#include <QString>

class QLibrary;
class QObject;

namespace tk {

// The library, loaded; or, when neither place has it, not loaded, its errorString() saying why.
// `name` is without the "lib" prefix and the suffix.
[[nodiscard]] QLibrary *loadProgramLibrary(const QString &name, QObject *parent);

} // namespace tk
