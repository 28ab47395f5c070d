// The window's close meets the kit's question while a draft in it is unsaved: a cancel keeps
// the window open with the draft, a discard lets the close through, and a clean window closes
// at once.
#include "components/window_close_guard.h"

#include "components/confirm_dialog.h"
#include "components/unsaved_work_question.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace oz {
namespace {

class WindowCloseGuardTest : public testing::Test
{
protected:
    WindowCloseGuardTest()
    {
        navigator.resize(800, 600);
        navigator.show();
        (void)navigator.pushNamed(QStringLiteral("/"));
        auto *editor = new QLabel(QStringLiteral("editor"));
        declareUnsavedWork(editor, {.isDirty = [this] { return dirty; }});
        (void)navigator.push(editor, QStringLiteral("/editor"));
        new WindowCloseGuard(&navigator);
    }

    [[nodiscard]] ConfirmDialog *question() const { return navigator.findChild<ConfirmDialog *>(); }

    void answer(const char *button)
    {
        ASSERT_TRUE(oz::test::waitUntil([this] { return question() != nullptr; }));
        question()->findChild<QAbstractButton *>(QString::fromLatin1(button))->click();
        ASSERT_TRUE(oz::test::waitUntil([this] { return question() == nullptr; }));
        oz::test::runUntilIdle();
    }

    bool dirty = true;
    tk::NavigatorKey key;
    tk::Navigator navigator{key, [](const QString &name, const std::any &) { return new QLabel(name); }};
};

TEST_F(WindowCloseGuardTest, AnUnsavedDraftHoldsTheCloseUntilItIsDiscarded)
{
    EXPECT_FALSE(navigator.close()) << "held while the user is asked";
    answer("cancelButton");
    EXPECT_TRUE(navigator.isVisible());
    EXPECT_EQ(navigator.depth(), 2);

    (void)navigator.close();
    answer("confirmButton");
    EXPECT_FALSE(navigator.isVisible()) << "discarded, the window closes";
}

TEST_F(WindowCloseGuardTest, ACleanWindowClosesAtOnce)
{
    dirty = false;
    EXPECT_TRUE(navigator.close());
    EXPECT_FALSE(question());
}

} // namespace
} // namespace oz
