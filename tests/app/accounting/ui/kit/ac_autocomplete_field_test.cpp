/*
 * Exercises the autocomplete field as a user would, with keys, clicks and focus changes in an
 * active window. Typing opens a ranked suggestion list; a choice is made by Enter, by a click, or
 * by leaving the input, when the text is resolved to one account, to none, or to an error. The
 * fixture records both callbacks, so tests can check what was reported and that nothing was
 * reported twice. Ranking is also tested alone, on plain integers.
 */
#include "accounting/src/domain/account_search.h"
#include "accounting/src/ui/kit/ac_autocomplete_field.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_suggestion_panel.h"
#include "tests/support/wait_for.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"

#include <toolkit/navigation/navigator.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using kit_test::account;

// The tests rely on these overlaps and on the order: "110" is a code and part of another account's
// name, "ab" begins two names, "rent" is one whole name and part of another, and "6" begins three
// codes. Some tests pick accounts by index.
const std::vector<Account> kChart{account("110", "Bank", AccountSubtype::bank), account("4000", "Sales 110 promotions", AccountSubtype::revenue),
                                  account("6100", "Abacus rental"), account("6200", "Abbey road studio"), account("6300", "Rent")};

// An account input in a journal line on an active window, with somewhere else to go.
class AcAutocompleteFieldTest : public testing::Test
{
protected:
    AcAutocompleteFieldTest()
    {
        navigator.resize(1280, 720);
        navigator.push(page, QStringLiteral("page"));
        new QVBoxLayout(page);
        page->layout()->addWidget(elsewhere);
        navigator.show();
        navigator.activateWindow();
        // Focus changes take effect only in an active window, and leaving the field is what most
        // tests depend on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&navigator));
    }
    // Runs before the members are destroyed, so events still queued find the window and the
    // recording vectors alive.
    ~AcAutocompleteFieldTest() override { oz::test::runUntilIdle(); }

    // Puts a field on the page with both callbacks recording into the fixture. Events are
    // processed before it returns, so the field is laid out before a test types into it.
    AcAutocompleteField<Account> *place(std::vector<Account> items, std::optional<Account> value = std::nullopt)
    {
        auto *field = new AcAutocompleteField<Account>({.value = std::move(value),
                                                        .items = std::move(items),
                                                        .labelOf = &accountLabel,
                                                        .subtitleOf = [](const Account &a) { return QString(label(a.subtype)); },
                                                        .searchScore = &accountSearchScore,
                                                        .exactRank = &accountExactRank,
                                                        .onChanged = [this](const std::optional<Account> &a) { changes.push_back(a); },
                                                        .onInvalidChanged = [this](bool invalid) { flips.push_back(invalid); },
                                                        .hint = "Code or name"});
        page->layout()->addWidget(field);
        field->show();
        QCoreApplication::processEvents();
        return field;
    }

    // Replaces the text by keystrokes, since QLineEdit emits textEdited for a user's edits but not
    // for setText(). With an empty `text` only the deletion happens.
    static void retype(AcAutocompleteFieldBase *field, const QString &text)
    {
        field->input()->setFocus();
        field->input()->selectAll();
        QTest::keyClick(field->input(), Qt::Key_Delete);
        QTest::keyClicks(field->input(), text);
    }

    [[nodiscard]] static std::vector<QString> shownCodes(const AcAutocompleteFieldBase *field)
    {
        std::vector<QString> codes;
        // No open list gives an empty result. A label such as "110 · Bank" is cut at its first
        // space, leaving "110".
        if (field->suggestions())
            for (const AcChoiceRow &row : field->suggestions()->list()->rows())
                codes.push_back(row.label.section(QLatin1Char(' '), 0, 0));
        return codes;
    }

    // Moves the focus to the other input, which makes the field settle its text.
    void leave() { elsewhere->setFocus(); }

    // Before the window: closing it takes the focus from a field, which may still report.
    std::vector<std::optional<Account>> changes;
    // One entry for each time the field turned invalid or valid again, in order.
    std::vector<bool> flips;
    tk::NavigatorKey key;
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    QWidget *page = new QWidget;
    QLineEdit *elsewhere = new QLineEdit;
};

TEST(AcRankedSuggestions, HighestFirstEqualScoresInItemOrderAndAtMostTheLimit)
{
    const std::vector<int> scores{2, 0, 5, 2, 5};
    const auto score = [&](int item) { return scores[std::size_t(item)]; };
    // Item 1 scores 0 and is dropped. The two fives come first as 2 and 4, then the twos as 0 and
    // 3; a limit of 3 cuts the last.
    EXPECT_EQ(acRankedSuggestions(5, score, std::nullopt), (std::vector<int>{2, 4, 0, 3}));
    EXPECT_EQ(acRankedSuggestions(5, score, 3), (std::vector<int>{2, 4, 0}));
}

TEST_F(AcAutocompleteFieldTest, AnExactCodeWinsOnLeavingOverNamesThatContainIt)
{
    auto *field = place(kChart);
    retype(field, QStringLiteral("110"));
    EXPECT_EQ(shownCodes(field), (std::vector<QString>{"110", "4000"})) << "both are suggested, the code first";
    // Two suggestions are open, yet this is not ambiguous: the exact code decides before the
    // number of matches does.
    leave();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]->code, "110");
    EXPECT_EQ(field->input()->text(), "110 · Bank");
    EXPECT_FALSE(field->isInvalid());
    EXPECT_EQ(field->suggestions(), nullptr) << "the list goes with the focus";

    field->input()->setFocus();
    leave();
    EXPECT_EQ(changes.size(), 1u) << "leaving an unchanged choice calls nothing";
}

TEST_F(AcAutocompleteFieldTest, SeveralOrNoMatchesMakeTheInputInvalidAndSaySo)
{
    // Starts with Rent chosen, so that clearing the value is a change to report.
    auto *field = place(kChart, kChart[4]);
    retype(field, QStringLiteral(" ab "));
    leave();
    EXPECT_EQ(changes, (std::vector<std::optional<Account>>{std::nullopt})) << "the value set before is cleared";
    EXPECT_TRUE(field->isInvalid());
    EXPECT_TRUE(field->isAmbiguous());
    // The message quotes the text trimmed, while the input keeps its spaces.
    EXPECT_EQ(field->errorMessage(), QStringLiteral("\"ab\" matches more than one – pick one from the list"));
    EXPECT_TRUE(field->errorIcon()->isVisible());
    EXPECT_EQ(field->errorIcon()->toolTip(), field->errorMessage());
    EXPECT_EQ(field->input()->text(), " ab ") << "the typed text stays";

    // Goes from one kind of invalid to another. The value is already none and the field already
    // invalid, so only the message changes and neither callback runs.
    retype(field, QStringLiteral("zz"));
    leave();
    EXPECT_FALSE(field->isAmbiguous());
    EXPECT_EQ(field->errorMessage(), QStringLiteral("No match for \"zz\""));
    EXPECT_EQ(flips, std::vector<bool>{true}) << "told once, when it flipped";
    EXPECT_EQ(changes.size(), 1u);

    field->setErrorText(QStringLiteral("Choose an account"));
    EXPECT_EQ(field->errorMessage(), QStringLiteral("Choose an account")) << "the screen's message comes first";
    // Has to be removed again, or the screen's message would remain in front of the field's own
    // state.
    field->setErrorText(std::nullopt);

    // Also part of "Abacus rental", but it is the whole name of 6300, so the exact match decides
    // here too.
    retype(field, QStringLiteral("rent"));
    leave();
    EXPECT_FALSE(field->isInvalid());
    EXPECT_FALSE(field->errorIcon()->isVisible());
    EXPECT_EQ(flips, (std::vector<bool>{true, false}));
    EXPECT_EQ(changes.back()->code, "6300");
}

TEST_F(AcAutocompleteFieldTest, AnEmptyInputOffersTheFirstFiftyAndLeavingItEmptyReportsNone)
{
    std::vector<Account> many;
    // Sixty accounts, 5000 to 5059, exceed the limit, so the last one offered is 5049.
    for (int index = 0; index < 60; ++index)
        many.push_back(account(QString::number(5000 + index), QStringLiteral("Cost %1").arg(index)));
    // An initial value makes the emptied input a change; the test expects exactly one report of
    // none.
    auto *field = place(many, many[7]);
    // Types nothing: deleting the old text alone must open the list.
    retype(field, {});
    ASSERT_TRUE(field->suggestions());
    const std::vector<QString> codes = shownCodes(field);
    ASSERT_EQ(codes.size(), std::size_t(kAcSuggestionLimit));
    EXPECT_EQ(codes.front(), "5000");
    EXPECT_EQ(codes.back(), "5049");
    EXPECT_LE(field->suggestions()->height(), AcSuggestionPanel::kMaxHeight + 24) << "besides its shadow";
    leave();
    EXPECT_EQ(changes, (std::vector<std::optional<Account>>{std::nullopt}));
    EXPECT_FALSE(field->isInvalid());
}

TEST_F(AcAutocompleteFieldTest, TheArrowsStopAtTheEndsAndEnterTakesTheHighlight)
{
    auto *field = place(kChart);
    retype(field, QStringLiteral("6"));
    ASSERT_TRUE(field->suggestions());
    AcChoiceList *list = field->suggestions()->list();
    ASSERT_EQ(list->rows().size(), 3u);
    EXPECT_EQ(list->highlight(), 0);
    // The highlight starts at 0, so two presses reach the last of three rows and the other three
    // must have no effect. One step up then lands on row 1, which is 6200.
    for (int press = 0; press < 5; ++press)
        QTest::keyClick(field->input(), Qt::Key_Down);
    EXPECT_EQ(list->highlight(), 2) << "no wrapping past the last";
    QTest::keyClick(field->input(), Qt::Key_Up);
    QTest::keyClick(field->input(), Qt::Key_Return);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]->code, "6200");
    EXPECT_EQ(field->suggestions(), nullptr);

    retype(field, QStringLiteral("6"));
    QTest::keyClick(field->input(), Qt::Key_Escape);
    EXPECT_EQ(field->suggestions(), nullptr) << "Escape hides the list";
    // The text "6" is still there, so this shows that Enter acts on an open list and does not
    // resolve the text.
    QTest::keyClick(field->input(), Qt::Key_Return);
    EXPECT_EQ(changes.size(), 1u) << "Enter without a list does nothing";
}

TEST_F(AcAutocompleteFieldTest, AClickOnASuggestionTakesItAndTheInputKeepsTheFocus)
{
    auto *field = place(kChart);
    retype(field, QStringLiteral("ab"));
    ASSERT_TRUE(field->suggestions());
    AcChoiceList *list = field->suggestions()->list();
    // The event goes to the viewport, the widget that receives mouse input in a Qt scroll area.
    // Entry 1 is the second match for "ab", 6200.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->entryRect(1).center());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]->code, "6200");
    EXPECT_TRUE(field->input()->hasFocus());
}

TEST_F(AcAutocompleteFieldTest, AnOutsideValueReplacesTheTextOfAnUnfocusedInput)
{
    auto *field = place(kChart);
    retype(field, QStringLiteral("zz"));
    leave();
    ASSERT_TRUE(field->isInvalid());
    // Setting a value from outside replaces the rejected text and also ends the error.
    field->setValue(kChart[2]);
    EXPECT_EQ(field->input()->text(), "6100 · Abacus rental");
    EXPECT_FALSE(field->isInvalid());
    // The field has the focus from here on, so the next setValue() must not overwrite what is
    // being typed.
    retype(field, QStringLiteral("62"));
    field->setValue(kChart[0]);
    EXPECT_EQ(field->input()->text(), "62") << "the user's text while focused";
}

} // namespace
} // namespace oz::accounting
