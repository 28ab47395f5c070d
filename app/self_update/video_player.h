#pragma once
// The after-update video's player. Its code, with Qt Multimedia and the PulseAudio and codec
// libraries that come with it, lives in a module of its own (libozmira_video, self_update/video)
// that is loaded the first time a video is to play (video_player_module.h), so that the sign-in
// screen never maps it. The module sees no symbol of the application library, so the player is
// a class of plain virtual calls that reports through callbacks, not a QObject with signals.
#include <QtGlobal>

#include <functional>

class QUrl;
class QWidget;

namespace oz {

enum class VideoStatus { none, loading, ready, ended, invalid };

// Called on the GUI thread as the player's media moves on; any may be empty.
struct VideoPlayerEvents {
    std::function<void(VideoStatus)> statusChanged;
    std::function<void(qint64 positionMs)> positionChanged;
    std::function<void(qint64 durationMs)> durationChanged;
};

class VideoPlayer
{
public:
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer &) = delete;
    VideoPlayer &operator=(const VideoPlayer &) = delete;
    virtual ~VideoPlayer() = default;

    // The surface the video shows on. Whoever lays it out owns it, and destroys the player first.
    [[nodiscard]] virtual QWidget *view() const = 0;
    // Starts loading, with sound; the status becomes ready or invalid.
    virtual void setSource(const QUrl &source) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setPosition(qint64 positionMs) = 0;
    [[nodiscard]] virtual qint64 position() const = 0;
    [[nodiscard]] virtual qint64 duration() const = 0;
    [[nodiscard]] virtual VideoStatus status() const = 0;
};

// The module's one export, under kVideoPlayerEntrySymbol: a new player that reports to `events`.
using VideoPlayerEntry = VideoPlayer *(*)(VideoPlayerEvents events);
inline constexpr const char *kVideoPlayerEntrySymbol = "ozmira_video_player_create";

} // namespace oz
