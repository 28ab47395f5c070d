/*
 * Opens a confirm dialog over a page in a shown navigator and checks what the returned future
 * holds after each way of answering. The fixture pushes the page first, because confirm() is asked
 * from a view and throws when that view is in no navigator. The tests that open a dialog find it
 * through the navigator's overlay, answer it or pop its route, and only then wait for the future.
 */
#include "components/confirm_dialog.h"
#include "core/theme/theme_tokens.h"

#include "tests/app/core/testing/app_look.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/modal_barrier.h>
#include <toolkit/navigation/navigator.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

class ConfirmDialogTest : public testing::Test
{
protected:
    // Pushing /page gives currentPage() a view to ask from, and makes /page the route that must be
    // left once the dialog closes.
    ConfirmDialogTest()
    {
        wearAppLook(navigator);
        navigator.resize(800, 600);
        navigator.show();
        navigator.pushNamed(QStringLiteral("/page"));
    }

    // Searches the overlay on each call instead of keeping a pointer. The result is null when no
    // dialog is there, so the tests assert it before they use it.
    [[nodiscard]] ConfirmDialog *dialog() const { return navigator.overlay()->findChild<ConfirmDialog *>(); }

    // The builder returns a blank widget whatever the route name, so no route table is needed.
    tk::Navigator navigator{tk::NavigatorKey(), [](const QString &, const std::any &) { return new QWidget; }};
};

struct AnswerCase {
    const char *name;
    std::function<void(ConfirmDialog &dialog, tk::Navigator &navigator)> answer;
    bool confirmed;
};

// GoogleTest finds this overload by argument type and prints the row's name; without it a failure
// would show the struct's raw bytes.
void PrintTo(const AnswerCase &row, std::ostream *out)
{
    *out << row.name;
}

class ConfirmAnswer : public ConfirmDialogTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(ConfirmAnswer, CompletesWithTheUsersAnswerAndCloses)
{
    tk::Future<bool> answer = confirm(navigator.currentPage(), {.title = QStringLiteral("Delete project?"),
                                                                .message = QStringLiteral("Shopfront signs"),
                                                                .confirmLabel = QStringLiteral("Delete"),
                                                                .destructive = true});
    ASSERT_TRUE(dialog());
    // The dialog is a route of its own on top of the page. The same list without it, checked after
    // the answer, proves that answering also popped it.
    EXPECT_EQ(navigator.routeNames(), (QStringList{"/page", "confirmDialog"}));
    GetParam().answer(*dialog(), navigator);
    EXPECT_EQ(waitForFuture(answer), GetParam().confirmed);
    EXPECT_EQ(navigator.routeNames(), QStringList{"/page"});
}

// GoogleTest allows only letters, digits and underscores in the generated names, so the row names
// must keep to those and be unique.
INSTANTIATE_TEST_SUITE_P(
    Confirm, ConfirmAnswer,
    testing::Values(
        AnswerCase{"confirm_button",
                   [](ConfirmDialog &dialog, tk::Navigator &) {
                       dialog.findChild<QAbstractButton *>(QStringLiteral("confirmButton"))->click();
                   },
                   true},
        AnswerCase{"cancel_button",
                   [](ConfirmDialog &dialog, tk::Navigator &) {
                       dialog.findChild<QAbstractButton *>(QStringLiteral("cancelButton"))->click();
                   },
                   false},
        AnswerCase{"escape", [](ConfirmDialog &dialog, tk::Navigator &) { QTest::keyClick(&dialog, Qt::Key_Escape); },
                   false},
        AnswerCase{"click_beside_the_card",
                   [](ConfirmDialog &, tk::Navigator &navigator) {
                       // The click goes straight to the barrier, at a point near its top left
                       // corner and so away from the card.
                       QTest::mouseClick(navigator.overlay()->findChild<tk::ModalBarrier *>(), Qt::LeftButton, {},
                                         QPoint(5, 5));
                   },
                   false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConfirmDialogTest, ShowsTheQuestionAndBothChoices)
{
    const tk::Future<bool> answer = confirm(navigator.currentPage(), {.title = QStringLiteral("Sign out?"),
                                                                      .message = QStringLiteral("Unsaved drafts stay on this computer."),
                                                                      .confirmLabel = QStringLiteral("Sign out")});
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->findChild<QLabel *>(QStringLiteral("title"))->text(), "Sign out?");
    EXPECT_EQ(dialog()->findChild<QLabel *>(QStringLiteral("message"))->text(), "Unsaved drafts stay on this computer.");
    EXPECT_EQ(dialog()->findChild<QAbstractButton *>(QStringLiteral("confirmButton"))->text(), "Sign out");
    EXPECT_EQ(dialog()->findChild<QAbstractButton *>(QStringLiteral("cancelButton"))->text(), "Cancel");
    EXPECT_EQ(dialog()->width(), ConfirmDialog::kWidth);
    // The confirm button is filled with the primary blue, and both stand equally high.
    auto *accept = dialog()->findChild<QAbstractButton *>(QStringLiteral("confirmButton"));
    auto *cancel = dialog()->findChild<QAbstractButton *>(QStringLiteral("cancelButton"));
    // Samples 4 pixels in from the left edge at half height, to read the fill beside the label and
    // not the text.
    EXPECT_EQ(accept->grab().toImage().pixelColor(4, accept->height() / 2), QColor::fromRgba(colours::kPrimary));
    EXPECT_EQ(cancel->height(), accept->height());
    EXPECT_FALSE(snapshot(&navigator, QStringLiteral("components/confirm_dialog")).isEmpty());
    // Popping the route without a value completes the future as well, and counts as a refusal.
    navigator.pop();
    EXPECT_FALSE(waitForFuture(answer));
}

TEST_F(ConfirmDialogTest, NeedsAViewInANavigator)
{
    // A widget with no navigator above it. The error is thrown by the call itself, so no future
    // has to be waited for.
    QWidget outside;
    EXPECT_THROW((void)confirm(&outside, {.title = QStringLiteral("Sure?")}), std::logic_error);
}

} // namespace
} // namespace oz::test
