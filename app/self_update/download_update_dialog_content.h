#pragma once
// The download dialog: one second after it opens it downloads the update archive into a fresh
// private folder under the temporary folder, checks that the archive is the bundle the
// publisher signed for the offered version (before unpacking anything), unpacks it there,
// checks that the unpacked files are the signed ones and only then offers "Relaunch app",
// which checks the bundle's signature once more and hands it to the install script. It closes
// (closeRequested) with the text the offer sheet shows as a warning: the user cancelled, the
// download or unpack failed, the update failed its checks, or the install could not start.
#include "self_update/start_update.h"
#include "self_update/update_card.h"
#include "self_update/update_offer.h"

#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <optional>

class QLabel;
class QProgressBar;

namespace tk {
class Timer;
}

namespace oz {

class DownloadUpdateDialogContent final : public UpdateCard
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kStartDelay{1000};
    static inline const QString kArchiveName = QStringLiteral("ozmira-linux-release-update.zip");
    static inline const QString kUnpackedName = QStringLiteral("update_extracted");
    static inline const QString kCancelled = QStringLiteral("Update cancelled by user");
    static inline const QString kInstallFailed = QStringLiteral("Error installing update, error code: 1003");
    // Why it failed goes to the console ("Error downloading update: " and the reason), not to
    // the user, who can only try again.
    static inline const QString kDownloadFailed =
        QStringLiteral("The update could not be downloaded. Check your connection and try again later.");

    DownloadUpdateDialogContent(UpdateOffer offer, ScreenTheme theme = {}, QWidget *parent = nullptr);
    ~DownloadUpdateDialogContent() override;

    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] bool isFinished() const { return m_finished; }
    [[nodiscard]] bool hasStarted() const { return m_started; }
    // The private folder of this download; empty before the download starts.
    [[nodiscard]] QString workspace() const;
    [[nodiscard]] QString percentText() const;
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void closeRequested(const QString &result);

private:
    QCoro::Task<> startDownload();
    QCoro::Task<> relaunch();
    void setProgress(double fraction);
    void showFinished();
    void close(const QString &result);

    UpdateOffer m_offer;
    tk::Timer *m_start;
    QLabel *m_title;
    QLabel *m_message;
    QProgressBar *m_bar;
    QLabel *m_percent;
    RoleButton *m_cancel;
    RoleButton *m_relaunch;
    std::unique_ptr<QTemporaryDir> m_workspace;
    std::optional<UnpackedUpdate> m_unpacked;
    double m_progress = 0;
    bool m_started = false;
    bool m_finished = false;
    bool m_closing = false;
    bool m_installing = false;
};

} // namespace oz
