/*
 * Downloads an offered update, checks it and hands it over for installation while showing
 * progress. After a short delay a timer launches startDownload, which works in a temporary folder
 * of its own: download, check the signature over the archive's manifest, unzip, compare the
 * manifest of what was unpacked. Only then is m_unpacked set and the relaunch button shown, and
 * relaunch() starts the install from it. Cancelling and failing both go through close(), which
 * reports a single result telling the two apart.
 */
#include "self_update/download_update_dialog_content.h"

#include "components/desktop_width_hint.h"
#include "components/logo.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "core/theme/css_colour.h"
#include "components/keep_toned.h"
#include "core/api/reply_decoding.h"
#include "self_update/update_archive.h"
#include "self_update/update_download.h"
#include "self_update/update_signature.h"
#include "self_update/version_compare.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/timer.h>
#include <toolkit/async/unhandled_error.h>
#include <toolkit/channels/host_folders.h>

#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>

namespace oz {

using namespace colours::update;

namespace {

constexpr int kDownloadDialogWidth = 380;

// Whether the feed's signature covers the archive's manifest for the offered version, and that
// version is newer than the running one.
bool isSignedRelease(const QByteArray &manifest, const UpdateOffer &offer)
{
    // An exception from the version comparison counts as not newer, so the offer is refused. With
    // 2.4.0 running, an offer of 2.3.9 is turned down here before its signature is looked at.
    try {
        if (!isNewerVersion(offer.currentVersion, offer.newVersion))
            return false;
    } catch (const std::exception &) {
        return false;
    }
    return UpdateSignature::verifyManifest(manifest, offer.newVersion, offer.signature, offer.publicKey);
}

} // namespace

DownloadUpdateDialogContent::DownloadUpdateDialogContent(UpdateOffer offer, ScreenTheme theme, QWidget *parent)
    : UpdateCard(std::move(theme), parent)
    , m_offer(std::move(offer))
    , m_start(new tk::Timer(this))
{
    setObjectName(QStringLiteral("downloadUpdateDialog"));
    setAccessibleName(QStringLiteral("Downloading Update"));
    // The `theme` parameter is already moved from at this point, so the base class's copy is used.
    const ScreenTheme &look = this->theme();
    m_title = updateLabel(QStringLiteral("title"), QStringLiteral("Downloading Update"), AppFonts::ui(18, 700), look, kInkLight,
                          kInkDark, Qt::AlignCenter);
    m_message = updateLabel(QStringLiteral("message"), QStringLiteral("Please do not exit the app while the update is being downloaded."),
                            AppFonts::ui(13, 500), look, kInkLight, kInkDark, Qt::AlignCenter);
    m_bar = new QProgressBar;
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(6);
    keepStyleSheet(m_bar, [look] {
        return QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 3px; }"
                              "QProgressBar::chunk { background: %2; border-radius: 3px; }")
                   .arg(cssColour(look.pick(kTrackLight, kTrackDark)), cssColour(QColor::fromRgba(kPrimary)));
    });
    m_percent = updateLabel(QStringLiteral("percent"), percentText(), type::label(), look, kSecondaryLight,
                            kSecondaryDark, Qt::AlignCenter);
    m_cancel = secondaryButton(QStringLiteral("cancelButton"), QStringLiteral("Cancel"), look);
    m_relaunch = primaryButton(QStringLiteral("relaunchButton"), QStringLiteral("Relaunch app"), look);
    m_relaunch->hide();
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { close(kCancelled); });
    // A second click during an install is ignored, so StartUpdate::run is not begun twice on the
    // same folder.
    connect(m_relaunch, &QAbstractButton::clicked, this, [this] {
        if (!m_installing)
            tk::launch(this, relaunch());
    });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kShadowMargin + 24, kShadowMargin + 24, kShadowMargin + 24, kShadowMargin + 20);
    column->setSpacing(10);
    column->addWidget(new Logo(40), 0, Qt::AlignHCenter);
    column->addWidget(m_title);
    column->addWidget(m_message);
    column->addSpacing(6);
    column->addWidget(m_bar);
    column->addWidget(m_percent);
    column->addSpacing(6);
    column->addWidget(m_cancel);
    column->addWidget(m_relaunch);

    m_start->setSingleShot(true);
    m_start->setInterval(kStartDelay);
    // What startDownload throws, be it from the folder, the download or the unzip, ends here as
    // kDownloadFailed. Failed manifest checks do not come this way: they close with kInstallFailed
    // themselves.
    connect(m_start, &tk::Timer::timeout, this, [this] {
        tk::launch(this, startDownload(), [this](std::exception_ptr error) {
            qWarning().noquote() << QStringLiteral("Error downloading update: ") + tk::describeError(error);
            close(kDownloadFailed);
        });
    });
    m_start->start();
}

DownloadUpdateDialogContent::~DownloadUpdateDialogContent() = default;

QString DownloadUpdateDialogContent::workspace() const
{
    // Empty until startDownload has created its folder.
    return m_workspace ? m_workspace->path() : QString();
}

QString DownloadUpdateDialogContent::percentText() const
{
    // Rounds to the nearest whole percent, as setProgress does for the bar: 0.456 shows as 46%.
    return QString::number(std::lround(m_progress * 100)) + QLatin1Char('%');
}

QSize DownloadUpdateDialogContent::sizeHint() const
{
    return sizeHintAtWidth(*this, kDownloadDialogWidth + 2 * kShadowMargin);
}

QCoro::Task<> DownloadUpdateDialogContent::startDownload()
{
    m_started = true;
    qInfo().noquote() << "about to get temp directory";
    QCoro::Task<QString> asked = tk::host::temporaryFolder();
    const QString temporary = co_await tk::guarded(this, std::move(asked));
    // A folder of this download's own (created private to the user), so that nothing another
    // download or another user left behind is unpacked into or installed.
    auto workspace = std::make_unique<QTemporaryDir>(QDir(temporary).filePath(QStringLiteral("ozmira-update-XXXXXX")));
    if (!workspace->isValid())
        throw std::runtime_error(QStringLiteral("Cannot create a folder for the update: %1").arg(workspace->errorString()).toStdString());
    // From here on the dialog owns the folder: QTemporaryDir deletes it with its contents when
    // m_workspace is destroyed, so a cancelled or failed update leaves no files to tidy by hand.
    // relaunch() turns that off once the install has started.
    m_workspace = std::move(workspace);
    const QString archive = QDir(m_workspace->path()).filePath(kArchiveName);
    qInfo().noquote() << "about to start download";
    // The download holds the progress callback, which may be called when the dialog is already
    // gone, so it reaches the dialog through a QPointer.
    QPointer<DownloadUpdateDialogContent> self(this);
    QCoro::Task<> download = downloadFile(m_offer.archiveUrl, archive, [self](double fraction) {
        if (self)
            self->setProgress(fraction);
    }, this);
    co_await tk::guarded(this, std::move(download));
    const QString unpacked = QDir(m_workspace->path()).filePath(kUnpackedName);
    if (!QDir().mkpath(unpacked))
        throw std::runtime_error("Cannot create the folder to unpack the update into");
    qInfo().noquote() << QStringLiteral("Download complete: ") + archive;
    // Nothing of the archive is unpacked before it proves to be the publisher's bundle for the
    // offered version: read in place and bounded, on a worker thread (a large bundle takes a
    // while to hash). An archive that cannot be read is a failed download.
    QCoro::Task<QByteArray> reading = onWorkerThread([archive] { return UpdateArchive::manifestOf(archive); });
    const QByteArray manifest = co_await tk::guarded(this, std::move(reading));
    // This check has to stay ahead of unzipFile. The co_return after close() is needed too:
    // close() only emits a signal and does not end the coroutine.
    if (!isSignedRelease(manifest, m_offer)) {
        qInfo().noquote() << "Error verifying update: the signature does not cover this release for this version";
        close(kInstallFailed);
        co_return;
    }
    try {
        QCoro::Task<> unzip = unzipFile(archive, unpacked);
        co_await tk::guarded(this, std::move(unzip));
    } catch (const std::runtime_error &error) {
        // Logged here to name the step, then rethrown so that the constructor's handler closes the
        // dialog with kDownloadFailed.
        qInfo().noquote() << QStringLiteral("Unzip error: ") + QString::fromUtf8(error.what());
        throw;
    }
    // What unzip wrote must be exactly what was verified.
    try {
        // The mismatch is thrown to share the catch below with a manifest that cannot be read;
        // both refuse the update with kInstallFailed.
        if (UpdateSignature::manifestOf(unpacked) != manifest)
            throw std::runtime_error("The unpacked update differs from the signed archive");
    } catch (const std::runtime_error &error) {
        qInfo().noquote() << QStringLiteral("Error verifying update: ") + QString::fromUtf8(error.what());
        close(kInstallFailed);
        co_return;
    }
    // Set only after both manifest checks have passed; relaunch() refuses to install while it is
    // empty.
    m_unpacked = UnpackedUpdate{.folder = unpacked, .workspace = m_workspace->path(), .version = m_offer.newVersion,
                                .signature = m_offer.signature};
    showFinished();
}

QCoro::Task<> DownloadUpdateDialogContent::relaunch()
{
    if (!m_unpacked) {
        close(kInstallFailed);
        co_return;
    }
    m_installing = true;
    m_relaunch->setEnabled(false);
    try {
        // A false result without an exception falls through to the end, where the button is
        // enabled for another try; the workspace is then still deleted with the dialog.
        QCoro::Task<bool> install = StartUpdate::run(*m_unpacked, m_offer.publicKey);
        const bool started = co_await tk::guarded(this, std::move(install));
        if (started)
            m_workspace->setAutoRemove(false); // the script works on it after the program has ended
    } catch (const std::runtime_error &error) {
        qInfo().noquote() << QStringLiteral("Error installing update: ") + QString::fromUtf8(error.what());
        close(kInstallFailed);
        co_return;
    }
    m_installing = false;
    m_relaunch->setEnabled(true);
}

void DownloadUpdateDialogContent::setProgress(double fraction)
{
    // A fraction outside 0 to 1 is pulled back in, so 1.02 shows as 100%.
    m_progress = std::clamp(fraction, 0.0, 1.0);
    m_bar->setValue(int(std::lround(m_progress * 100)));
    m_percent->setText(percentText());
}

void DownloadUpdateDialogContent::showFinished()
{
    m_finished = true;
    m_title->setText(QStringLiteral("Update Complete"));
    m_message->setText(QStringLiteral("Please click relaunch to apply new update and launch Ozmira."));
    m_cancel->hide();
    m_relaunch->show();
}

void DownloadUpdateDialogContent::close(const QString &result)
{
    // The first result wins: after Cancel, a late download error asks for no second close.
    if (m_closing)
        return;
    m_closing = true;
    // Keeps a Cancel during the start delay from being followed by a download.
    m_start->stop();
    emit closeRequested(result);
}

} // namespace oz
