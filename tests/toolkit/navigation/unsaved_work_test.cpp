/*
 * Checks how leaving a page is held up by unsaved drafts. Editors register a draft, mayLeave walks
 * the drafts within a widget, and a question set for the whole class decides about each dirty one.
 * The fixture plays that question from a queue of scripted answers and records whom it asked and
 * whether saving was offered. The last test runs the same flow through a navigator, where leave
 * and the mouse's back button have to wait for the answer.
 */
#include "toolkit/navigation/unsaved_work.h"

#include "toolkit/navigation/navigator.h"
#include "tests/support/wait_for.h"

#include <QCoro/QCoroTask>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

// A question that answers from a script and notes whom it asked, and editors whose drafts save
// as the test says.
class UnsavedWorkTest : public testing::Test
{
protected:
    UnsavedWorkTest()
    {
        // The question is static state shared by all drafts and it captures this fixture, so the
        // destructor must clear it. Otherwise a later test would call into a destroyed object.
        tk::UnsavedWork::setQuestion([this](QWidget *editor, bool canSave) { return answer(this, editor, canSave); });
    }
    ~UnsavedWorkTest() override { tk::UnsavedWork::setQuestion({}); }

    // A static coroutine that takes the fixture as a parameter: parameters are kept in the
    // coroutine's frame, whereas the captures of a lambda coroutine would end with the lambda.
    static QCoro::Task<tk::LeaveAnswer> answer(UnsavedWorkTest *test, QWidget *editor, bool canSave)
    {
        test->asked.push_back(editor);
        test->offeredSave.push_back(canSave);
        // An exhausted script answers cancel, so a question the test did not expect stops the way
        // out instead of passing unnoticed.
        const tk::LeaveAnswer next = test->answers.empty() ? tk::LeaveAnswer::cancel : test->answers.front();
        if (!test->answers.empty())
            test->answers.pop_front();
        co_return next;
    }

    static QCoro::Task<bool> saveDraft(UnsavedWorkTest *test)
    {
        ++test->saves;
        co_return test->saveSucceeds;
    }

    // An editor holding a draft, dirty or not, that can be saved when `savable`.
    QWidget *editor(QWidget *parent, const bool *dirty, bool savable = true)
    {
        auto *widget = new QLabel(QStringLiteral("editor"), parent);
        // The flag is read through the pointer each time the draft is asked, so a test can change
        // it after the editor is built. It has to outlive the editor.
        tk::UnsavedDraft draft{.isDirty = [dirty] { return *dirty; }};
        // Leaving save unset is what makes a draft unsavable; the question then receives false for
        // canSave.
        if (savable)
            draft.save = [this] { return saveDraft(this); };
        new tk::UnsavedWork(widget, std::move(draft));
        return widget;
    }

    // Inside the class this name hides the free function, so the call needs its tk:: prefix to
    // avoid calling itself.
    [[nodiscard]] bool mayLeave(QWidget *scope) { return oz::test::waitForTask(tk::mayLeave(scope)); }

    std::deque<tk::LeaveAnswer> answers;
    std::vector<QWidget *> asked;
    // Runs parallel to asked: the same index belongs to the same question.
    std::vector<bool> offeredSave;
    int saves = 0;
    bool saveSucceeds = true;
};

// Discarding and a successful save let the way out go on, while a cancel and a failed save stop
// it. A save is attempted just when that was the answer.
TEST_F(UnsavedWorkTest, EachAnswerLetsTheWayOutGoOnOrStops)
{
    struct Row {
        const char *name;
        tk::LeaveAnswer answer;
        bool saveSucceeds;
        bool mayLeave;
        int saves;
    };
    const Row rows[] = {
        {"saved", tk::LeaveAnswer::save, true, true, 1},
        {"save_failed", tk::LeaveAnswer::save, false, false, 1},
        {"discarded", tk::LeaveAnswer::discard, true, true, 0},
        {"cancelled", tk::LeaveAnswer::cancel, true, false, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const bool dirty = true;
        // A new scope for each row, so that no editor from the row before is asked. It is declared
        // after the flag and so destroyed before it.
        QWidget scope;
        editor(&scope, &dirty);
        answers = {row.answer};
        saveSucceeds = row.saveSucceeds;
        saves = 0;
        asked.clear();
        EXPECT_EQ(mayLeave(&scope), row.mayLeave);
        EXPECT_EQ(saves, row.saves);
        EXPECT_EQ(asked.size(), 1u) << "one question for one draft";
    }
}

TEST_F(UnsavedWorkTest, OnlyDirtyDraftsAreAskedAboutOnceEachTheOuterFirst)
{
    const bool dirty = true;
    const bool clean = false;
    QWidget scope;
    // The outer editor cannot save and is the parent of the inner one, which can. Hence the
    // expected order outer, inner and the offers false, true.
    QWidget *outer = editor(&scope, &dirty, false);
    QWidget *inner = editor(outer, &dirty);
    editor(&scope, &clean);
    answers = {tk::LeaveAnswer::discard, tk::LeaveAnswer::discard};
    EXPECT_TRUE(mayLeave(&scope));
    EXPECT_EQ(asked, (std::vector<QWidget *>{outer, inner}));
    EXPECT_EQ(offeredSave, (std::vector<bool>{false, true})) << "saving is offered only where it can be done";

    asked.clear();
    answers = {tk::LeaveAnswer::discard, tk::LeaveAnswer::cancel};
    // The first round asks about both drafts and stops at the second. The next round asks both
    // again, because a discard is not remembered, which makes 4 questions since the clear.
    EXPECT_FALSE(mayLeave(&scope)) << "a cancel on the second draft keeps both";
    answers = {tk::LeaveAnswer::discard, tk::LeaveAnswer::discard};
    EXPECT_TRUE(mayLeave(&scope)) << "the discarded draft is asked about again on the next way out";
    EXPECT_EQ(asked.size(), 4u);
}

TEST_F(UnsavedWorkTest, WithoutAQuestionOrADraftNothingIsAsked)
{
    const bool clean = false;
    QWidget scope;
    editor(&scope, &clean);
    EXPECT_TRUE(mayLeave(&scope));
    // With no question set, even a dirty draft does not hold up leaving.
    tk::UnsavedWork::setQuestion({});
    const bool dirty = true;
    editor(&scope, &dirty);
    EXPECT_TRUE(mayLeave(&scope));
    EXPECT_TRUE(asked.empty());
}

TEST_F(UnsavedWorkTest, TheWayBackFromAPageAsksFirstAndACancelKeepsIt)
{
    tk::NavigatorKey key;
    tk::Navigator navigator(key, [](const QString &name, const std::any &) { return new QLabel(name); });
    navigator.resize(400, 300);
    navigator.show();
    (void)navigator.pushNamed(QStringLiteral("/home"));
    bool dirty = true;
    auto *page = new QWidget;
    editor(page, &dirty);
    (void)navigator.push(page, QStringLiteral("/editor"));

    answers = {tk::LeaveAnswer::cancel};
    // The answer comes through a coroutine, so the test waits for the question to be asked before
    // it looks at the stack.
    navigator.leave(page);
    ASSERT_TRUE(oz::test::waitUntil([this] { return asked.size() == 1; }));
    // Lets pending work finish first, so that a page wrongly closed after the cancel would be
    // noticed.
    oz::test::runUntilIdle();
    EXPECT_EQ(navigator.routeNames(), (QStringList{"/home", "/editor"})) << "cancelled";

    answers = {tk::LeaveAnswer::cancel};
    QTest::mouseClick(page, Qt::BackButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return asked.size() == 2; })) << "the mouse's back button asks too";
    oz::test::runUntilIdle();
    EXPECT_EQ(navigator.depth(), 2);

    answers = {tk::LeaveAnswer::save};
    navigator.leave(page);
    ASSERT_TRUE(oz::test::waitUntil([&] { return navigator.depth() == 1; }));
    EXPECT_EQ(saves, 1);

    dirty = false;
    auto *cleanPage = new QWidget;
    editor(cleanPage, &dirty);
    (void)navigator.push(cleanPage, QStringLiteral("/clean"));
    navigator.leave(cleanPage);
    // Checked without waiting: with a clean draft the page is gone by the time leave returns. The
    // count of questions stays at 3, from two cancels and one save.
    EXPECT_EQ(navigator.depth(), 1) << "nothing to ask about: the page goes at once";
    EXPECT_EQ(asked.size(), 3u);
}

} // namespace
