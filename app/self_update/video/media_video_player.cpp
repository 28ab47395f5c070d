/*
 * Adapts Qt's media player to the application's interface: calls pass straight through, and Qt's
 * signals come back as callbacks. Reported and queried statuses go through the same mapping, so
 * they use the same terms.
 */
#include "self_update/video/media_video_player.h"

#include <QUrl>
#include <QVideoWidget>

namespace oz {

namespace {

// Stalled and buffering media fall to the default, so a player that was ready can report loading
// again in the middle of playback.
VideoStatus videoStatus(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::NoMedia:
        return VideoStatus::none;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        return VideoStatus::ready;
    case QMediaPlayer::EndOfMedia:
        return VideoStatus::ended;
    case QMediaPlayer::InvalidMedia:
        return VideoStatus::invalid;
    default:
        return VideoStatus::loading;
    }
}

} // namespace

// The video widget starts without a parent and is held weakly, because a layout may later take it
// over and delete it.
MediaVideoPlayer::MediaVideoPlayer(VideoPlayerEvents events) : m_events(std::move(events)), m_view(new QVideoWidget)
{
    m_audio.setVolume(1.0);
    m_player.setAudioOutput(&m_audio);
    m_player.setVideoOutput(m_view.data());
    // One pass only, so that playback reaches the end status instead of starting over.
    m_player.setLoops(1);
    QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player, [this](QMediaPlayer::MediaStatus status) {
        if (m_events.statusChanged)
            m_events.statusChanged(videoStatus(status));
    });
    QObject::connect(&m_player, &QMediaPlayer::positionChanged, &m_player, [this](qint64 position) {
        if (m_events.positionChanged)
            m_events.positionChanged(position);
    });
    QObject::connect(&m_player, &QMediaPlayer::durationChanged, &m_player, [this](qint64 duration) {
        if (m_events.durationChanged)
            m_events.durationChanged(duration);
    });
}

MediaVideoPlayer::~MediaVideoPlayer()
{
    // Stopping reports a status; whoever listened is going away with the player.
    m_events = {};
    m_player.stop();
    // A view nobody laid out is still the player's.
    if (m_view && !m_view->parent())
        delete m_view.data();
}

// Null once the widget's parent has deleted it.
QWidget *MediaVideoPlayer::view() const
{
    return m_view.data();
}

void MediaVideoPlayer::setSource(const QUrl &source)
{
    m_player.setSource(source);
}

void MediaVideoPlayer::play()
{
    m_player.play();
}

void MediaVideoPlayer::pause()
{
    m_player.pause();
}

void MediaVideoPlayer::setPosition(qint64 positionMs)
{
    m_player.setPosition(positionMs);
}

qint64 MediaVideoPlayer::position() const
{
    return m_player.position();
}

qint64 MediaVideoPlayer::duration() const
{
    return m_player.duration();
}

VideoStatus MediaVideoPlayer::status() const
{
    return videoStatus(m_player.mediaStatus());
}

} // namespace oz
