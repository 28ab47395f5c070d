#pragma once
// Finds the files installed with the program (brand mark, animations, typefaces, environment
// file). The build copies the top-level folder "assets" beside the program, so a name such as
// "assets/icons/logo.svg" is looked up in that folder. A program started by a test or a bench
// is given an assets folder of its own through the environment variable kFolderVariable, so
// that it never reads the developer's ".env".
#include <QString>

namespace oz {

class AppAssets final
{
public:
    static constexpr const char *kFolderVariable = "OZMIRA_ASSETS";

    AppAssets() = delete;

    // The folder named by kFolderVariable when it is set, otherwise "assets" beside the program.
    [[nodiscard]] static QString folder();

    // The absolute path of `name`, which starts with "assets/".
    [[nodiscard]] static QString file(const QString &name);
};

} // namespace oz
