#pragma once
// The after-update dialog: greets the user with the running version, plays the demo video once
// and, when it ends or is skipped, reveals the release notes built into this version. The
// video is played by the video player's module, loaded when there is a video to play; without
// an address, without the module, or while the video cannot be loaded, the panel shows its
// spinner and both skips still work.
#include "self_update/release_note.h"
#include "self_update/update_card.h"
#include "self_update/video_player.h"

#include <toolkit/async/future.h>

#include <QUrl>

#include <any>
#include <functional>
#include <memory>

class QLabel;
class QScrollArea;
class QSlider;
class QStackedWidget;
class QVariantAnimation;

namespace oz {

class StaggerPart;

class AfterUpdateDialogContent final : public UpdateCard
{
    Q_OBJECT
public:
    enum class Phase { video, revealingNotes, notes };

    static constexpr std::chrono::milliseconds kEntrance{700};
    static constexpr std::chrono::milliseconds kNotesReveal{600};
    static constexpr std::chrono::milliseconds kScrollDelay{250};
    static constexpr std::chrono::milliseconds kScrollDuration{700};
    static constexpr std::chrono::milliseconds kSubtitleFade{400};
    static constexpr std::chrono::milliseconds kFooterFade{350};

    AfterUpdateDialogContent(QString version, QList<ReleaseNote> notes, QUrl videoUrl, std::function<void()> onClose,
                             ScreenTheme theme = {}, QWidget *parent = nullptr);
    ~AfterUpdateDialogContent() override;

    // Opens the dialog over the navigator `context` is shown in; completes when it closes.
    static tk::Future<std::any> show(const QWidget *context, QString version, QList<ReleaseNote> notes, QUrl videoUrl);

    // What the player reports drives this: a known, non-zero duration reached ends the video.
    void onVideoTick(qint64 positionMs, qint64 durationMs);
    void skipVideo();
    void replayVideo();

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] bool isVideoReady() const { return m_videoReady; }
    [[nodiscard]] bool isVideoFinished() const { return m_videoFinished; }
    [[nodiscard]] VideoPlayer *player() const { return m_player.get(); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initVideo();
    void onVideoStatus(VideoStatus status);
    void setVideoReady();
    void triggerNotesReveal();
    void setPhase(Phase phase);
    void render();
    [[nodiscard]] QWidget *buildVideoSection();
    [[nodiscard]] QWidget *buildNotesSection();
    [[nodiscard]] QWidget *buildFooter();

    QString m_version;
    QList<ReleaseNote> m_notes;
    QUrl m_videoUrl;
    std::function<void()> m_onClose;
    Phase m_phase = Phase::video;
    bool m_videoReady = false;
    bool m_videoFinished = false;
    std::unique_ptr<VideoPlayer> m_player;
    QWidget *m_videoPanel = nullptr;
    QStackedWidget *m_videoStack = nullptr;
    QWidget *m_replayVeil = nullptr;
    QSlider *m_seekLine = nullptr;
    RoleButton *m_skipLink = nullptr;
    QLabel *m_subtitle = nullptr;
    QWidget *m_notesSection = nullptr;
    QWidget *m_videoFooter = nullptr;
    QWidget *m_notesFooter = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVariantAnimation *m_entranceCtrl;
    QVariantAnimation *m_notesCtrl;
    StaggerPart *m_whole = nullptr;
    QList<StaggerPart *> m_noteRows;
};

} // namespace oz
