#pragma once
// Finds the files installed with the program (brand mark, animations, typefaces, environment
// file). The build copies the top-level folder "assets" beside the program, so a name such as
// "assets/icons/logo.svg" is looked up relative to the program's own folder.
#include <QString>

namespace oz {

class AppAssets final
{
public:
    AppAssets() = delete;

    // The absolute path of `name`, which starts with "assets/".
    [[nodiscard]] static QString file(const QString &name);
};

} // namespace oz
