#include "self_update/video_player_module.h"

#include <toolkit/engine/program_library.h>

#include <QCoreApplication>
#include <QHash>
#include <QLibrary>
#include <QLoggingCategory>

namespace oz {

namespace {

Q_LOGGING_CATEGORY(lcVideo, "ozmira.video")

// The entry of each module asked for, null where it could not be had. A module stays loaded:
// the players it made run its code.
VideoPlayerEntry entryOf(const QString &module)
{
    static QHash<QString, VideoPlayerEntry> entries;
    if (const auto found = entries.constFind(module); found != entries.cend())
        return *found;
    QLibrary *library = tk::loadProgramLibrary(module, QCoreApplication::instance());
    const auto entry = reinterpret_cast<VideoPlayerEntry>(library->resolve(kVideoPlayerEntrySymbol));
    if (!entry)
        qCWarning(lcVideo).noquote() << "The video cannot play:" << library->errorString();
    entries.insert(module, entry);
    return entry;
}

} // namespace

std::unique_ptr<VideoPlayer> createVideoPlayer(VideoPlayerEvents events, const QString &module)
{
    const VideoPlayerEntry entry = entryOf(module);
    if (!entry)
        return nullptr;
    return std::unique_ptr<VideoPlayer>(entry(std::move(events)));
}

} // namespace oz
