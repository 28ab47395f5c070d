/*
 * Decides whether a fetched feed gives the user something to see: a newer release to offer, or the
 * notes built into the version now running. checkForUpdate builds the feed address and hands over
 * to runCheck, which downloads and parses the feed, compares versions and returns a prompt;
 * anything thrown on the way ends in checkForUpdate as a console line and an empty result. The
 * stored kShownKey value is what keeps the after-update dialog to one showing, so it is read
 * before the comparisons and written before that prompt is returned. The caller later passes the
 * prompt to show, which picks the dialog.
 */
#include "self_update/update_check.h"

#include "core/api/http_transport.h"
#include "core/api/reply_decoding.h"
#include "core/services/dot_env.h"
#include "core/services/preferences.h"
#include "self_update/after_update_dialog_content.h"
#include "self_update/update_feed.h"
#include "self_update/update_signature.h"
#include "self_update/update_version_dialog_content.h"
#include "self_update/version_compare.h"

#include <toolkit/async/unhandled_error.h>
#include <toolkit/channels/host_package.h>

#include <QDebug>

#ifndef OZ_WHATS_NEW_VIDEO_URL
// The build can define this to name the video; it has to be a string literal, because ofBuild
// wraps it in QStringLiteral.
#define OZ_WHATS_NEW_VIDEO_URL ""
#endif

namespace oz {
namespace {

// The one version whose after-update dialog shows only on a run that finds nothing stored.
const QString kQuietVersion = QStringLiteral("1.0.9");

HttpRequest feedRequest(const QString &url)
{
    return {.method = "GET", .url = QUrl(url), .headers = {}, .body = std::nullopt};
}

// Takes its arguments by value, because the coroutine frame has to own them across the awaits;
// references could dangle once the caller moves on.
QCoro::Task<std::optional<UpdatePrompt>> runCheck(QString feedUrl, UpdateCheckOptions options)
{
    // Static, so that one transport serves successive checks and outlives the coroutine frames
    // that wait on it.
    static HttpTransport transport;
    QCoro::Task<HttpResponse> sent = transport.send(feedRequest(feedUrl));
    const HttpResponse response = co_await sent;
    if (response.statusCode != 200) {
        qInfo().noquote() << QStringLiteral("Failed to download appcast: ") + QString::number(response.statusCode);
        co_return std::nullopt;
    }
    // The feed and its notes are the server's: read on a worker thread, so that a large or
    // hostile one never holds up the screen that started the check.
    QCoro::Task<FeedRelease> reading = onWorkerThread([body = response.body] { return UpdateFeed::releaseIn(body); });
    const FeedRelease release = co_await reading;
    // Only absent values are refused here. A missing signature does not stop the check: it travels
    // on in the offer as an empty string.
    if (!release.version || !release.archiveUrl) {
        qInfo().noquote() << "Invalid appcast entry";
        co_return std::nullopt;
    }
    QCoro::Task<QString> askedVersion = tk::host::packageVersion();
    const QString running = co_await askedVersion;
    qInfo().noquote() << QStringLiteral("current version: ") + running;
    QCoro::Task<Preferences> opened = Preferences::getInstance();
    const Preferences preferences = co_await opened;
    QCoro::Task<std::optional<QString>> read = preferences.getString(UpdateCheck::kShownKey);
    const std::optional<QString> stored = co_await read;

    if (isNewerVersion(running, *release.version)) {
        qInfo().noquote() << "Update available!";
        // Needed only once there is something to offer, so a feed without a description still
        // passes while the app is up to date. The throw ends in checkForUpdate's catch, and no
        // offer is made.
        if (!release.description)
            throw std::runtime_error("The release has no description");
        QCoro::Task<QList<ReleaseNote>> parsing =
            onWorkerThread([description = *release.description] { return releaseNotesFromHtml(description); });
        QList<ReleaseNote> notes = co_await parsing;
        // The stored version is ahead of the running one, as after going back from 1.2.0 to 1.1.0.
        // Lowering it to 1.1.0 makes the after-update dialog due again when 1.2.0 returns.
        if (stored && isNewerVersion(running, *stored)) {
            QCoro::Task<> written = preferences.setString(UpdateCheck::kShownKey, running);
            co_await written;
        }
        UpdateOffer offer{.currentVersion = running, .newVersion = *release.version, .archiveUrl = QUrl(*release.archiveUrl),
                          .signature = release.signature.value_or(QString()), .publicKey = options.publicKey};
        co_return UpdatePrompt(UpdateAvailable{.offer = std::move(offer), .notes = std::move(notes)});
    }
    qInfo().noquote() << "App is up to date";
    qInfo().noquote() << QStringLiteral("lastVersionReleaseNotesShown: ") + stored.value_or(QStringLiteral("null")) +
                             QStringLiteral(", currentVersion: ") + running;
    // Reached only when the feed has nothing newer: while an update is on offer, the after-update
    // dialog waits.
    if (!UpdateCheck::afterUpdateDue(stored, running))
        co_return std::nullopt;
    // Stored before the prompt is handed out, so the next check finds the running version there
    // and stays quiet. If the write throws, no prompt is returned either.
    QCoro::Task<> written = preferences.setString(UpdateCheck::kShownKey, running);
    co_await written;
    co_return UpdatePrompt(WhatsNew{.version = running, .video = options.whatsNewVideo});
}

} // namespace

UpdateCheckOptions UpdateCheckOptions::ofBuild()
{
    return {.publicKey = UpdateSignature::builtInPublicKey(), .whatsNewVideo = QUrl(QStringLiteral(OZ_WHATS_NEW_VIDEO_URL))};
}

QCoro::Task<std::optional<UpdatePrompt>> UpdateCheck::checkForUpdate(UpdateCheckOptions options)
{
    // Without a configured base address there is no feed to ask, and the check ends without a
    // console line.
    const std::optional<QString> base = DotEnv::value(QStringLiteral("API_URL"));
    if (!base)
        co_return std::nullopt;
    try {
        QCoro::Task<std::optional<UpdatePrompt>> check = runCheck(*base + UpdateFeed::kPath, std::move(options));
        std::optional<UpdatePrompt> found = co_await check;
        co_return found;
    } catch (...) {
        qInfo().noquote() << QStringLiteral("Error checking update: ") + tk::describeError(std::current_exception());
    }
    co_return std::nullopt;
}

void UpdateCheck::show(QWidget *context, const UpdatePrompt &prompt)
{
    // The variant has two alternatives, so what is not UpdateAvailable must be WhatsNew; with a
    // third one, std::get below would throw for it.
    if (const auto *available = std::get_if<UpdateAvailable>(&prompt))
        (void)UpdateVersionDialogContent::show(context, available->offer, available->notes);
    else
        showAfterUpdateReleaseNotes(context, std::get<WhatsNew>(prompt).version, std::get<WhatsNew>(prompt).video);
}

bool UpdateCheck::afterUpdateDue(const std::optional<QString> &stored, const QString &running)
{
    // Nothing stored counts as due for any running version, kQuietVersion included, because this
    // test comes first.
    if (!stored)
        return true;
    // With "1.0.8" stored, running "1.1.0" is due but running "1.0.9" is not. In the quiet case
    // runCheck leaves "1.0.8" stored, so a later move to "1.1.0" still counts as a change.
    return running != kQuietVersion && isNewerVersion(*stored, running);
}

// These texts are compiled in and shown for whatever version is running, independent of the feed's
// notes, so they have to be kept in step with the release they ship in.
QList<ReleaseNote> UpdateCheck::builtInNotes()
{
    return {
        {.icon = ReleaseNoteIcon::trendingUp,
         .title = QStringLiteral("Improved some Jounral Entries Functionalities"),
         .subtitle = QStringLiteral("Added some quick actions to journal entry lines, smart auto suggestions and improved the "
                                    "overall user experience for managing journal entries.")},
        {.icon = ReleaseNoteIcon::bugReport,
         .title = QStringLiteral("Edit, Clone & Clone Reversed Entries"),
         .subtitle = QStringLiteral("Added the ability to edit, clone, and clone reversed journal entries, providing users with "
                                    "more flexibility in managing their financial records.")},
    };
}

void UpdateCheck::showAfterUpdateReleaseNotes(QWidget *context, const QString &version, const QUrl &video)
{
    (void)AfterUpdateDialogContent::show(context, version, builtInNotes(), video);
}

} // namespace oz
