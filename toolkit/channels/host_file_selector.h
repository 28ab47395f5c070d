#pragma once
// The system's file dialogs, as the application reaches them through the host's file selector:
// a save dialog with a suggested name and typed file groups, and open dialogs for one file or
// for several. Each opens in the folder last used for its kind of file (its extensions) while the
// program runs, else in the user's documents folder. Each answers nothing when the user
// cancels; a failure of the host throws PlatformException.
//
//   const std::optional<QString> path = co_await tk::host::saveFilePath("sales.csv", {{"CSV", {"csv"}}});
#include "toolkit/json/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tk::host {

// One choice of the dialog's file types: "CSV" with the extension "csv" (no dot).
struct FileTypeGroup {
    QString label;
    QStringList extensions;

    friend bool operator==(const FileTypeGroup &, const FileTypeGroup &) = default;
};

// The chosen path, or none when cancelled. An empty title leaves the system's own. The
// suggestion goes as a plain file name (plainFileName), which the dialog offers in the folder it opens in.
[[nodiscard]] QCoro::Task<std::optional<QString>> saveFilePath(QString suggestedName, std::vector<FileTypeGroup> groups,
                                                               QString title = {});
// The chosen file, or none when cancelled.
[[nodiscard]] QCoro::Task<std::optional<QString>> openFilePath(std::vector<FileTypeGroup> groups);
// The chosen files, none when cancelled.
[[nodiscard]] QCoro::Task<QStringList> openFilePaths(std::vector<FileTypeGroup> groups);

// The groups as the channel carries them, and back (throws PlatformException kBadArguments on
// another shape).
[[nodiscard]] Json fileTypeGroupsJson(const std::vector<FileTypeGroup> &groups);
[[nodiscard]] std::vector<FileTypeGroup> fileTypeGroupsFrom(const Json &json);

} // namespace tk::host
