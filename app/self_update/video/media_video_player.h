#pragma once
// The video player of libozmira_video: Qt Multimedia's player, its sound output and its video
// widget, behind the application's VideoPlayer.
#include "self_update/video_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPointer>

class QVideoWidget;

namespace oz {

class MediaVideoPlayer final : public VideoPlayer
{
public:
    explicit MediaVideoPlayer(VideoPlayerEvents events);
    ~MediaVideoPlayer() override;

    [[nodiscard]] QWidget *view() const override;
    void setSource(const QUrl &source) override;
    void play() override;
    void pause() override;
    void setPosition(qint64 positionMs) override;
    [[nodiscard]] qint64 position() const override;
    [[nodiscard]] qint64 duration() const override;
    [[nodiscard]] VideoStatus status() const override;

private:
    VideoPlayerEvents m_events;
    // The player goes before the output it plays into.
    QAudioOutput m_audio;
    QMediaPlayer m_player;
    QPointer<QVideoWidget> m_view;
};

} // namespace oz
