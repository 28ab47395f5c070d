// The text-recognition plug-in: the real recogniser reads a rendered sheet, and a missing or
// unreadable file, or one over the image budget, fails the call with its reason.
#include "runner/plugins/text_recognition_plugin.h"

#include "tests/runner/plugins/plugin_host.h"
#include "tests/support/channel_call.h"
#include "tests/support/image_bomb.h"
#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/image_budget.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using oz::test::PluginHost;

// A white sheet of 4 × 1 inches at 300 dots per inch with one line of black type.
QString writeSheet(const QString &path, const QString &line)
{
    constexpr int kDotsPerInch = 300;
    QImage sheet(4 * kDotsPerInch, kDotsPerInch, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    // PNG stores its resolution per metre: 300 / 0.0254 is about 11811. The sheet itself is 1200 x
    // 300 pixels.
    sheet.setDotsPerMeterX(qRound(kDotsPerInch / 0.0254));
    sheet.setDotsPerMeterY(qRound(kDotsPerInch / 0.0254));
    {
        // The painter must be gone before the sheet is saved, hence the block around it.
        QPainter painter(&sheet);
        QFont type(QStringLiteral("DejaVu Sans"));
        // Set in pixels, so the letters do not depend on the display's resolution: 60 pixels at
        // 300 per inch are a fifth of an inch.
        type.setPixelSize(60);
        painter.setFont(type);
        painter.setPen(Qt::black);
        painter.drawText(sheet.rect(), Qt::AlignCenter, line);
    }
    // An ASSERT would not compile here, since it returns without a value. A failed save is
    // reported and the caller carries on.
    EXPECT_TRUE(sheet.save(path, "PNG"));
    return path;
}

TEST(TextRecognitionPlugin, ReadsTheTextOfARenderedSheet)
{
    PluginHost host({&TextRecognitionPlugin::registerWith});
    QTemporaryDir folder;
    const QString path = writeSheet(folder.filePath(QStringLiteral("sheet.png")), QStringLiteral("Banner 300 x 100 cm"));
    const tk::Json text = oz::test::callChannel(tk::host::kTextRecognition, QStringLiteral("recognizeText"), {{"path", path.toStdString()}});
    ASSERT_TRUE(text.is_string());
    // The recogniser may add line breaks or further spaces, so runs of white space are reduced to
    // one space and the line may stand anywhere in the text.
    EXPECT_NE(QString::fromStdString(text.get<std::string>()).simplified().indexOf(QStringLiteral("Banner 300 x 100 cm")), -1)
        << text.get<std::string>();
}

TEST(TextRecognitionPlugin, AMissingOrUnreadableFileFailsWithItsReason)
{
    PluginHost host({&TextRecognitionPlugin::registerWith});
    QTemporaryDir folder;
    // The name promises a PNG but the content is plain text, so this file gets past the check for
    // existence and fails on reading.
    const QString notAnImage = folder.filePath(QStringLiteral("notes.png"));
    QFile file(notAnImage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture here");
    file.close();
    struct Case {
        const char *name;
        QString path;
        const char *reason;
    };
    // The two reasons differ, so a missing file reported as an unreadable one would fail the test.
    for (const Case &sample : {Case{"missing", folder.filePath(QStringLiteral("gone.png")), "no such file"},
                               Case{"unreadable", notAnImage, "cannot read the image"}}) {
        SCOPED_TRACE(sample.name);
        const auto failure = oz::test::channelFailure(tk::host::kTextRecognition, QStringLiteral("recognizeText"),
                                                      {{"path", sample.path.toStdString()}});
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->message().contains(QString::fromLatin1(sample.reason))) << failure->what();
    }
}

TEST(TextRecognitionPlugin, AnImageOverTheBudgetIsRefusedBeforeItIsDecoded)
{
    PluginHost host({&TextRecognitionPlugin::registerWith});
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("bomb.png"));
    // 30000 x 30000 is 900 million pixels, and the TIFF's 40000 x 40000 is 1.6 billion, both far
    // above the 40 million allowed. At four bytes a pixel the smaller one would already take 3.6
    // GB once decoded.
    oz::test::writePngBomb(png, 30000, 30000, false);
    const QString tiff = folder.filePath(QStringLiteral("bomb.tiff"));
    oz::test::writeTiffBomb(tiff, 40000, 40000, false);
    // A readable sheet that claims more bytes than a picture may have (sparse, so nothing is written).
    const QString large = writeSheet(folder.filePath(QStringLiteral("large.png")), QStringLiteral("Banner 300 x 100 cm"));
    QFile grown(large);
    // One byte over the limit. The sheet has only 360,000 pixels, well within the pixel budget, so
    // its file size alone can be the reason for refusing it.
    ASSERT_TRUE(grown.resize(tk::ImageBudget::kMaxFileBytes + 1));
    struct Case {
        const char *name;
        QString path;
        QString reason;
    };
    // The messages quote each image's own dimensions, so the plug-in must have learned them
    // although it refuses the picture. The limits are written out in the expected text, so
    // changing the budget means changing these lines too.
    for (const Case &sample : {Case{"png_bomb", png, "the image is 30000 x 30000 pixels, more than the 40 million that are read"},
                               Case{"tiff_bomb", tiff, "the image is 40000 x 40000 pixels, more than the 40 million that are read"},
                               Case{"large_file", large, "the image file is larger than 50 MB"}}) {
        SCOPED_TRACE(sample.name);
        const auto failure = oz::test::channelFailure(tk::host::kTextRecognition, QStringLiteral("recognizeText"),
                                                      {{"path", sample.path.toStdString()}});
        // Stops before the failure is dereferenced, in case the call went through.
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->message().contains(sample.reason)) << failure->what();
    }
}

} // namespace
