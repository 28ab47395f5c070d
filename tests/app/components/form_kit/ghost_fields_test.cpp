/*
 * Drives a ghost text field and a ghost date input with synthetic keys, clicks and focus changes
 * in a shown window, then compares what their callbacks recorded with the expected lists. The text
 * tests get their field from build(), which points both callbacks at vectors in the fixture, and
 * one parameterised body runs a table of actions against it. The date tests make their input in
 * the fixture's constructor and check that a picked day is reported but not displayed until
 * setValue brings it back. Focus matters throughout: a field has to hold it before a test can
 * observe what leaving it reports.
 */
#include "components/form_kit/calendar_popup.h"
#include "components/form_kit/ghost_date_input.h"
#include "components/form_kit/ghost_text_field.h"

#include <toolkit/async/fake_clock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

class GhostFieldTest : public testing::Test
{
public:
    // Replaces whatever onSubmit and onChanged the caller put in params, so a test reads submitted
    // and changed instead of passing handlers. The widgets are children of the window, which
    // deletes them. The exposure check is an EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    GhostTextField *build(GhostTextFieldParams params)
    {
        params.onSubmit = [this](const QString &text) { submitted.push_back(text); };
        params.onChanged = [this](const QString &text) { changed.push_back(text); };
        window.resize(500, 400);
        auto *field = new GhostTextField(std::move(params), {}, &window);
        field->move(20, 20);
        // Widens to at least 200 and keeps the hinted height: a hint of 120 by 30 becomes 200 by
        // 30. The inline width test still expects 20 after this, so the field's own bounds win
        // over the resize.
        field->resize(field->sizeHint().expandedTo(QSize(200, 0)));
        // Two targets outside the field: the line edit accepts focus, so moving there blurs the
        // field, while a QLabel takes no focus by default, so a click on it leaves the field
        // focused.
        elsewhere = new QLineEdit(&window);
        elsewhere->setGeometry(20, 200, 200, 30);
        plainText = new QLabel(QStringLiteral("plain text"), &window);
        plainText->setGeometry(20, 300, 200, 30);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return field;
    }

    // Declared before the window, so they outlive the fields that report into them.
    std::vector<QString> submitted;
    std::vector<QString> changed;
    QWidget window;
    QLineEdit *elsewhere = nullptr;
    QLabel *plainText = nullptr;
};

// One row of the table. The name becomes the suffix of the test name, so it must be unique and
// hold just letters, digits and underscores. The submitted list is compared whole, so order and
// repeats count.
struct ReportCase {
    const char *name;
    QString initialText;
    // Receives the fixture as an argument because the table is built outside any test object. That
    // is also why the fixture's members are public.
    std::function<void(GhostTextField &field, GhostFieldTest &test)> act;
    std::vector<QString> submitted;
};

class GhostReports : public GhostFieldTest, public testing::WithParamInterface<ReportCase> {};

TEST_P(GhostReports, ReportWhenEditingEnds)
{
    GhostTextField *field = build({.initialText = GetParam().initialText});
    // The action starts from a focused editor, otherwise a later move of focus would not blur the
    // field at all.
    field->editor()->setFocus();
    ASSERT_TRUE(field->editor()->hasFocus());
    GetParam().act(*field, *this);
    EXPECT_EQ(submitted, GetParam().submitted);
}

INSTANTIATE_TEST_SUITE_P(
    GhostTextField, GhostReports,
    testing::Values(
        ReportCase{"first_blur_reports_the_unchanged_text_once", "Shopfront",
                   [](GhostTextField &, GhostFieldTest &test) {
                       // The first call blurs the field and gives the one report. The second takes
                       // focus from the other line edit, which must add nothing.
                       test.elsewhere->setFocus();
                       test.elsewhere->clearFocus();
                   },
                   {"Shopfront"}},
        ReportCase{"an_empty_field_reports_nothing", "",
                   [](GhostTextField &, GhostFieldTest &test) { test.elsewhere->setFocus(); }, {}},
        ReportCase{"enter_and_the_blur_after_it_report_once", "Shopfront",
                   [](GhostTextField &field, GhostFieldTest &test) {
                       // The caret stands at the end of the initial text, so the typing gives
                       // "Shopfront sign".
                       QTest::keyClicks(field.editor(), " sign");
                       QTest::keyClick(field.editor(), Qt::Key_Return);
                       EXPECT_FALSE(field.editor()->hasFocus());
                       // Enter has already reported and dropped the focus. Coming back and leaving
                       // again without an edit must not report the same text twice.
                       field.editor()->setFocus();
                       test.elsewhere->setFocus();
                   },
                   {"Shopfront sign"}},
        ReportCase{"an_outside_click_then_the_blur_report_twice", "Banner",
                   [](GhostTextField &field, GhostFieldTest &test) {
                       // The click reports although the focus stays, and the real blur after it
                       // reports again, hence two equal entries.
                       QTest::mouseClick(test.plainText, Qt::LeftButton);
                       EXPECT_TRUE(field.editor()->hasFocus()) << "a click on plain text takes no focus";
                       test.elsewhere->setFocus();
                   },
                   {"Banner", "Banner"}},
        ReportCase{"focus_leaving_with_the_window_reports_nothing", "Banner",
                   [](GhostTextField &field, GhostFieldTest &) {
                       // Sends the event Qt delivers when the whole window loses activation,
                       // without deactivating it. The reason is what sets it apart from a blur
                       // inside the window. sendEvent does not take ownership, so the event can
                       // live on the stack.
                       QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
                       QApplication::sendEvent(field.editor(), &out);
                   },
                   {}},
        ReportCase{"a_click_inside_reports_nothing", "Banner",
                   [](GhostTextField &field, GhostFieldTest &) { QTest::mouseClick(field.editor(), Qt::LeftButton); },
                   {}},
        ReportCase{"escape_leaves_and_reports_without_reverting", "Banner",
                   [](GhostTextField &field, GhostFieldTest &) {
                       // Escape ends the editing but keeps the typed letter: "Banner" plus "s" is
                       // reported as "Banners".
                       QTest::keyClicks(field.editor(), "s");
                       QTest::keyClick(field.editor(), Qt::Key_Escape);
                   },
                   {"Banners"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GhostFieldTest, MultilineEnterBreaksTheLineAndReportsOnBlur)
{
    GhostTextField *field = build({.initialText = "Line", .mode = GhostFieldMode::multiline});
    field->editor()->setFocus();
    // Measured before the line break, as the base for the growth check below.
    const int oneLine = field->height();
    // Puts the caret after "Line", so that Return starts a second line instead of splitting the
    // first.
    QTest::keyClick(field->editor(), Qt::Key_End);
    QTest::keyClick(field->editor(), Qt::Key_Return);
    QTest::keyClicks(field->editor(), "two");
    EXPECT_TRUE(submitted.empty());
    EXPECT_GT(field->height(), oneLine) << "the field grows with its lines";
    elsewhere->setFocus();
    EXPECT_EQ(submitted, std::vector<QString>{"Line\ntwo"});
}

TEST_F(GhostFieldTest, DecimalFieldsRefuseEditsThatBreakTheNumber)
{
    GhostTextField *field = build({.mode = GhostFieldMode::inlineText, .decimal = true});
    auto *edit = qobject_cast<QLineEdit *>(field->editor());
    ASSERT_TRUE(edit);
    QTest::keyClicks(edit, "12.50");
    EXPECT_EQ(edit->text(), "12.50");
    // A third decimal is refused: the text stays "12.50", and the changed list below gains no
    // entry for this key.
    QTest::keyClicks(edit, "5");
    EXPECT_EQ(edit->text(), "12.50");
    edit->clear();
    QTest::keyClicks(edit, "-");
    EXPECT_EQ(edit->text(), "");
    QTest::keyClicks(edit, ".5");
    EXPECT_EQ(edit->text(), ".5");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "") << "clearing is accepted";
    // One entry per accepted key. Refused keys leave none, and neither does the clear() call,
    // since "12.50" is followed directly by "."; emptying the field with Backspace does give the
    // final "".
    EXPECT_EQ(changed, (std::vector<QString>{"1", "12", "12.", "12.5", "12.50", ".", ".5", ""}));
}

TEST_F(GhostFieldTest, PastedLinesAreJoinedWithTheCaretAtTheEnd)
{
    GhostTextField *inlineField = build({.mode = GhostFieldMode::inlineText, .maxWidth = 200});
    auto *line = qobject_cast<QLineEdit *>(inlineField->editor());
    line->setFocus();
    // Inserting stands in for a paste. The break is dropped without a space in its place, so the
    // caret belongs at 5 + 6 = 11.
    line->insert(QStringLiteral("first\nsecond"));
    EXPECT_EQ(line->text(), "firstsecond");
    EXPECT_EQ(line->cursorPosition(), 11);

    // Made directly, because a second build() would replace the elsewhere and plainText pointers.
    // Both characters of the "\r\n" pair must go, which again gives 11.
    auto *label = new GhostTextField({.mode = GhostFieldMode::label}, {}, &window);
    auto *plain = qobject_cast<QPlainTextEdit *>(label->editor());
    ASSERT_TRUE(plain);
    plain->insertPlainText(QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(plain->toPlainText(), "firstsecond");
    EXPECT_EQ(plain->textCursor().position(), 11);
}

TEST_F(GhostFieldTest, InlineWidthFollowsTheTextWithinItsBounds)
{
    GhostTextField *field = build({.mode = GhostFieldMode::inlineText, .minWidth = 20, .maxWidth = 80});
    EXPECT_EQ(field->width(), 20);
    QTest::keyClicks(field->editor(), "120");
    // Strict on both sides: three digits must already need more than the minimum yet stay below
    // the maximum, so this width comes from the text itself.
    EXPECT_GT(field->width(), 20);
    EXPECT_LT(field->width(), 80);
    QTest::keyClicks(field->editor(), " centimetres wide banner");
    EXPECT_EQ(field->width(), 80);
    field->setText(QString());
    EXPECT_EQ(field->width(), 20);
}

class GhostDateInputTest : public testing::Test
{
protected:
    GhostDateInputTest()
    {
        window.resize(500, 600);
        // The callback records the day and does not pass it back, so a test decides when the input
        // shows a new value.
        input = new GhostDateInput({.value = QDate(2025, 3, 5), .onChanged = [this](QDate day) { picked.push_back(day); }},
                                   {}, &window);
        input->move(20, 20);
        input->resize(input->sizeHint());
        window.show();
    }

    // Constructed before the constructor body makes the input, and destroyed after the window that
    // holds it.
    tk::FakeClock clock{QDateTime(QDate(2025, 3, 12), QTime(9, 0))};
    std::vector<QDate> picked;
    QWidget window;
    GhostDateInput *input;
};

TEST_F(GhostDateInputTest, ShowsTheDayFirstOrSetDate)
{
    EXPECT_EQ(input->displayText(), "5 Mar 2025");
    input->setValue(std::nullopt);
    EXPECT_EQ(input->displayText(), "Set Date");
}

TEST_F(GhostDateInputTest, FollowsTheCallersNewDayAndOnlyReportsAPick)
{
    // A change made elsewhere (another user, a reload) replaces what the input shows.
    input->setValue(QDate(2025, 4, 1));
    EXPECT_EQ(input->displayText(), "1 Apr 2025");

    QTest::mouseClick(input, Qt::LeftButton);
    ASSERT_TRUE(input->isCalendarOpen());
    // The calendar opens on the month of the current value, given as its first day.
    EXPECT_EQ(input->calendar()->month(), QDate(2025, 4, 1));
    QTest::mouseClick(input->calendar()->findChild<QAbstractButton *>(QStringLiteral("day9")), Qt::LeftButton);
    EXPECT_EQ(picked, std::vector<QDate>{QDate(2025, 4, 9)});
    EXPECT_FALSE(input->isCalendarOpen());
    EXPECT_EQ(input->displayText(), "1 Apr 2025") << "shown once the caller passes it back";
    input->setValue(QDate(2025, 4, 9));
    EXPECT_EQ(input->displayText(), "9 Apr 2025");
}

TEST_F(GhostDateInputTest, AClickOnAnOpenInputClosesItAndTheKeyboardOpensIt)
{
    QTest::mouseClick(input, Qt::LeftButton);
    ASSERT_TRUE(input->isCalendarOpen());
    // The second click has to close the calendar, not close and reopen it.
    QTest::mouseClick(input, Qt::LeftButton);
    EXPECT_FALSE(input->isCalendarOpen());
    input->setFocus();
    QTest::keyClick(input, Qt::Key_Space);
    EXPECT_TRUE(input->isCalendarOpen());
    QTest::keyClick(input, Qt::Key_Escape);
    EXPECT_FALSE(input->isCalendarOpen());
    EXPECT_TRUE(picked.empty());
}

} // namespace
} // namespace oz::test
