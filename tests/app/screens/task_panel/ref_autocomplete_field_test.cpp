// The shared reference field's suggestions: the best remembered references on focus, narrowed
// by typing, forgotten one at a time, a blank commit left unremembered, and a click that lands
// in the 150 ms after the field lost the focus.
#include "screens/task_panel/ref_autocomplete_field.h"

#include "components/form_kit/ghost_text_field.h"
#include "core/services/print_ref_history.h"
#include "screens/task_panel/ref_suggestion_list.h"
#include "tests/support/fake_host.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// The history store is one instance for the whole process, so the fixture empties it before and
// after each test. A second line edit gives the focus somewhere to go, and the fake clock decides
// when the hide delay has passed.
class RefAutocompleteFieldTest : public testing::Test
{
protected:
    RefAutocompleteFieldTest()
    {
        waitForTask(RefHistoryStore::instance().clear());
        window.resize(420, 360);
        auto *column = new QVBoxLayout(&window);
        field = new RefAutocompleteField(QFont(), [this](const QString &text) { commits << text; });
        column->addWidget(field);
        column->addWidget(other = new QLineEdit);
        column->addStretch(1);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // The window gives its first field the focus: each test focuses the field itself.
        other->setFocus();
        EXPECT_TRUE(oz::test::waitUntil([this] { return other->hasFocus(); }, 2000));
        // Leaving the field starts its hide delay. Letting it run out here keeps a leftover hide
        // from closing the list a test opens next.
        clock.advance(std::chrono::milliseconds(RefAutocompleteField::kHideDelayMs));
        EXPECT_TRUE(runUntilIdle());
    }
    ~RefAutocompleteFieldTest() override { waitForTask(RefHistoryStore::instance().clear()); }

    // Each use is recorded separately and waited for, so a higher count ranks a reference ahead of
    // those used less.
    void remember(const QString &ref, int uses = 1)
    {
        for (int use = 0; use < uses; ++use)
            waitForTask(RefHistoryStore::instance().recordRef(ref));
    }
    QLineEdit *edit() const { return qobject_cast<QLineEdit *>(field->field()->editor()); }
    void focusField()
    {
        edit()->setFocus();
        EXPECT_TRUE(oz::test::waitUntil([this] { return edit()->hasFocus(); }, 2000));
    }
    // The suggestions shown once the field has asked for them; empty when no list shows.
    QStringList shown()
    {
        // The lookup answers asynchronously, so the list is given time to appear. The result of
        // the wait is dropped on purpose: no list is a valid answer, returned as an empty one
        // after up to a second.
        EXPECT_TRUE(runUntilIdle());
        (void)oz::test::waitUntil([this] { return field->suggestionList() != nullptr; }, 1000);
        return field->suggestionList() ? field->suggestionList()->suggestions() : QStringList();
    }

    // Declared before the window, so that the field, a child of the window, is destroyed while the
    // clock still exists.
    tk::FakeClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC)};
    FakeHost host;
    QWidget window;
    RefAutocompleteField *field = nullptr;
    QLineEdit *other = nullptr;
    QStringList commits;
};

TEST_F(RefAutocompleteFieldTest, FocusListsTheBestEightAndTypingNarrowsThem)
{
    // REF-n is used n times, which makes REF-10 the best. With Shopfront there are eleven
    // references for a list that holds eight.
    for (int n = 1; n <= 10; ++n)
        remember(QStringLiteral("REF-%1").arg(n), n);
    remember(QStringLiteral("Shopfront"));
    focusField();
    const QStringList best = shown();
    ASSERT_EQ(best.size(), 8);
    EXPECT_EQ(best.front(), "REF-10");
    // Matching ignores case, and a reference used only once is still found.
    QTest::keyClicks(edit(), QStringLiteral("shop"));
    EXPECT_EQ(shown(), QStringList{"Shopfront"});
    // The keys are added to the text, making "shopzz", which matches nothing; the list then goes
    // away instead of staying empty.
    QTest::keyClicks(edit(), QStringLiteral("zz"));
    EXPECT_EQ(field->suggestionList(), nullptr);
}

TEST_F(RefAutocompleteFieldTest, AnEmptyHistoryShowsNoList)
{
    focusField();
    // Lets the lookup finish first; otherwise a null list could merely mean that the answer had
    // not come yet.
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(field->suggestionList(), nullptr);
}

TEST_F(RefAutocompleteFieldTest, ForgettingOneKeepsTheOthersAndTheOnlyOneHidesTheList)
{
    // Two uses put A-1 on the first line, so closeRect(0) below belongs to it.
    remember(QStringLiteral("A-1"), 2);
    remember(QStringLiteral("B-2"));
    focusField();
    ASSERT_EQ(shown(), (QStringList{"A-1", "B-2"}));
    RefSuggestionList *list = field->suggestionList();
    QTest::mousePress(list, Qt::LeftButton, {}, list->closeRect(0).center());
    EXPECT_TRUE(oz::test::waitUntil([&] { return shown() == QStringList{"B-2"}; }, 2000));
    // Fetched again, because the list held before may have been replaced when A-1 went.
    list = field->suggestionList();
    QTest::mousePress(list, Qt::LeftButton, {}, list->closeRect(0).center());
    EXPECT_TRUE(oz::test::waitUntil([this] { return !field->suggestionList(); }, 2000));
    // Pressing a close icon forgets a reference without choosing it.
    EXPECT_TRUE(commits.isEmpty());
}

TEST_F(RefAutocompleteFieldTest, ABlankCommitReachesTheEditorUnremembered)
{
    focusField();
    QTest::keyClicks(edit(), QStringLiteral("   "));
    QTest::keyClick(edit(), Qt::Key_Return);
    // The text is handed over as typed, untrimmed; only the history leaves it out.
    EXPECT_EQ(commits, QStringList{"   "});
    EXPECT_TRUE(waitForTask(RefHistoryStore::instance().getSuggestions(QString())).isEmpty());
}

TEST_F(RefAutocompleteFieldTest, AClickOnASuggestionWhileTheFieldHasTheFocusCommitsTheSuggestionAlone)
{
    remember(QStringLiteral("LOBBY-A"));
    focusField();
    ASSERT_EQ(shown(), QStringList{"LOBBY-A"});
    RefSuggestionList *list = field->suggestionList();
    QTest::mouseClick(list, Qt::LeftButton, {}, list->lineRect(0).center());
    // Gives a second commit, caused by the focus leaving, the chance to show up before the count
    // is checked.
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(commits, QStringList{"LOBBY-A"}) << "neither the empty text under the release nor the choice again as the focus leaves";
    EXPECT_FALSE(edit()->hasFocus());
}

TEST_F(RefAutocompleteFieldTest, AClickWithinTheDelayStillSelectsAndTheListHidesAfterIt)
{
    remember(QStringLiteral("LOBBY-A"));
    focusField();
    ASSERT_EQ(shown(), QStringList{"LOBBY-A"});
    other->setFocus();
    EXPECT_TRUE(oz::test::waitUntil([this] { return other->hasFocus(); }, 2000));
    // 100 of the 150 ms have passed: the focus is gone, but the list must still be there to take
    // the click.
    clock.advance(100ms);
    ASSERT_TRUE(field->suggestionList());
    RefSuggestionList *list = field->suggestionList();
    QTest::mouseClick(list, Qt::LeftButton, {}, list->lineRect(0).center());
    EXPECT_EQ(commits, QStringList{"LOBBY-A"});
    EXPECT_EQ(field->text(), "LOBBY-A");
    EXPECT_EQ(field->suggestionList(), nullptr);

    // Without a click the list goes 150 ms after the focus left.
    focusField();
    ASSERT_FALSE(shown().isEmpty());
    other->setFocus();
    EXPECT_TRUE(oz::test::waitUntil([this] { return other->hasFocus(); }, 2000));
    // 149 ms and then 1 ms more pin the delay from both sides: a shorter one fails the first
    // check, a longer one the second.
    clock.advance(149ms);
    EXPECT_TRUE(field->suggestionList());
    clock.advance(1ms);
    EXPECT_TRUE(oz::test::waitUntil([this] { return !field->suggestionList(); }, 2000));
}

TEST_F(RefAutocompleteFieldTest, PictureOfTheList)
{
    // The counts 3, 2 and 1 fix the order, so the pointer below rests on LOBBY-A and the picture
    // includes a hovered line.
    remember(QStringLiteral("STORE-FRONT-2026-WINDOW-GRAPHICS"), 3);
    remember(QStringLiteral("LOBBY-A"), 2);
    remember(QStringLiteral("POS-12"));
    focusField();
    ASSERT_EQ(shown().size(), 3);
    QTest::mouseMove(field->suggestionList(), field->suggestionList()->lineRect(1).center());
    snapshot(&window, QStringLiteral("ref_suggestions"));
}

} // namespace
} // namespace oz::test
