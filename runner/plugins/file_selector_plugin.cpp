/*
 * Turns channel calls into Qt's file dialogs. The type groups of a call become a filter string,
 * its folder (and, for saving, its suggested name) the starting point, and the user's choice the
 * answer. A single choice is answered as a string or null, several as an array.
 */
#include "runner/plugins/file_selector_plugin.h"

#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/plain_file_name.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

void FileSelectorPlugin::registerWith(const tk::Registrar &registrar)
{
    new FileSelectorPlugin(registrar);
}

FileSelectorPlugin::FileSelectorPlugin(const tk::Registrar &registrar)
    : ChannelPlugin(registrar, tk::host::kFileSelector)
{
}

// Extensions must come without their dot: "csv" gives "*.csv", but ".csv" would give "*..csv". No
// groups at all give an empty string, which sets no filter.
QString FileSelectorPlugin::dialogFilter(const std::vector<tk::host::FileTypeGroup> &groups)
{
    QStringList filters;
    for (const tk::host::FileTypeGroup &group : groups) {
        QStringList patterns;
        for (const QString &extension : group.extensions)
            patterns.append(QStringLiteral("*.") + extension);
        filters.append(group.label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

// The folder the application asked the dialog to open in; empty leaves the system's choice.
QString initialDirectoryOf(const tk::MethodCall &call)
{
    return call.arguments.contains("initialDirectory") ? tk::stringArgument(call, "initialDirectory") : QString();
}

} // namespace

void FileSelectorPlugin::handle(const tk::MethodCall &call, const tk::MethodResult &result)
{
    if (call.method == QLatin1String("getSavePath")) {
        // A plain name in the folder the application asked for, else in the user's folder: a
        // suggestion with folders in it ("../../x", an absolute path) would otherwise start the
        // dialog wherever it points.
        const QString asked = initialDirectoryOf(call);
        // An empty folder would make QDir mean the current directory, so the dialog would start
        // wherever the program happened to be launched.
        const QString folder = asked.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::HomeLocation) : asked;
        // Folder "/data/out" and name "report.csv" give "/data/out/report.csv". filePath() returns
        // an absolute name unchanged and ignores the folder, so the name has to be reduced to a
        // plain one first.
        const QString start = QDir(folder).filePath(tk::host::plainFileName(tk::stringArgument(call, "suggestedName")));
        // The arguments are read before the dialog opens, so a call refused over one of them shows
        // no dialog.
        const QString filter = dialogFilter(tk::host::fileTypeGroupsFrom(tk::argument(call, "typeGroups")));
        const QString title = call.arguments.contains("title") ? tk::stringArgument(call, "title") : QString();
        const QString path = QFileDialog::getSaveFileName(view(), title, start, filter);
        // Qt reports a cancelled dialog as an empty path; the caller gets null instead.
        result.success(path.isEmpty() ? tk::Json(nullptr) : tk::Json(path.toStdString()));
    } else if (call.method == QLatin1String("openFile")) {
        const QString filter = dialogFilter(tk::host::fileTypeGroupsFrom(tk::argument(call, "typeGroups")));
        const QString path = QFileDialog::getOpenFileName(view(), QString(), initialDirectoryOf(call), filter);
        result.success(path.isEmpty() ? tk::Json(nullptr) : tk::Json(path.toStdString()));
    } else if (call.method == QLatin1String("openFiles")) {
        const QString filter = dialogFilter(tk::host::fileTypeGroupsFrom(tk::argument(call, "typeGroups")));
        // Stays an empty array when the dialog is cancelled, so the caller can loop over the
        // answer without a null check.
        tk::Json chosen = tk::Json::array();
        for (const QString &path : QFileDialog::getOpenFileNames(view(), QString(), initialDirectoryOf(call), filter))
            chosen.push_back(path.toStdString());
        result.success(std::move(chosen));
    } else {
        result.notImplemented();
    }
}
