// The download dialog against the loopback server: the start after one second, progress with
// and without a declared length, cancel, failed downloads and unpacks, and the install with
// its signature check.
#include "self_update/download_update_dialog_content.h"
#include "self_update/update_signature.h"
#include "update_fixture.h"

#include "core/assets/app_assets.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/typed_routes.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

const BundleFiles kBundle = {{QStringLiteral("ozmira"), "#!/bin/sh\necho new\n"},
                             {QStringLiteral("assets/notes.txt"), "release 2.0.0"},
                             {QStringLiteral("lib/libozmira_app.so"), QByteArray(3000, 'x')}};

using Closing = std::optional<std::optional<QString>>; // set once the dialog closed

QCoro::Task<> keepResult(tk::Future<std::optional<QString>> closed, std::shared_ptr<Closing> into)
{
    *into = co_await closed;
}

class DownloadDialog : public testing::Test
{
protected:
    // Opens the dialog for the archive at "/update.zip", signed over `signedFiles`.
    DownloadUpdateDialogContent *open(const BundleFiles &signedFiles = kBundle, std::optional<QUrl> archive = std::nullopt)
    {
        QTemporaryDir signedCopy;
        writeBundle(signedCopy.path(), signedFiles);
        UpdateOffer offer{.currentVersion = QStringLiteral("1.0.0"),
                          .newVersion = QStringLiteral("2.0.0"),
                          .archiveUrl = archive.value_or(QUrl(fixture.transport.baseUrl() + QStringLiteral("/update.zip"))),
                          .signature = fixture.signer.sign(UpdateSignature::manifestOf(signedCopy.path())),
                          .publicKey = fixture.signer.publicKey()};
        auto *dialog = new DownloadUpdateDialogContent(std::move(offer));
        QObject::connect(dialog, &DownloadUpdateDialogContent::closeRequested, fixture.navigator,
                [this](const QString &result) { fixture.navigator->pop(result); });
        tk::launch(&fixture.window, keepResult(tk::showDialog<QString>(*fixture.navigator, dialog), closing));
        return dialog;
    }

    // Lets the start delay pass and waits for the dialog to finish or close.
    bool runToEnd(QPointer<DownloadUpdateDialogContent> dialog)
    {
        clock.advance(DownloadUpdateDialogContent::kStartDelay);
        return QTest::qWaitFor([&] { return !dialog || dialog->isFinished(); }, 10000);
    }

    [[nodiscard]] bool isClosed() const { return closing->has_value(); }
    [[nodiscard]] std::optional<QString> result() const { return isClosed() ? **closing : std::nullopt; }

    static void click(QWidget *dialog, const char *name)
    {
        auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isVisible()) << name;
        button->click();
    }

    tk::FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(9, 0))};
    UpdateFixture fixture;
    std::shared_ptr<Closing> closing = std::make_shared<Closing>();
};

TEST_F(DownloadDialog, StartsAfterOneSecondAndWithoutALengthStaysAtZeroYetFinishes)
{
    fixture.transport.server.route("GET", "/update.zip", ScriptedReply{.status = 200, .body = zipOf(kBundle),
                                                                       .headers = {{"Content-Type", "application/zip"}},
                                                                       .undeclaredLength = true});
    QPointer<DownloadUpdateDialogContent> dialog = open();
    ASSERT_TRUE(runUntilIdle());
    clock.advance(999ms);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_FALSE(dialog->hasStarted());
    EXPECT_EQ(fixture.transport.server.requestCount(), 0);
    snapshot(&fixture.window, QStringLiteral("self_update/download_dialog_downloading"));

    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_TRUE(dialog) << "closed with " << result().value_or(QString()).toStdString();
    EXPECT_EQ(dialog->progress(), 0.0);
    EXPECT_EQ(dialog->percentText(), "0%");
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("title"))->text(), "Update Complete");
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("message"))->text(),
              "Please click relaunch to apply new update and launch Ozmira.");
    EXPECT_TRUE(QFile::exists(QDir(dialog->workspace()).filePath(QStringLiteral("update_extracted/assets/notes.txt"))));
    EXPECT_TRUE(dialog->workspace().startsWith(fixture.transport.host.temporaryPath()));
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
    EXPECT_EQ(dialog->progress(), 1.0);
    EXPECT_EQ(dialog->percentText(), "100%");
}

TEST_F(DownloadDialog, CancelClosesWithTheUsersChoiceAndStopsTheStart)
{
    QPointer<DownloadUpdateDialogContent> dialog = open();
    click(dialog, "cancelButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return isClosed(); }));
    EXPECT_EQ(result(), "Update cancelled by user");
    clock.advance(2s);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(fixture.transport.server.requestCount(), 0);
    EXPECT_TRUE(fixture.installs().isEmpty());
}

struct FailedDownload {
    const char *name;
    ScriptedReply reply;
    const char *reasonContains;
};

class DownloadFailures : public DownloadDialog, public testing::WithParamInterface<FailedDownload> {};

TEST_P(DownloadFailures, CloseWithAnErrorAndNeverComplete)
{
    fixture.transport.server.route("GET", "/update.zip", GetParam().reply);
    QPointer<DownloadUpdateDialogContent> dialog = open();
    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_TRUE(QTest::qWaitFor([&] { return isClosed(); }));
    const QString text = result().value_or(QString());
    EXPECT_TRUE(text.startsWith(DownloadUpdateDialogContent::kDownloadFailed)) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLatin1(GetParam().reasonContains))) << text.toStdString();
    EXPECT_TRUE(fixture.installs().isEmpty());
    EXPECT_TRUE(QDir(fixture.transport.host.temporaryPath()).isEmpty()) << "a failed download leaves nothing behind";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DownloadFailures,
    testing::Values(FailedDownload{"notFound", ScriptedReply::json(404, R"({"message":"gone"})"), "status 404"},
                    FailedDownload{"serverError", ScriptedReply{.status = 500, .body = "oops"}, "status 500"},
                    FailedDownload{"htmlErrorPage",
                                   ScriptedReply{.status = 200, .body = "<html><body>Bad gateway</body></html>",
                                                 .headers = {{"Content-Type", "text/html"}}},
                                   "Unzip failed with code"},
                    FailedDownload{"droppedConnection", ScriptedReply::dropped(), ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DownloadDialog, AnAddressOutsideTheWebIsRefused)
{
    QPointer<DownloadUpdateDialogContent> dialog = open(kBundle, QUrl(QStringLiteral("file:///etc/hostname")));
    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_TRUE(QTest::qWaitFor([&] { return isClosed(); }));
    EXPECT_EQ(result(), DownloadUpdateDialogContent::kDownloadFailed +
                            QStringLiteral("The update address is not a web address: file:///etc/hostname"));
}

TEST_F(DownloadDialog, ATamperedBundleIsRefusedAndNothingIsInstalled)
{
    BundleFiles tampered = kBundle;
    tampered[QStringLiteral("ozmira")] = "#!/bin/sh\necho evil\n";
    fixture.transport.server.route("GET", "/update.zip", ScriptedReply{.status = 200, .body = zipOf(tampered)});
    QPointer<DownloadUpdateDialogContent> dialog = open();
    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_TRUE(dialog);
    click(dialog, "relaunchButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return isClosed(); }));
    EXPECT_EQ(result(), "Error installing update, error code: 1003");
    EXPECT_TRUE(fixture.installs().isEmpty());
}

TEST_F(DownloadDialog, AnExtraFileOrAnUnsignedReleaseIsRefused)
{
    BundleFiles extra = kBundle;
    extra[QStringLiteral("lib/preload.so")] = "x";
    fixture.transport.server.route("GET", "/update.zip", ScriptedReply{.status = 200, .body = zipOf(extra)});
    QPointer<DownloadUpdateDialogContent> dialog = open();
    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_TRUE(dialog);
    click(dialog, "relaunchButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return isClosed(); }));
    EXPECT_EQ(result(), "Error installing update, error code: 1003");
    EXPECT_TRUE(fixture.installs().isEmpty());
}

TEST_F(DownloadDialog, AGoodBundleGoesToTheInstallScriptWithTheOfferedVersion)
{
    fixture.transport.server.route("GET", "/update.zip", ScriptedReply{.status = 200, .body = zipOf(kBundle)});
    QPointer<DownloadUpdateDialogContent> dialog = open();
    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_TRUE(dialog);
    const QString workspace = dialog->workspace();
    click(dialog, "relaunchButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.installs().isEmpty(); }));
    const InstallRequest install = fixture.installs().constFirst();
    EXPECT_EQ(install.version, "2.0.0");
    EXPECT_EQ(install.bundle, QDir(workspace).filePath(QStringLiteral("update_extracted")));
    EXPECT_EQ(install.script, QDir(workspace).filePath(QStringLiteral("install_update.sh")));
    QFile script(install.script);
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    QFile asset(AppAssets::file(QStringLiteral("assets/scripts/install_update.sh")));
    ASSERT_TRUE(asset.open(QIODevice::ReadOnly));
    EXPECT_EQ(script.readAll(), asset.readAll());
    EXPECT_TRUE(QFile::permissions(install.script) & QFile::ExeOwner);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_FALSE(isClosed()) << "the host ends the program; the dialog does not close";
    delete dialog.data();
    EXPECT_TRUE(QDir(workspace).exists()) << "the script works on the folder after the program has ended";
    QDir(workspace).removeRecursively();
}

TEST_F(DownloadDialog, AHostThatCannotStartTheScriptLeavesTheDialogOpen)
{
    fixture.failInstalls(true);
    fixture.transport.server.route("GET", "/update.zip", ScriptedReply{.status = 200, .body = zipOf(kBundle)});
    QPointer<DownloadUpdateDialogContent> dialog = open();
    ASSERT_TRUE(runToEnd(dialog));
    ASSERT_TRUE(dialog);
    click(dialog, "relaunchButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.installs().isEmpty(); }));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_FALSE(isClosed());
    auto *relaunch = dialog->findChild<QPushButton *>(QStringLiteral("relaunchButton"));
    EXPECT_TRUE(relaunch->isVisible() && relaunch->isEnabled());
}

} // namespace
} // namespace oz::test
