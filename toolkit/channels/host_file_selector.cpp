#include "toolkit/channels/host_file_selector.h"

#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/host_folders.h"
#include "toolkit/channels/method_channel.h"
#include "toolkit/channels/plain_file_name.h"
#include "toolkit/channels/platform_exception.h"

#include <QFileInfo>
#include <QHash>

namespace tk::host {
namespace {

QString textOf(const Json &json)
{
    if (!json.is_string())
        throw PlatformException(kBadArguments, QStringLiteral("A file type group holds a text that is not one"));
    return QString::fromStdString(json.get<std::string>());
}

// A dialog's one path; nothing or an empty text is a cancel.
std::optional<QString> pathOf(const Json &path)
{
    if (!path.is_string() || path.get<std::string>().empty())
        return std::nullopt;
    return QString::fromStdString(path.get<std::string>());
}

// A kind of file is named by the extensions its dialog offers: "csv", "png,jpg".
QString fileKindOf(const std::vector<FileTypeGroup> &groups)
{
    QStringList extensions;
    for (const FileTypeGroup &group : groups)
        extensions.append(group.extensions);
    return extensions.join(QLatin1Char(','));
}

// The folder each kind of file was last chosen in, while the program runs.
QHash<QString, QString> &lastFolders()
{
    static QHash<QString, QString> folders;
    return folders;
}

// Where a dialog for that kind of file opens: the folder last used for it while it still
// exists, else the user's documents folder; left to the system when the platform names none.
// Never the program's own working folder, where a save of the suggested name would land beside
// the program.
QCoro::Task<QString> startFolderFor(QString kind)
{
    if (const QString last = lastFolders().value(kind); !last.isEmpty() && QFileInfo(last).isDir())
        co_return last;
    try {
        QCoro::Task<QString> documents = applicationDocumentsFolder();
        co_return co_await documents;
    } catch (const PlatformException &) {
        co_return QString();
    }
}

void rememberFolderOf(const QString &kind, const QString &path)
{
    lastFolders().insert(kind, QFileInfo(path).absolutePath());
}

// The arguments every dialog carries: the type groups and the folder it opens in.
QCoro::Task<Json> dialogArguments(std::vector<FileTypeGroup> groups)
{
    Json arguments = Json::object();
    arguments["typeGroups"] = fileTypeGroupsJson(groups);
    const QString startFolder = co_await startFolderFor(fileKindOf(groups));
    if (!startFolder.isEmpty())
        arguments["initialDirectory"] = startFolder.toStdString();
    co_return arguments;
}

} // namespace

Json fileTypeGroupsJson(const std::vector<FileTypeGroup> &groups)
{
    Json list = Json::array();
    for (const FileTypeGroup &group : groups) {
        Json extensions = Json::array();
        for (const QString &extension : group.extensions)
            extensions.push_back(extension.toStdString());
        list.push_back({{"label", group.label.toStdString()}, {"extensions", std::move(extensions)}});
    }
    return list;
}

std::vector<FileTypeGroup> fileTypeGroupsFrom(const Json &json)
{
    if (!json.is_array())
        throw PlatformException(kBadArguments, QStringLiteral("The file type groups are not a list"));
    std::vector<FileTypeGroup> groups;
    for (const Json &each : json) {
        if (!each.is_object() || !each.contains("label") || !each.contains("extensions") || !each["extensions"].is_array())
            throw PlatformException(kBadArguments, QStringLiteral("A file type group needs a label and extensions"));
        FileTypeGroup group{.label = textOf(each["label"])};
        for (const Json &extension : each["extensions"])
            group.extensions.append(textOf(extension));
        groups.push_back(std::move(group));
    }
    return groups;
}

QCoro::Task<std::optional<QString>> saveFilePath(QString suggestedName, std::vector<FileTypeGroup> groups, QString title)
{
    const MethodChannel channel(kFileSelector);
    const QString kind = fileKindOf(groups);
    Json arguments = co_await dialogArguments(std::move(groups));
    arguments["suggestedName"] = plainFileName(suggestedName).toStdString();
    if (!title.isEmpty())
        arguments["title"] = title.toStdString();
    const Json answer = co_await channel.invokeMethod(QStringLiteral("getSavePath"), std::move(arguments));
    const std::optional<QString> path = pathOf(answer);
    if (path)
        rememberFolderOf(kind, *path);
    co_return path;
}

QCoro::Task<std::optional<QString>> openFilePath(std::vector<FileTypeGroup> groups)
{
    const MethodChannel channel(kFileSelector);
    const QString kind = fileKindOf(groups);
    Json arguments = co_await dialogArguments(std::move(groups));
    const Json answer = co_await channel.invokeMethod(QStringLiteral("openFile"), std::move(arguments));
    const std::optional<QString> path = pathOf(answer);
    if (path)
        rememberFolderOf(kind, *path);
    co_return path;
}

QCoro::Task<QStringList> openFilePaths(std::vector<FileTypeGroup> groups)
{
    const MethodChannel channel(kFileSelector);
    const QString kind = fileKindOf(groups);
    Json arguments = co_await dialogArguments(std::move(groups));
    const Json paths = co_await channel.invokeMethod(QStringLiteral("openFiles"), std::move(arguments));
    QStringList chosen;
    if (paths.is_array()) {
        for (const Json &path : paths) {
            if (path.is_string())
                chosen.append(QString::fromStdString(path.get<std::string>()));
        }
    }
    if (!chosen.isEmpty())
        rememberFolderOf(kind, chosen.front());
    co_return chosen;
}

} // namespace tk::host
