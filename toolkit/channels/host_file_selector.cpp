#include "toolkit/channels/host_file_selector.h"

#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/method_channel.h"
#include "toolkit/channels/plain_file_name.h"
#include "toolkit/channels/platform_exception.h"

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
    // Built before the await: a braced list inside a co_await expression trips the compiler.
    Json arguments = Json::object();
    arguments["suggestedName"] = plainFileName(suggestedName).toStdString();
    arguments["typeGroups"] = fileTypeGroupsJson(groups);
    if (!title.isEmpty())
        arguments["title"] = title.toStdString();
    const Json path = co_await channel.invokeMethod(QStringLiteral("getSavePath"), std::move(arguments));
    co_return pathOf(path);
}

QCoro::Task<std::optional<QString>> openFilePath(std::vector<FileTypeGroup> groups)
{
    const MethodChannel channel(kFileSelector);
    Json arguments = Json::object();
    arguments["typeGroups"] = fileTypeGroupsJson(groups);
    const Json path = co_await channel.invokeMethod(QStringLiteral("openFile"), std::move(arguments));
    co_return pathOf(path);
}

QCoro::Task<QStringList> openFilePaths(std::vector<FileTypeGroup> groups)
{
    const MethodChannel channel(kFileSelector);
    Json arguments = Json::object();
    arguments["typeGroups"] = fileTypeGroupsJson(groups);
    const Json paths = co_await channel.invokeMethod(QStringLiteral("openFiles"), std::move(arguments));
    QStringList chosen;
    if (paths.is_array()) {
        for (const Json &path : paths) {
            if (path.is_string())
                chosen.append(QString::fromStdString(path.get<std::string>()));
        }
    }
    co_return chosen;
}

} // namespace tk::host
