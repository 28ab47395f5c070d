/*
 * Runs the quotation logo settings against scripted settings.* answers and a fake host that
 * supplies the picked file. A stored logo arrives as base64 image data with a print size in
 * points; the view decodes the image for its ratio and edits the size locally until it is saved,
 * discarded or restored to the ratio. Uploading, resizing and removing each send their own
 * request, and the tests check both that request and the toast. The view shows its content before
 * the image is decoded, so tests that need the ratio wait for it separately.
 */
#include "accounting/src/domain/logo_size.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/logo_preview.h"
#include "accounting/src/ui/kit/logo_size_slider.h"
#include "accounting/src/ui/kit/logo_upload.h"
#include "accounting/src/ui/kit/quotation_logo_settings.h"
#include "tests/app/accounting/ui/kit/settings_page_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/fake_host.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// Sizes are stored and compared in points, while the captions speak of millimetres.
constexpr double mm(double millimetres)
{
    return millimetres * kPointsPerMillimetre;
}

// Makes a real PNG of the given pixel size, with a patch off centre so that a picture shows
// whether it is flipped or stretched.
QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(0x0E, 0x8A, 0x8A));
    // The painter is a temporary and ends with this statement, so the image is free again before
    // it is saved below.
    QPainter(&image).fillRect(QRect(width / 8, height / 4, width / 3, height / 2), QColor(0xC2, 0x41, 0x0C));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// Builds the answer to settings.logo. The print size is given apart from the pixels, which lets a
// test store a logo whose size does not match its image's ratio.
QByteArray storedLogo(const QByteArray &png, double width, double height)
{
    return QJsonDocument(QJsonObject{{"data", QString::fromLatin1(png.toBase64())}, {"mimeType", "image/png"}, {"width", width},
                                     {"height", height}})
        .toJson(QJsonDocument::Compact);
}

class QuotationLogoSettingsTest : public test::SettingsPageTest
{
protected:
    void SetUp() override
    {
        SettingsPageTest::SetUp();
        books.answer(QStringLiteral("settings.saveLogo"), "null");
        books.answer(QStringLiteral("settings.resizeLogo"), "null");
        books.answer(QStringLiteral("settings.removeLogo"), "null");
    }

    // Sets the answer before the view exists, because building the view starts the read. Pass
    // "null" for no logo.
    QuotationLogoSettings *open(const QByteArray &logo)
    {
        books.answer(QStringLiteral("settings.logo"), logo);
        auto *view = place(new QuotationLogoSettings(container.ref()));
        EXPECT_TRUE(oz::test::waitUntil([view] { return view->async()->shown() == AcAsync::Shown::content; }, 5000));
        return view;
    }

    QString chooseFile(const QString &name, const QByteArray &bytes) { return chosenFile(name, bytes); }

    // Goes through all requests and keeps the last match, so a repeated operation gives its newest
    // body. With no match the result is an empty object, whose numbers read as 0.
    [[nodiscard]] QJsonObject lastParameters(const QString &operation) const
    {
        QByteArray body;
        for (const oz::test::RecordedRequest &request : books.server.requests())
            if (request.path == QStringLiteral("/accounting/rpc/") + operation)
                body = request.body;
        return QJsonDocument::fromJson(body).object();
    }

    // Clicks with the mouse as a user would, which a disabled button ignores; hence the check
    // first. A failed ASSERT leaves only this function, and the calling test carries on.
    static void press(QuotationLogoSettings *view, const char *name)
    {
        auto *button = part<RoleButton>(view, name);
        ASSERT_TRUE(button && button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(QuotationLogoSettingsTest, WithoutALogoOnlyTheUploadShowsAndAFirstWideLogoGoesUpAsAThousandPixelPng)
{
    QuotationLogoSettings *view = open("null");
    EXPECT_EQ(part<RoleButton>(view, "logoUpload")->text(), "Upload logo");
    EXPECT_FALSE(part<RoleButton>(view, "logoRemove")->isVisible());
    EXPECT_FALSE(part<LogoSizeSlider>(view, "logoSizeSlider")->isVisible());
    EXPECT_EQ(oz::test::shownLabel(part<LogoPreview>(view, "logoPreview"), "logoPreviewCaption"), "Prints at 40 × 20 mm");

    // Wider than the limit of 1000 pixels, so it is scaled down before upload: 400 × 1000 / 1200 =
    // 333.3, giving 1000 × 333.
    chooseFile(QStringLiteral("banner.png"), pngOf(1200, 400));
    press(view, "logoUpload");
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.sent(QStringLiteral("settings.saveLogo")) == 1; }, 5000));
    const QJsonObject logo = lastParameters(QStringLiteral("settings.saveLogo"))["logo"].toObject();
    EXPECT_EQ(logo["mimeType"].toString(), "image/png");
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(logo["data"].toString().toLatin1())).size(), QSize(1000, 333));
    EXPECT_DOUBLE_EQ(logo["width"].toDouble(), mm(40));
    // The first size is 40 mm wide with the height following the image: 40 × 400 / 1200 is about
    // 13.3 mm. The tolerance leaves room for the rounding to whole pixels.
    EXPECT_NEAR(logoMillimetres(logo["height"].toDouble()), 13.3, 0.05);
    EXPECT_TRUE(oz::test::waitUntil([] { return toastText() == "Logo added"; }, 5000));
    EXPECT_EQ(host.fileDialogs().size(), 1);
    EXPECT_EQ(host.fileDialogs().first().method, "openFile");
}

TEST_F(QuotationLogoSettingsTest, AGifUnderAPngNameIsRefusedAndNothingIsStored)
{
    QuotationLogoSettings *view = open("null");
    // The length is passed because the bytes contain zeros, at the first of which a plain C string
    // would end. The name says PNG, but the content decides.
    chooseFile(QStringLiteral("logo.png"), QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13));
    press(view, "logoUpload");
    EXPECT_TRUE(oz::test::waitUntil([] { return toastText() == kLogoNotAnImage; }, 5000));
    EXPECT_EQ(books.sent(QStringLiteral("settings.saveLogo")), 0);
    // A refusal must leave the button ready for another file.
    EXPECT_TRUE(part<RoleButton>(view, "logoUpload")->isEnabled());
}

TEST_F(QuotationLogoSettingsTest, MovingASizeMakesItDirtyUntilItIsSaved)
{
    QuotationLogoSettings *view = open(storedLogo(pngOf(200, 100), mm(40), mm(20)));
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->imageRatio() == 2.0; }, 5000));
    EXPECT_FALSE(part<RoleButton>(view, "logoSaveSize")->isEnabled());
    EXPECT_FALSE(part<RoleButton>(view, "logoDiscard")->isVisible());

    // Only the width is given; at a ratio of 2 the height follows as 50 mm.
    view->resize(mm(100), std::nullopt);
    EXPECT_NEAR(logoMillimetres(view->shownSize().height), 50, 1e-9);
    // A height of 60 mm would need a width of 120 mm, past the limit. The width stops at
    // kLogoMaxWidth and the height is taken back to half of it, so the ratio holds.
    view->resize(std::nullopt, mm(60));
    EXPECT_DOUBLE_EQ(view->shownSize().width, kLogoMaxWidth);
    EXPECT_DOUBLE_EQ(view->shownSize().height, kLogoMaxWidth / 2);
    EXPECT_EQ(oz::test::shownLabel(part<LogoPreview>(view, "logoPreview"), "logoPreviewCaption"), "Prints at 100 × 50 mm");
    EXPECT_TRUE(part<RoleButton>(view, "logoDiscard")->isVisible());

    press(view, "logoSaveSize");
    EXPECT_TRUE(oz::test::waitUntil([] { return toastText() == "Logo size saved"; }, 5000));
    const QJsonObject sent = lastParameters(QStringLiteral("settings.resizeLogo"));
    EXPECT_DOUBLE_EQ(sent["width"].toDouble(), kLogoMaxWidth);
    EXPECT_DOUBLE_EQ(sent["height"].toDouble(), kLogoMaxWidth / 2);
    // The saved size is the new starting point, so nothing is left to save.
    EXPECT_FALSE(view->isDirty());
    EXPECT_FALSE(part<RoleButton>(view, "logoSaveSize")->isEnabled());
}

TEST_F(QuotationLogoSettingsTest, AStretchedBannerWarnsOnceProportionsAreOffAndRestoreRatioSetsTheWidth)
{
    // The image is 20 times as wide as high, but is stored 40 mm wide at the smallest height, far
    // narrower than its ratio asks for.
    QuotationLogoSettings *view = open(storedLogo(pngOf(400, 20), mm(40), kLogoMinHeight));
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->imageRatio() == 20.0; }, 5000));
    EXPECT_TRUE(view->isStretched());
    EXPECT_FALSE(part<QWidget>(view, "logoRestoreRatio")->isVisible());
    // The offer to restore the ratio shows only with proportions off. Switching them off changes
    // no size, so the view is not dirty yet.
    view->setKeepProportions(false);
    EXPECT_TRUE(part<QWidget>(view, "logoRestoreRatio")->isVisible());
    EXPECT_FALSE(view->isDirty());
    press(view, "logoRestoreRatio");
    // The height stays and the width becomes 20 times it: 280 points for a height of 14.
    EXPECT_DOUBLE_EQ(view->shownSize().width, 280);
    EXPECT_TRUE(view->keepsProportions());
    EXPECT_TRUE(view->isDirty());
    EXPECT_FALSE(part<QWidget>(view, "logoRestoreRatio")->isVisible());
}

TEST_F(QuotationLogoSettingsTest, RemovingAsksFirstAndADeclineSendsNothing)
{
    QuotationLogoSettings *view = open(storedLogo(pngOf(200, 100), mm(40), mm(20)));
    press(view, "logoRemove");
    ModalShell *dialog = nullptr;
    // The question opens some time after the click, so it is looked up until found.
    ASSERT_TRUE(oz::test::waitUntil([&] { return (dialog = navigator.findChild<ModalShell *>()) != nullptr; }, 5000));
    EXPECT_EQ(dialog->title(), "Remove the logo?");
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Looks the dialog up afresh rather than through the pointer above, which no longer points to
    // anything once the dialog is deleted.
    EXPECT_TRUE(oz::test::waitUntil([this] { return !navigator.findChild<ModalShell *>(); }, 5000));
    EXPECT_EQ(books.sent(QStringLiteral("settings.removeLogo")), 0);
}

TEST_F(QuotationLogoSettingsTest, PicturesWithoutALogoAndWithAStretchedOneInBothPalettes)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        // Lives until the end of the pass, so the view is both built and deleted within its look.
        oz::test::PlatformLookScope look(dark);
        // Made in the look it is pictured in, as a page is.
        QuotationLogoSettings *view = open("null");
        books.answer(QStringLiteral("settings.logo"), "null");
        // The container outlives each view, so the dark pass could still hold the stretched logo
        // of the light one. The event has the logo read again, and the wait below makes sure it is
        // gone.
        ASSERT_TRUE(books.emitChanged({QStringLiteral("company_logo")}));
        ASSERT_TRUE(oz::test::waitUntil([view] { return !view->imageRatio() && !part<RoleButton>(view, "logoRemove")->isVisible(); }, 5000));
        // Puts the proportions switch and the size back to their starting state, so both passes
        // picture the same thing.
        view->setKeepProportions(true);
        view->discard();
        oz::test::runUntilIdle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/logo_settings_none" + suffix).isEmpty());

        books.answer(QStringLiteral("settings.logo"), storedLogo(pngOf(400, 20), mm(40), kLogoMinHeight));
        ASSERT_TRUE(books.emitChanged({QStringLiteral("company_logo")}));
        ASSERT_TRUE(oz::test::waitUntil([view] { return view->imageRatio().has_value(); }, 5000));
        // Brings the restore offer into the picture, as it is hidden while proportions are kept.
        view->setKeepProportions(false);
        oz::test::runUntilIdle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/logo_settings_stretched" + suffix).isEmpty());
        // Deleted here so that the next pass does not picture two views.
        delete view;
    }
}

} // namespace
} // namespace oz::accounting
