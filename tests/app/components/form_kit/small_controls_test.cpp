/*
 * Checks the smaller form controls one by one: the number field, the field label, the boxed field,
 * the dialog buttons, the error view and the avatar. Most tests build a control on its own, act on
 * it directly and read its state or a counter raised by its callback. Controls are shown in a
 * window where focus, visibility or layout matters. The avatar is rendered into an image instead,
 * and its pixels are compared with colours worked out in the test.
 */
#include "components/form_kit/avatar_widget.h"
#include "components/form_kit/dialog_close_button.h"
#include "components/form_kit/dialog_ghost_button.h"
#include "components/form_kit/error_view.h"
#include "components/form_kit/field_label.h"
#include "components/form_kit/num_field.h"
#include "components/form_kit/ozmi_field.h"
#include "core/theme/theme_tokens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// One typed string and the text that should remain. The name becomes the test's suffix, so it must
// be unique and hold just letters, digits and underscores.
struct TypingCase {
    const char *name;
    QString typed;
    QString kept;
};

class NumFieldTyping : public testing::TestWithParam<TypingCase> {};

TEST_P(NumFieldTyping, KeepsOnlyDigitsAndPoints)
{
    // Declared before the field, whose callback refers to it.
    std::vector<QString> reported;
    NumField field({.label = QStringLiteral("Quantity"), .onChanged = [&reported](const QString &text) { reported.push_back(text); }});
    QTest::keyClicks(field.input(), GetParam().typed);
    EXPECT_EQ(field.text(), GetParam().kept);
    // Every accepted edit is reported with the text it left.
    if (GetParam().kept.isEmpty()) {
        // When nothing is kept, both no report at all and a last report of empty text are
        // accepted.
        EXPECT_TRUE(reported.empty() || reported.back().isEmpty());
    } else {
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), GetParam().kept);
    }
}

// The filter works on characters and does not check for a valid number: "12a.5" loses its letter
// and becomes "12.5", while "1.2.3" stays whole.
INSTANTIATE_TEST_SUITE_P(NumField, NumFieldTyping,
                         testing::Values(TypingCase{"letter_dropped", "12a.5", "12.5"}, TypingCase{"sign_dropped", "-4", "4"},
                                         TypingCase{"points_stay_as_typed", "1.2.3", "1.2.3"},
                                         TypingCase{"point_alone", ".", "."}, TypingCase{"only_letters", "abc", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NumField, APastedTextKeepsItsDigitsAndTheCaretAfterThem)
{
    NumField field({.label = QStringLiteral("Quantity")});
    field.setText(QStringLiteral("15"));
    // The caret stands between 1 and 5. Of "x2 m" just the 2 survives, giving "125", and the caret
    // belongs at 2, after the inserted digit, not after the four characters that were pasted.
    field.input()->setCursorPosition(1);
    field.input()->insert(QStringLiteral("x2 m"));
    EXPECT_EQ(field.text(), "125");
    EXPECT_EQ(field.input()->cursorPosition(), 2);
}

TEST(FieldLabel, ShowsTheRequiredMarkOrTheOptionalChip)
{
    // A number field that is not required says so with a chip, whereas the bare label below shows
    // neither mark unless asked.
    NumField optional({.label = QStringLiteral("Minimum stock")});
    EXPECT_TRUE(optional.findChild<QLabel *>(QStringLiteral("optionalChip")));
    EXPECT_FALSE(optional.findChild<QLabel *>(QStringLiteral("requiredMark")));
    NumField required({.label = QStringLiteral("Quantity"), .required = true});
    ASSERT_TRUE(required.findChild<QLabel *>(QStringLiteral("requiredMark")));
    EXPECT_EQ(required.findChild<QLabel *>(QStringLiteral("requiredMark"))->text(), "*");
    EXPECT_FALSE(required.findChild<QLabel *>(QStringLiteral("optionalChip")));
    FieldLabel plain({.text = QStringLiteral("Unit")});
    EXPECT_FALSE(plain.findChild<QLabel *>(QStringLiteral("requiredMark")));
    EXPECT_FALSE(plain.findChild<QLabel *>(QStringLiteral("optionalChip")));
}

TEST(BoxedField, AnErrorKeepsTheBorderRedWhileFocusedAndShowsItsLine)
{
    QWidget window;
    auto *field = new OzmiField({.label = QStringLiteral("Name"), .hint = QStringLiteral("Vinyl roll"),
                                 .icon = AppIcon::Inventory, .required = true},
                                &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    // Activating the window may have given the input focus, so it is taken away to read the
    // resting border first.
    field->input()->clearFocus();
    EXPECT_EQ(field->borderColour(), QColor::fromRgba(colours::kBorder));
    EXPECT_EQ(field->borderWidth(), 1.0);
    field->input()->setFocus();
    EXPECT_EQ(field->borderColour(), QColor::fromRgba(colours::kPrimary));
    EXPECT_EQ(field->borderWidth(), 1.5);
    field->setError(QStringLiteral("Name is required"));
    // The error colour wins over the focus colour, while the width stays at the focused 1.5.
    EXPECT_EQ(field->borderColour(), QColor::fromRgba(colours::kDanger));
    EXPECT_EQ(field->borderWidth(), 1.5);
    EXPECT_TRUE(field->findChild<QWidget *>(QStringLiteral("errorRow"))->isVisible());
    EXPECT_EQ(field->findChild<QLabel *>(QStringLiteral("errorText"))->text(), "Name is required");
    field->setError(std::nullopt);
    // Clearing the error hides the row but keeps the widget, so it can still be found here.
    EXPECT_FALSE(field->findChild<QWidget *>(QStringLiteral("errorRow"))->isVisible());
}

TEST(DialogButtons, CallOnTapOncePerClick)
{
    int cancels = 0;
    int closes = 0;
    // The factories return a button without a parent, so the test owns it through the unique_ptr.
    // The counters come first because the callbacks refer to them.
    const std::unique_ptr<RoleButton> cancel(dialogGhostButton(QStringLiteral("Cancel"), [&cancels] { ++cancels; }));
    const std::unique_ptr<RoleButton> close(dialogCloseButton([&closes] { ++closes; }));
    // No layout sizes this button, so it takes its hinted size before the click.
    cancel->resize(cancel->sizeHint());
    QTest::mouseClick(cancel.get(), Qt::LeftButton);
    QTest::mouseClick(close.get(), Qt::LeftButton);
    QTest::mouseClick(close.get(), Qt::LeftButton);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(close->size(), QSize(28, 28));
}

TEST(ErrorView, ShowsTheMessageAsGivenAndRetriesOncePerClick)
{
    int retries = 0;
    // Contains markup on purpose: with the plain text format the tags appear as characters instead
    // of making the word bold.
    const QString message = QStringLiteral("<b>Failed</b> to load clients: 503");
    ErrorView view(message, [&retries] { ++retries; });
    EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("errorMessage"))->text(), message);
    EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("errorMessage"))->textFormat(), Qt::PlainText);
    EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("errorTitle"))->text(), "Error");
    auto *retry = view.findChild<QAbstractButton *>(QStringLiteral("retryButton"));
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->text(), "Retry");
    // Shown at a real size first, so the button has its place before it is clicked.
    view.resize(400, 320);
    view.show();
    QTest::mouseClick(retry, Qt::LeftButton);
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_EQ(retries, 2);
}

TEST(AvatarWidget, DrawsTheInitialsInTheColourOnAPaleDisc)
{
    const QColor blue = QColor::fromRgba(colours::kPrimary);
    AvatarWidget avatar(QStringLiteral("JD"), blue, 30);
    EXPECT_EQ(avatar.size(), QSize(30, 30));
    // The letters are 0.38 of the diameter: 30 * 0.38 = 11.4.
    EXPECT_DOUBLE_EQ(avatar.textPixelSize(), 11.4);
    EXPECT_EQ(avatar.text(), "JD");

    QImage picture(avatar.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    // Draws without the window background, so the white fill remains wherever the avatar paints
    // nothing.
    avatar.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    const QColor disc = picture.pixelColor(15, 3); // inside the circle, above the letters
    // The colour at 15 % over white, per channel: a channel at 0 gives 0.85, about 217 of 255, and
    // one at 1 stays 1. The tolerance of 2 below absorbs rounding.
    const QColor expected = QColor::fromRgbF(1 + (blue.redF() - 1) * 0.15, 1 + (blue.greenF() - 1) * 0.15,
                                             1 + (blue.blueF() - 1) * 0.15);
    EXPECT_NEAR(disc.red(), expected.red(), 2);
    EXPECT_NEAR(disc.green(), expected.green(), 2);
    EXPECT_NEAR(disc.blue(), expected.blue(), 2);
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white)) << "a circle, not a square";
    bool inkFound = false;
    // Searches the middle of the disc for one pixel of strong blue and weak red, and stops at the
    // first. The pale disc cannot pass, as its red is about 217 or more.
    for (int x = 8; x < 22 && !inkFound; ++x)
        for (int y = 10; y < 20 && !inkFound; ++y)
            inkFound = picture.pixelColor(x, y).blue() > 200 && picture.pixelColor(x, y).red() < 90;
    EXPECT_TRUE(inkFound) << "the letters are drawn in the colour itself";
}

TEST(AvatarWidget, AnEmptyTextLeavesTheDiscEmpty)
{
    AvatarWidget avatar(QString(), QColor::fromRgba(colours::kSuccess), 24);
    QImage picture(avatar.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    avatar.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    // The centre, where letters would be, must match a point 8 pixels above it that is still
    // inside the disc of radius 12.
    EXPECT_EQ(picture.pixelColor(12, 12), picture.pixelColor(12, 4));
}

} // namespace
} // namespace oz::test
