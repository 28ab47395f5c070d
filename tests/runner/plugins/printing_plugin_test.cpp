// The printing plug-in: a PDF file shown in the preview module's window, and the reasons a
// file fails.
#include "runner/plugins/printing_plugin.h"

#include "tests/runner/plugins/plugin_host.h"
#include "tests/runner/print_preview/sample_pdf.h"
#include "tests/support/channel_call.h"
#include "tests/support/snapshot.h"
#include "toolkit/channels/host_channels.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using oz::test::PluginHost;

// Finds the preview by object name among the top-level windows, since the channel call hands back
// no pointer to it. Closed windows are skipped, so null means that no preview is on screen.
QWidget *previewWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("pdfPreview") && widget->isVisible())
            return widget;
    return nullptr;
}

TEST(PrintingPlugin, PreviewsThePagesOfAPdfFile)
{
    PluginHost host({&PrintingPlugin::registerWith});
    QTemporaryDir folder;
    const QString path = oz::test::writeSamplePdf(folder.filePath(QStringLiteral("INV-25-1.pdf")), 2);
    // The call returns while the preview stays open, so the test can inspect the window afterwards
    // without a timer.
    EXPECT_NO_THROW(oz::test::callChannel(tk::host::kPrinting, QStringLiteral("previewPdf"), {{"path", path.toStdString()}}));
    QWidget *preview = previewWindow();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->findChildren<QLabel *>(QStringLiteral("previewPage")).size(), 2);
    EXPECT_EQ(preview->findChild<QLabel *>(QStringLiteral("previewPageCount"))->text(), "2 pages");
    EXPECT_TRUE(preview->windowTitle().endsWith(QStringLiteral("INV-25-1.pdf")));
    // A fixed size keeps the snapshot's dimensions independent of the size the window chose for
    // itself.
    preview->resize(900, 720);
    EXPECT_FALSE(oz::test::snapshot(preview, QStringLiteral("accounting/print_preview")).isEmpty());
    // The next test expects no visible preview, so this one must not leave its window open.
    preview->close();
}

TEST(PrintingPlugin, AFileThatIsNoPdfFailsWithTheReason)
{
    PluginHost host({&PrintingPlugin::registerWith});
    QTemporaryDir folder;
    const QString garbage = folder.filePath(QStringLiteral("broken.pdf"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a PDF");
    // Closing writes the buffered text out before the plug-in opens the file by its path.
    file.close();
    const auto broken = oz::test::channelFailure(tk::host::kPrinting, QStringLiteral("previewPdf"), {{"path", garbage.toStdString()}});
    ASSERT_TRUE(broken);
    EXPECT_TRUE(broken->message().startsWith(QStringLiteral("broken.pdf: "))) << broken->what();

    const auto missing = oz::test::channelFailure(tk::host::kPrinting, QStringLiteral("previewPdf"),
                                                  {{"path", folder.filePath(QStringLiteral("gone.pdf")).toStdString()}});
    ASSERT_TRUE(missing);
    // The reason names the file without its folder, and is compared whole because the wording is
    // the plug-in's answer to the user.
    EXPECT_EQ(missing->message(), "gone.pdf: the file was not found");
    // Covers both failures: neither the broken nor the missing file may leave a window behind.
    EXPECT_FALSE(previewWindow());
}

} // namespace
