/*
 * Drives the save and open dialogs against a fake host that records each dialog call, and checks
 * the folder each one started in. A test scripts the user's answer with setSavePath or
 * setOpenPaths, runs the selector's task to its end, then reads the recorded start folder. The
 * remembered folder goes with the kind of file, so a save and an open with the same group share
 * it.
 */
#include "toolkit/channels/host_file_selector.h"

#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"

#include <QDir>

#include <gtest/gtest.h>

namespace tk::host {
namespace {

using oz::test::waitForTask;

class HostFileSelectorTest : public testing::Test
{
protected:
    // A folder inside the host's documents folder, made on first use.
    [[nodiscard]] QString folder(const QString &name) const
    {
        const QString path = QDir(host.documentsPath()).filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // At least one dialog must have been opened before this, since last() may not be called on an
    // empty list.
    [[nodiscard]] QString lastStartFolder() const { return host.fileDialogs().last().startFolder; }

    oz::test::FakeHost host;
    const std::vector<FileTypeGroup> csv{{QStringLiteral("CSV"), {QStringLiteral("csv")}}};
    const std::vector<FileTypeGroup> images{{QStringLiteral("Images"), {QStringLiteral("png"), QStringLiteral("jpg")}}};
};

TEST_F(HostFileSelectorTest, EveryDialogFirstOpensInTheDocumentsFolder)
{
    // No path means the user cancels, so this save leaves no folder behind that could move the
    // dialogs after it.
    host.setSavePath(std::nullopt);
    (void)waitForTask(saveFilePath(QStringLiteral("sales.csv"), csv));
    (void)waitForTask(openFilePath(images));
    (void)waitForTask(openFilePaths(images));

    ASSERT_EQ(host.fileDialogs().size(), 3);
    for (const oz::test::FileDialogCall &call : host.fileDialogs()) {
        SCOPED_TRACE(call.method.toStdString());
        EXPECT_EQ(call.startFolder, host.documentsPath());
    }
}

TEST_F(HostFileSelectorTest, ADialogOpensWhereThatKindOfFileWasLastChosen)
{
    const QString exports = folder(QStringLiteral("exports"));
    host.setSavePath(QDir(exports).filePath(QStringLiteral("sales.csv")));
    (void)waitForTask(saveFilePath(QStringLiteral("sales.csv"), csv));

    const QString scans = folder(QStringLiteral("scans"));
    host.setOpenPaths({QDir(scans).filePath(QStringLiteral("a.png")), QDir(scans).filePath(QStringLiteral("b.jpg"))});
    (void)waitForTask(openFilePaths(images));

    // From here the opens choose nothing, so the csv open below reads the remembered folder
    // without replacing it.
    host.setOpenPaths({});
    (void)waitForTask(openFilePath(csv));
    EXPECT_EQ(lastStartFolder(), exports) << "an open of the same kind follows the save";
    (void)waitForTask(saveFilePath(QStringLiteral("shot.png"), images));
    EXPECT_EQ(lastStartFolder(), scans);
    (void)waitForTask(openFilePath({{QStringLiteral("PDF"), {QStringLiteral("pdf")}}}));
    EXPECT_EQ(lastStartFolder(), host.documentsPath()) << "another kind keeps to the documents folder";
}

TEST_F(HostFileSelectorTest, ACancelOrAFolderThatIsGoneLeavesTheDocumentsFolder)
{
    const QString gone = folder(QStringLiteral("gone"));
    host.setSavePath(QDir(gone).filePath(QStringLiteral("sales.csv")));
    (void)waitForTask(saveFilePath(QStringLiteral("sales.csv"), csv));
    // The folder has to exist while the save is made and vanish afterwards, so that the next
    // dialog meets a remembered path with nothing behind it.
    ASSERT_TRUE(QDir(gone).removeRecursively());

    host.setSavePath(std::nullopt);
    (void)waitForTask(saveFilePath(QStringLiteral("sales.csv"), csv));
    // This dialog chose its folder before its own cancel was known, so it tests the vanished
    // folder. The next dialog tests what the cancel left.
    EXPECT_EQ(lastStartFolder(), host.documentsPath());
    (void)waitForTask(saveFilePath(QStringLiteral("sales.csv"), csv));
    EXPECT_EQ(lastStartFolder(), host.documentsPath()) << "a cancel remembers nothing";
}

} // namespace
} // namespace tk::host
