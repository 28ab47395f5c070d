/*
 * Drives the file selector's channel through Qt's own dialogs, with a timer standing in for the
 * user. A channel call that opens a dialog answers once the dialog is closed, so a test first
 * schedules its answer with whenTheDialogOpens and only then makes the call. The answer runs while
 * that call is still waiting: it reads what the dialog shows, then accepts or rejects it, and the
 * call's result follows from that. What the answer read is checked after the call has returned.
 */
#include "runner/plugins/file_selector_plugin.h"

#include "tests/runner/plugins/plugin_host.h"
#include "tests/support/channel_call.h"
#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/host_channels.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace {

using oz::test::callChannel;
using oz::test::PluginHost;

// Groups in the shape the channel takes: an array of objects, each with a label and its extensions
// without dot or star.
const tk::Json kCsvGroups = tk::Json::parse(R"([{"label":"CSV","extensions":["csv"]}])");

// Answers the next file dialog as a user would, once it is up.
void whenTheDialogOpens(std::function<void(QFileDialog &)> answer)
{
    // The dialog does not exist yet when a test schedules its answer, so this looks again every 50
    // ms. Schedule one only right before a call that opens a dialog: an unused answer stays armed
    // and would meet a later dialog.
    QTimer::singleShot(50, [answer = std::move(answer)] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible()) {
                answer(*dialog);
                // One answer serves one dialog. The list was taken before the answer ran, so its
                // other widgets are not looked at afterwards.
                return;
            }
        }
        whenTheDialogOpens(answer);
    });
}

TEST(FileSelectorPlugin, TheDialogFilterNamesEachGroupWithItsPatterns)
{
    EXPECT_EQ(FileSelectorPlugin::dialogFilter({{"CSV", {"csv"}}, {"Images", {"png", "jpg"}}}),
              "CSV (*.csv);;Images (*.png *.jpg)");
}

TEST(FileSelectorPlugin, ASaveAnswersThePathChosenAndNothingOnCancel)
{
    // Qt's own dialog is a widget the test can find, read and fill in; a platform dialog is not.
    // The attribute holds for the whole application.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    PluginHost host({&FileSelectorPlugin::registerWith});
    QTemporaryDir folder;
    // The folder is fresh, so no such file exists and accepting raises no question about
    // overwriting.
    const QString chosen = QDir(folder.path()).filePath("sales.csv");
    whenTheDialogOpens([chosen](QFileDialog &dialog) {
        dialog.selectFile(chosen);
        static_cast<QDialog &>(dialog).accept(); // the file dialog's own accept is protected

    });
    EXPECT_EQ(callChannel(tk::host::kFileSelector, "getSavePath", {{"suggestedName", "sales.csv"}, {"typeGroups", kCsvGroups}}),
              tk::Json(chosen.toStdString()));

    // The first answer was used up by the first dialog, so the second call needs its own.
    whenTheDialogOpens([](QFileDialog &dialog) { static_cast<QDialog &>(dialog).reject(); });
    EXPECT_EQ(callChannel(tk::host::kFileSelector, "getSavePath", {{"suggestedName", "sales.csv"}, {"typeGroups", kCsvGroups}}),
              tk::Json(nullptr));
}

TEST(FileSelectorPlugin, ASaveSuggestsAPlainNameInTheUsersFolder)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    PluginHost host({&FileSelectorPlugin::registerWith});
    const QString home = QDir(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)).absolutePath();
    // Both "../../x" and "/tmp/x" must shrink to their last part, "x"; otherwise a suggestion
    // could move the dialog out of the home folder.
    for (const char *suggested : {"../../x", "/tmp/x", "x"}) {
        SCOPED_TRACE(suggested);
        QStringList offered;
        whenTheDialogOpens([&offered](QFileDialog &dialog) {
            offered = dialog.selectedFiles();
            static_cast<QDialog &>(dialog).reject();
        });
        EXPECT_EQ(callChannel(tk::host::kFileSelector, "getSavePath", {{"suggestedName", suggested}, {"typeGroups", kCsvGroups}}),
                  tk::Json(nullptr));
        EXPECT_EQ(offered, QStringList{QDir(home).filePath("x")});
    }
}

TEST(FileSelectorPlugin, AnOpenOfOneFileAsksForOneExistingFileAndAnswersNothingOnCancel)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    PluginHost host({&FileSelectorPlugin::registerWith});
    // Empty until the answer runs, so a check fails if no dialog was ever seen instead of passing
    // on a default value.
    std::optional<QFileDialog::FileMode> mode;
    std::optional<QStringList> filters;
    whenTheDialogOpens([&](QFileDialog &dialog) {
        mode = dialog.fileMode();
        filters = dialog.nameFilters();
        static_cast<QDialog &>(dialog).reject();
    });
    EXPECT_EQ(callChannel(tk::host::kFileSelector, "openFile", {{"typeGroups", kCsvGroups}}), tk::Json(nullptr));
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    EXPECT_EQ(filters, QStringList{"CSV (*.csv)"});
}

TEST(FileSelectorPlugin, ASaveTakesTheTitleGiven)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    PluginHost host({&FileSelectorPlugin::registerWith});
    std::optional<QString> title;
    whenTheDialogOpens([&](QFileDialog &dialog) {
        title = dialog.windowTitle();
        static_cast<QDialog &>(dialog).reject();
    });
    EXPECT_EQ(callChannel(tk::host::kFileSelector, "getSavePath",
                          {{"suggestedName", "proof.pdf"}, {"typeGroups", tk::Json::array()}, {"title", "Save file"}}),
              tk::Json(nullptr));
    EXPECT_EQ(title, "Save file");
}

TEST(FileSelectorPlugin, EveryDialogOpensInTheFolderItIsGiven)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    PluginHost host({&FileSelectorPlugin::registerWith});
    QTemporaryDir folder;
    // Resolved here and again on the dialog's side, so a symbolic link in the temporary path
    // cannot make equal folders differ.
    const QString start = QDir(folder.path()).canonicalPath();
    const tk::Json save = {{"suggestedName", "sales.csv"}, {"typeGroups", kCsvGroups}, {"initialDirectory", start.toStdString()}};
    const tk::Json open = {{"typeGroups", kCsvGroups}, {"initialDirectory", start.toStdString()}};
    for (const auto &[method, arguments] : {std::pair{"getSavePath", save}, {"openFile", open}, {"openFiles", open}}) {
        SCOPED_TRACE(method);
        std::optional<QString> opened;
        std::optional<QStringList> named;
        whenTheDialogOpens([&](QFileDialog &dialog) {
            opened = QDir(dialog.directory()).canonicalPath();
            named = dialog.selectedFiles();
            static_cast<QDialog &>(dialog).reject();
        });
        (void)callChannel(tk::host::kFileSelector, method, arguments);
        EXPECT_EQ(opened, start);
        // Only a save proposes a name. The string_view makes this compare characters; two plain
        // char pointers would compare addresses.
        if (method == std::string_view("getSavePath")) {
            EXPECT_EQ(named, QStringList{QDir(start).filePath("sales.csv")});
        }
    }
}

TEST(FileSelectorPlugin, GroupsOfAnotherShapeAreRefused)
{
    PluginHost host({&FileSelectorPlugin::registerWith});
    // The groups are a single object here instead of an array of them. No answer is scheduled, as
    // the refusal has to come before a dialog opens.
    const auto failure = oz::test::channelFailure(tk::host::kFileSelector, "openFiles", {{"typeGroups", {{"label", "CSV"}}}});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), tk::kBadArguments);
}

} // namespace
