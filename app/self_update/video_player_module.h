#pragma once
// Makes the after-update video's players from libozmira_video, which it loads at the first ask
// (see video_player.h). Without the module, or without its entry, it logs why once and makes
// none: the dialog then keeps its placeholder and its skips, as for a video that cannot load.
#include "self_update/video_player.h"

#include <QString>

#include <memory>

namespace oz {

inline constexpr const char *kVideoPlayerModule = "ozmira_video";

[[nodiscard]] std::unique_ptr<VideoPlayer> createVideoPlayer(VideoPlayerEvents events,
                                                             const QString &module = QString::fromLatin1(kVideoPlayerModule));

} // namespace oz
