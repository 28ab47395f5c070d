// The download dialog against the loopback server: the start after one second, progress with
// and without a declared length, cancel, failed downloads and unpacks, and the install with
// its signature check.
#include "self_update/download_update_dialog_content.h"
#include "self_update/update_archive.h"
#include "update_fixture.h"

#include "core/assets/app_assets.h"
#include "tests/support/console_capture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/typed_routes.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// Runs the download dialog from offer to close or install, against a loopback server and a fake
// clock. A test scripts the reply for the archive, calls open(), which signs a release and shows
// the dialog, then runToEnd(), which passes the start delay and waits in real time. When the
// dialog asks to close, the navigator pops it and keepResult() stores the outcome in the shared
// `closing`, where isClosed() and result() read it. Routes must be set before the clock moves,
// since the request goes out after the delay. This bundle is both the default content to sign and
// the usual content to serve.
const BundleFiles kBundle = {{QStringLiteral("ozmira"), "#!/bin/sh\necho new\n"},
                             {QStringLiteral("assets/notes.txt"), "release 2.0.0"},
                             {QStringLiteral("lib/libozmira_app.so"), QByteArray(3000, 'x')}};

using Closing = std::optional<std::optional<QString>>; // set once the dialog closed

// Waits for the dialog's route to close and records its result. The shared pointer is taken by
// value, so the coroutine keeps the storage alive by itself and may finish after the fixture has
// let go of its own copy.
QCoro::Task<> keepResult(tk::Future<std::optional<QString>> closed, std::shared_ptr<Closing> into)
{
    *into = co_await closed;
}

class DownloadDialog : public testing::Test
{
protected:
    // Opens the dialog offering 2.0.0 (or `offered`) for the archive at "/update.zip", whose
    // signature the publisher made over `signedFiles` released as `signedVersion`.
    DownloadUpdateDialogContent *open(const BundleFiles &signedFiles = kBundle, std::optional<QUrl> archive = std::nullopt,
                                      const QString &signedVersion = QStringLiteral("2.0.0"),
                                      const QString &offered = QStringLiteral("2.0.0"))
    {
        // The signature covers `signedFiles` and `signedVersion`, while the server's reply and
        // `offered` are set separately. A test can therefore make the served files or the offered
        // version disagree with what was signed.
        UpdateOffer offer{.currentVersion = QStringLiteral("1.0.0"),
                          .newVersion = offered,
                          .archiveUrl = archive.value_or(QUrl(fixture.transport.baseUrl() + QStringLiteral("/update.zip"))),
                          .signature = fixture.signer.signRelease(signedFiles, signedVersion),
                          .publicKey = fixture.signer.publicKey()};
        auto *dialog = new DownloadUpdateDialogContent(std::move(offer));
        // The dialog only asks to be closed; the pop here ends the route and completes the future
        // that keepResult() awaits. Without this connection isClosed() would stay false.
        QObject::connect(dialog, &DownloadUpdateDialogContent::closeRequested, fixture.navigator,
                [this](const QString &result) { fixture.navigator->pop(result); });
        tk::launch(&fixture.window, keepResult(tk::showDialog<QString>(*fixture.navigator, dialog), closing));
        return dialog;
    }

    // Lets the start delay pass and waits for the dialog to finish or close.
    bool runToEnd(QPointer<DownloadUpdateDialogContent> dialog)
    {
        // The delay runs on the fake clock, but the download and unpacking take real time, hence
        // the separate limit of ten seconds.
        clock.advance(DownloadUpdateDialogContent::kStartDelay);
        // True means finished or gone, so it holds for a failed download too. Callers then assert
        // that the dialog still exists, or wait for isClosed(), to tell the two apart.
        return oz::test::waitUntil([&] { return !dialog || dialog->isFinished(); }, 10000);
    }

    [[nodiscard]] bool isClosed() const { return closing->has_value(); }
    // The first star reaches through the shared pointer and the second through the outer optional.
    // The inner one is returned, so an empty result means either still open or closed without a
    // value; isClosed() tells which.
    [[nodiscard]] std::optional<QString> result() const { return isClosed() ? **closing : std::nullopt; }

    // The assertions return from this helper only, so a failed click marks the test as failed but
    // does not stop it.
    static void click(QWidget *dialog, const char *name)
    {
        auto *button = dialog->findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isVisible()) << name;
        button->click();
    }

    // Declared before the fixture, so the clock is constructed first and destroyed last.
    tk::FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(9, 0))};
    UpdateFixture fixture;
    std::shared_ptr<Closing> closing = std::make_shared<Closing>();
};

TEST_F(DownloadDialog, StartsAfterOneSecondAndWithoutALengthStaysAtZeroYetFinishes)
{
    // Sends the archive without a declared length, so the dialog has no total to measure the
    // received bytes against.
    fixture.transport.server.route("GET", "/update.zip", ScriptedReply{.status = 200, .body = zipOf(kBundle),
                                                                       .headers = {{"Content-Type", "application/zip"}},
                                                                       .undeclaredLength = true});
    QPointer<DownloadUpdateDialogContent> dialog = open();
    ASSERT_TRUE(runUntilIdle());
    // One millisecond short of the delay: after everything due has run, there must be neither a
    // started download nor a request. runToEnd() then adds the whole delay, which takes the clock
    // well past the start.
    clock.advance(999ms);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_FALSE(dialog->hasStarted());
    EXPECT_EQ(fixture.transport.server.requestCount(), 0);
    snapshot(&fixture.window, QStringLiteral("self_update/download_dialog_downloading"));

    ASSERT_TRUE(runToEnd(dialog));
    // runToEnd() also succeeds when the dialog closes on an error, so this check shows it finished
    // and prints the closing result if it did not.
    ASSERT_TRUE(dialog) << "closed with " << result().value_or(QString()).toStdString();
    // Progress stays at zero even after completion, since it is a share of the declared length and
    // there was none. Completion therefore has to be read from isFinished(), not from the
    // progress.
    EXPECT_EQ(dialog->progress(), 0.0);
    EXPECT_EQ(dialog->percentText(), "0%");
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("title"))->text(), "Update Complete");
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("message"))->text(),
              "Please click relaunch to apply new update and launch Ozmira.");
    EXPECT_TRUE(QFile::exists(QDir(dialog->workspace()).filePath(QStringLiteral("update_extracted/assets/notes.txt"))));
    EXPECT_TRUE(dialog->workspace().startsWith(fixture.transport.host.temporaryPath()));
    // The mask picks out read for the group and read and execute for others; the result must be
    // empty, so none of the three may be set.
    EXPECT_EQ(QFile::permissions(dialog->workspace()) & (QFile::ReadOther | QFile::ReadGroup | QFile::ExeOther), QFile::Permissions())
        << "the download's folder is private";
    snapshot(&fixture.window, QStringLiteral("self_update/download_dialog_complete"));
}

TEST_F(DownloadDialog, ADeclaredLengthReportsRoundedProgress)
{
    fixture.transport.server.route("GET", "/update.zip",
                                   ScriptedReply{.status = 200, .body = zipOf(kBundle), .headers = {{"Content-Type", "application/zip"}}});
    QPointer<DownloadUpdateDialogContent> dialog = open();
    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_TRUE(dialog);
    // The same archive with its length declared ends at exactly 1.0, shown as 100%.
    EXPECT_EQ(dialog->progress(), 1.0);
    EXPECT_EQ(dialog->percentText(), "100%");
}

TEST_F(DownloadDialog, CancelClosesWithTheUsersChoiceAndStopsTheStart)
{
    QPointer<DownloadUpdateDialogContent> dialog = open();
    click(dialog, "cancelButton");
    ASSERT_TRUE(oz::test::waitUntil([&] { return isClosed(); }));
    EXPECT_EQ(result(), "Update cancelled by user");
    // Two seconds is past the start delay, so a start that outlived the cancel would have sent its
    // request by now.
    clock.advance(2s);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(fixture.transport.server.requestCount(), 0);
    EXPECT_TRUE(fixture.installs().isEmpty());
}

// One row of the failure table: the test's name suffix, the reply the server gives, and a piece of
// text that the logged reason must contain.
struct FailedDownload {
    const char *name;
    ScriptedReply reply;
    const char *reasonContains;
};

// DownloadDialog already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DownloadFailures : public DownloadDialog, public testing::WithParamInterface<FailedDownload> {};

TEST_P(DownloadFailures, CloseWithAnErrorAndNeverComplete)
{
    fixture.transport.server.route("GET", "/update.zip", GetParam().reply);
    // Capturing starts before the dialog opens, so that no line it logs is missed.
    ConsoleCapture console;
    QPointer<DownloadUpdateDialogContent> dialog = open();
    ASSERT_TRUE(runToEnd(dialog));
    // The dialog can be gone or finished before the coroutine has stored the result, so the
    // closing is awaited separately.
    ASSERT_TRUE(oz::test::waitUntil([&] { return isClosed(); }));
    EXPECT_EQ(result(), DownloadUpdateDialogContent::kDownloadFailed) << "the user reads what failed, in plain words";
    const QStringList logged = console.linesStartingWith(QStringLiteral("Error downloading update: "));
    // Exactly one line per failure: the technical reason goes to the log, while the closing result
    // is the same general message for every row.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.front().contains(QString::fromLatin1(GetParam().reasonContains))) << logged.front().toStdString();
    EXPECT_TRUE(fixture.installs().isEmpty());
    EXPECT_TRUE(QDir(fixture.transport.host.temporaryPath()).isEmpty()) << "a failed download leaves nothing behind";
}

// The last argument turns each row's name into the suffix of its test name, so names must be
// unique and hold only letters, digits and underscores. The htmlErrorPage row answers 200, so it
// is the content, not the status, that gets it refused.
INSTANTIATE_TEST_SUITE_P(
    Table, DownloadFailures,
    testing::Values(FailedDownload{"notFound", ScriptedReply::json(404, R"({"message":"gone"})"), "status 404"},
                    FailedDownload{"serverError", ScriptedReply{.status = 500, .body = "oops"}, "status 500"},
                    FailedDownload{"htmlErrorPage",
                                   ScriptedReply{.status = 200, .body = "<html><body>Bad gateway</body></html>",
                                                 .headers = {{"Content-Type", "text/html"}}},
                                   "it is not a zip archive"},
                    FailedDownload{"droppedConnection", ScriptedReply::dropped(), ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DownloadDialog, AnAddressOutsideTheWebIsRefused)
{
    ConsoleCapture console;
    // The offer carries a file address in place of the loopback one, so no route is needed.
    QPointer<DownloadUpdateDialogContent> dialog = open(kBundle, QUrl(QStringLiteral("file:///etc/hostname")));
    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_TRUE(oz::test::waitUntil([&] { return isClosed(); }));
    EXPECT_EQ(result(), DownloadUpdateDialogContent::kDownloadFailed) << "no address is shown to the user";
    // The full address belongs in the log line only; the result checked above is the general
    // message.
    EXPECT_EQ(console.linesStartingWith(QStringLiteral("Error downloading update: ")),
              QStringList{QStringLiteral("Error downloading update: The update address is not a web address: file:///etc/hostname")});
}

struct RefusedRelease {
    const char *name;
    BundleFiles served;         // what the archive holds
    const char *signedVersion;  // what the publisher signed it as
    const char *offered;        // what the feed calls it
};

class RefusedReleases : public DownloadDialog, public testing::WithParamInterface<RefusedRelease> {};

// Refused before anything is unpacked: the dialog never shows "Update Complete".
TEST_P(RefusedReleases, CloseWith1003BeforeUnpacking)
{
    fixture.transport.server.route("GET", "/update.zip", ScriptedReply{.status = 200, .body = zipOf(GetParam().served)});
    ConsoleCapture console;
    // The signature is made over kBundle in every row. A row fails either because the served files
    // differ from it or because its versions do not fit.
    QPointer<DownloadUpdateDialogContent> dialog = open(kBundle, std::nullopt, QString::fromLatin1(GetParam().signedVersion),
                                                        QString::fromLatin1(GetParam().offered));
    // runToEnd() would stop at either outcome, so the test polls by itself. Each poll latches a
    // finished state seen while the dialog is alive, because after the close there is no dialog
    // left to ask.
    bool completed = false;
    clock.advance(DownloadUpdateDialogContent::kStartDelay);
    ASSERT_TRUE(oz::test::waitUntil([&] {
        completed = completed || (dialog && dialog->isFinished());
        return isClosed();
    }, 10000));
    EXPECT_FALSE(completed);
    EXPECT_EQ(result(), "Error installing update, error code: 1003");
    EXPECT_TRUE(console.linesStartingWith(QStringLiteral("Unzipped successfully")).isEmpty()) << "nothing was unpacked";
    EXPECT_TRUE(fixture.installs().isEmpty());
}

// Takes the files by value, so kBundle stays as it is. A known path gets new content, as with
// "ozmira"; an unknown one is added, so "lib/preload.so" makes four files out of three.
BundleFiles with(BundleFiles files, const QString &path, const QByteArray &content)
{
    files[path] = content;
    return files;
}

// The first two rows keep matching versions and change the files: one altered, one added. The
// other three serve exactly the signed files and fail on versions alone, for example signed as
// 1.0.3 but offered as 9.9.9. The last row agrees with itself, yet 1.0.0 is not above the running
// 1.0.0.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedReleases,
    testing::Values(RefusedRelease{"tampered_file", with(kBundle, "ozmira", "#!/bin/sh\necho evil\n"), "2.0.0", "2.0.0"},
                    RefusedRelease{"extra_file", with(kBundle, "lib/preload.so", "x"), "2.0.0", "2.0.0"},
                    // A validly signed old release offered as a new one cannot be replayed.
                    RefusedRelease{"old_release_offered_as_newer", kBundle, "1.0.3", "9.9.9"},
                    RefusedRelease{"signed_as_newer_than_offered", kBundle, "2.0.1", "2.0.0"},
                    // Signed for what it is, but not newer than the running 1.0.0.
                    RefusedRelease{"not_newer_than_running", kBundle, "1.0.0", "1.0.0"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DownloadDialog, AnArchiveOfMoreEntriesThanAnUpdateMayHoldIsRefusedBeforeUnpacking)
{
    // An unsigned archive whose headers claim one entry more than any update may hold.
    QByteArray archive = zipOf(kBundle);
    // This is the signature of the zip's end-of-directory record. The record closes the archive,
    // so the search runs from the back.
    const qsizetype end = archive.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    ASSERT_GE(end, 0);
    // The limit is 20000, so the count is 20001, or 0x4E21. It still fits the 16-bit field.
    const quint16 count = quint16(UpdateArchive::kMaxEntries + 1);
    // The record holds the entry count twice, for this disk at offset 8 and in total at offset 10,
    // low byte first. Both get 0x21 here and 0x4E in the next line, so that they agree with each
    // other.
    archive[end + 8] = archive[end + 10] = char(count & 0xff);
    archive[end + 9] = archive[end + 11] = char(count >> 8);
    fixture.transport.server.route("GET", "/update.zip", ScriptedReply{.status = 200, .body = archive});
    ConsoleCapture console;
    QPointer<DownloadUpdateDialogContent> dialog = open();
    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_TRUE(oz::test::waitUntil([&] { return isClosed(); }));
    // An archive past the limit ends as a failed download, not with the 1003 of a refused
    // signature.
    EXPECT_EQ(result(), DownloadUpdateDialogContent::kDownloadFailed);
    const QStringList logged = console.linesStartingWith(QStringLiteral("Error downloading update: "));
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.front().contains(QStringLiteral("more than 20000 entries"))) << logged.front().toStdString();
    EXPECT_TRUE(console.linesStartingWith(QStringLiteral("Unzipped successfully")).isEmpty());
}

TEST_F(DownloadDialog, AGoodBundleGoesToTheInstallScriptWithTheOfferedVersion)
{
    fixture.transport.server.route("GET", "/update.zip", ScriptedReply{.status = 200, .body = zipOf(kBundle)});
    QPointer<DownloadUpdateDialogContent> dialog = open();
    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_TRUE(dialog);
    // Copied now because the dialog is deleted further down, while the folder is still checked
    // after that.
    const QString workspace = dialog->workspace();
    click(dialog, "relaunchButton");
    // The fixture records the install request instead of running the script, so its arguments can
    // be inspected here.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !fixture.installs().isEmpty(); }));
    const InstallRequest install = fixture.installs().constFirst();
    EXPECT_EQ(install.version, "2.0.0");
    EXPECT_EQ(install.bundle, QDir(workspace).filePath(QStringLiteral("update_extracted")));
    EXPECT_EQ(install.script, QDir(workspace).filePath(QStringLiteral("install_update.sh")));
    QFile script(install.script);
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    QFile asset(AppAssets::file(QStringLiteral("assets/scripts/install_update.sh")));
    ASSERT_TRUE(asset.open(QIODevice::ReadOnly));
    // The script handed over is a copy in the workspace and must match the shipped asset byte for
    // byte.
    EXPECT_EQ(script.readAll(), asset.readAll());
    EXPECT_TRUE(QFile::permissions(install.script) & QFile::ExeOwner);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_FALSE(isClosed()) << "the host ends the program; the dialog does not close";
    // Deleting the dialog must leave the workspace in place once an install was requested; a
    // failed download, in contrast, leaves an empty temporary folder.
    delete dialog.data();
    EXPECT_TRUE(QDir(workspace).exists()) << "the script works on the folder after the program has ended";
    // Nothing else removes the folder here, because the script that would do so never runs.
    QDir(workspace).removeRecursively();
}

TEST_F(DownloadDialog, AHostThatCannotStartTheScriptLeavesTheDialogOpen)
{
    // The fixture still records the request when installs fail, which is why the wait below can
    // use installs() as in the successful case.
    fixture.failInstalls(true);
    fixture.transport.server.route("GET", "/update.zip", ScriptedReply{.status = 200, .body = zipOf(kBundle)});
    QPointer<DownloadUpdateDialogContent> dialog = open();
    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_TRUE(dialog);
    click(dialog, "relaunchButton");
    ASSERT_TRUE(oz::test::waitUntil([&] { return !fixture.installs().isEmpty(); }));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_FALSE(isClosed());
    auto *relaunch = dialog->findChild<QAbstractButton *>(QStringLiteral("relaunchButton"));
    // The button has to be usable again, so that the user can retry from the same dialog.
    EXPECT_TRUE(relaunch->isVisible() && relaunch->isEnabled());
}

} // namespace
} // namespace oz::test
