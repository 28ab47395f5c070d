/*
 * Exercises a modal form from the outside: the shell with its buttons and keyboard handling, the
 * captioned fields, the drop-down and the autocomplete with its asynchronous creation. The shell
 * tests call build() first, then count the calls to the close and submit callbacks. The
 * autocomplete tests type into a focused input, look at the entries it offers, and answer a
 * pending creation through a completer held by the fixture. In both groups the callbacks record
 * into fixture members, so a test compares the recorded values with what the widgets show.
 */
#include "components/form_kit/modal_autocomplete.h"
#include "components/form_kit/modal_dropdown.h"
#include "components/form_kit/modal_field.h"
#include "components/form_kit/modal_input.h"
#include "components/form_kit/modal_shell.h"
#include "components/form_kit/modal_textarea.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"

#include "tests/support/wait_for.h"

#include <toolkit/async/completer.h>
#include <toolkit/async/unhandled_error.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The option type for the autocomplete. The defaulted comparison covers id and name, which lets
// whole vectors of selected customers be compared.
struct Customer {
    int id = 0;
    QString name;
    friend bool operator==(const Customer &, const Customer &) = default;
};

class ModalShellTest : public testing::Test
{
protected:
    // A shell with a name input, a notes area and a priority drop-down, as a creation dialog has.
    void build(bool withSubmit)
    {
        // Made without a parent and handed to the shell. The shell's child search finds the fields
        // inside it, so deleting the shell in TearDown takes them along.
        auto *body = new QWidget;
        name = new ModalInput(QStringLiteral("Project name"), {});
        notes = new ModalTextarea(QStringLiteral("Notes"), {});
        // Starts on the first item. The callback records the choice without calling setValue,
        // which lets a test see the state between a choice and the caller's answer.
        priority = new ModalDropdown<int>({.value = 1, .items = {{1, QStringLiteral("Normal")}, {2, QStringLiteral("High")}},
                                           .onChanged = [this](std::optional<int> value) { priorities.push_back(value); }},
                                          {});
        auto *column = new QVBoxLayout(body);
        column->addWidget(new ModalField({.label = QStringLiteral("Name"), .required = true, .child = name}, {}));
        column->addWidget(new ModalField({.label = QStringLiteral("Notes"), .child = notes}, {}));
        column->addWidget(new ModalField({.label = QStringLiteral("Priority"), .child = priority}, {}));
        // Without withSubmit the shell receives an empty std::function, which stands for a form
        // that cannot be submitted yet. The type is spelled out because a lambda and nullptr have
        // no common type for the conditional.
        shell = new ModalShell({.icon = FormIcon::Plus, .accent = colours::kPrimary, .title = QStringLiteral("New Project"),
                                .subtitle = QStringLiteral("Start a project for a client"),
                                .submitLabel = QStringLiteral("Create Project"), .onClose = [this] { ++closes; },
                                .onSubmit = withSubmit ? std::function<void()>([this] { ++submits; }) : nullptr,
                                .body = body},
                               {});
        shell->show();
        // An ASSERT can be used here because build() returns void.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shell));
        // Keyboard focus belongs to the active window, so the setFocus calls in the tests depend
        // on this.
        QApplication::setActiveWindow(shell);
    }

    // The shell stays null if a test never called build(), and deleting null does nothing.
    void TearDown() override { delete shell; }

    // Finds a button by its object name at any depth below the shell, and gives null when none has
    // that name.
    [[nodiscard]] QAbstractButton *button(const char *name) const
    {
        return shell->findChild<QAbstractButton *>(QString::fromLatin1(name));
    }

    ModalShell *shell = nullptr;
    ModalInput *name = nullptr;
    ModalTextarea *notes = nullptr;
    ModalDropdown<int> *priority = nullptr;
    int closes = 0;
    int submits = 0;
    std::vector<std::optional<int>> priorities;
};

TEST_F(ModalShellTest, WithoutOnSubmitTheSubmitButtonIsGreyAndInert)
{
    build(false);
    QAbstractButton *submit = button("submitButton");
    ASSERT_TRUE(submit);
    EXPECT_EQ(shell->submitButton()->look().fill, QColor::fromRgba(colours::kBorderStrong));
    // Tries both ways to submit, a click and Enter in a single-line input. Neither may reach the
    // counter while no handler is set.
    QTest::mouseClick(submit, Qt::LeftButton);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(submits, 0);

    // Setting a handler enables the existing button in place: the pointer fetched earlier is
    // clicked again and now counts once.
    shell->setOnSubmit([this] { ++submits; });
    EXPECT_EQ(shell->submitButton()->look().fill, QColor::fromRgba(colours::kPrimary));
    QTest::mouseClick(submit, Qt::LeftButton);
    EXPECT_EQ(submits, 1);
}

TEST_F(ModalShellTest, CancelCloseAndEscapeCallOnClose)
{
    build(true);
    // Three routes lead to the same callback, so the counter ends at 3. The shell stays up after
    // each of them, as the callback here just counts.
    QTest::mouseClick(button("cancelButton"), Qt::LeftButton);
    QTest::mouseClick(button("dialogCloseButton"), Qt::LeftButton);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(submits, 0);
}

TEST_F(ModalShellTest, EnterSubmitsExceptInTheNotesAndPressesAFocusedButton)
{
    build(true);
    name->setFocus();
    QTest::keyClicks(name, "Shopfront");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(submits, 1);
    notes->setFocus();
    QTest::keyClicks(notes, "first");
    // In the notes Return belongs to the text: it adds a line break, and the submit count stays at
    // the 1 left by the name input.
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, "second");
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(notes->toPlainText(), "first\nsecond");

    // On a focused button Enter presses that button.
    button("cancelButton")->setFocus();
    QTest::keyClick(button("cancelButton"), Qt::Key_Return);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(submits, 1);
}

TEST_F(ModalShellTest, TabWalksTheFieldsThenTheButtons)
{
    build(true);
    name->setFocus();
    // Holds the starting widget already, so five Tab presses give six names.
    std::vector<QString> order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
        // The focused widget is looked up again in each round, because every Tab moves the focus
        // and the next key must go to the new holder.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(order, (std::vector<QString>{"modalInput", "modalTextarea", "modalDropdown", "cancelButton", "submitButton",
                                           "dialogCloseButton"}));
}

TEST_F(ModalShellTest, RequiredFieldsShowAStar)
{
    build(true);
    const QList<ModalField *> fields = shell->findChildren<ModalField *>();
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0]->findChild<QLabel *>(QStringLiteral("fieldLabel"))->text(), "Name");
    ASSERT_TRUE(fields[0]->findChild<QLabel *>(QStringLiteral("requiredMark")));
    EXPECT_EQ(fields[0]->findChild<QLabel *>(QStringLiteral("requiredMark"))->text(), " *");
    EXPECT_FALSE(fields[1]->findChild<QLabel *>(QStringLiteral("requiredMark")));
}

TEST(ModalFieldCaption, ALabelWrittenWithItsStarReadsAsWrittenAndTheStarIsRed)
{
    // One label with its required flag, and the caption and mark it should give. The mark includes
    // its leading space where the field adds the star itself.
    struct Case {
        const char *label;
        bool required;
        const char *caption;
        const char *mark; // none: no mark
    };
    // A star written in the label is not doubled when the field is also required: "Start Date*"
    // stays as it is, while "Task Name" becomes "Task Name *".
    const Case cases[] = {
        {"Start Date*", false, "Start Date*", "*"},
        {"Start Date*", true, "Start Date*", "*"},
        {"Task Name", true, "Task Name *", " *"},
        {"Notes", false, "Notes", nullptr},
    };
    // Takes the red style from a field that adds its own star, so a star written in the label is
    // checked against the same look without naming a colour here.
    const ModalField marked({.label = QStringLiteral("Task Name"), .required = true});
    const QString red = marked.findChild<QLabel *>(QStringLiteral("requiredMark"))->styleSheet();
    for (const Case &each : cases) {
        SCOPED_TRACE(each.label);
        const ModalField field({.label = QString::fromUtf8(each.label), .required = each.required});
        EXPECT_EQ(field.caption(), each.caption);
        const auto *mark = field.findChild<QLabel *>(QStringLiteral("requiredMark"));
        // Compares presence first. A null mark is valid for "Notes", and the text and style are
        // read just when there is one.
        ASSERT_EQ(mark != nullptr, each.mark != nullptr);
        if (mark) {
            EXPECT_EQ(mark->text(), each.mark);
            EXPECT_EQ(mark->styleSheet(), red);
        }
    }
}

TEST_F(ModalShellTest, TheDropDownReportsAChoiceAndShowsTheCallersValue)
{
    build(true);
    EXPECT_EQ(priority->currentText(), "Normal");
    priority->setFocus();
    // Down moves from the first item to the second, so value 2 is reported although the box still
    // shows "Normal".
    QTest::keyClick(priority, Qt::Key_Down);
    EXPECT_EQ(priorities, std::vector<std::optional<int>>{2});
    EXPECT_EQ(priority->currentText(), "Normal") << "until the caller passes the new value";
    priority->setValue(2);
    EXPECT_EQ(priority->currentText(), "High");
    // No value means no current item, hence index -1.
    priority->setValue(std::nullopt);
    EXPECT_EQ(priority->currentIndex(), -1);
}

// The caller's creation: answered by the test through a completer.
QCoro::Task<std::optional<Customer>> awaitCreation(tk::Future<std::optional<Customer>> answer)
{
    co_return co_await answer;
}

class ModalAutocompleteTest : public testing::Test
{
protected:
    ModalAutocompleteTest()
    {
        window.resize(500, 500);
        // Both names contain "Acme", so the typed text decides how many options match: "print"
        // finds one, "acm" both and "zeta" none.
        input = new ModalAutocomplete<Customer>(
            {.options = {{1, QStringLiteral("Acme")}, {2, QStringLiteral("Acme Print")}},
             .displayString = [](const Customer &customer) { return customer.name; },
             .onSelected = [this](const Customer &customer) { selected.push_back(customer); },
             .hint = QStringLiteral("Customer"),
             .onCreate =
                 [this](QString query) {
                     // Records the query, then returns a task that stays pending until the test
                     // completes the creation. This lets a test look at the input while the
                     // creation runs.
                     created.push_back(query);
                     return awaitCreation(creation.future());
                 }},
            {}, &window);
        input->setGeometry(20, 20, 300, 38);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        // Focus alone opens the list, which the first test relies on.
        input->setFocus();
    }

    [[nodiscard]] std::vector<AutocompleteEntry> offered() const { return input->entries(); }

    // Declared before the window, so it outlives the input that may still be waiting for its
    // answer.
    tk::Completer<std::optional<Customer>> creation;
    std::vector<Customer> selected;
    std::vector<QString> created;
    QWidget window;
    ModalAutocomplete<Customer> *input;
};

TEST_F(ModalAutocompleteTest, OpensOnFocusWithEveryOptionAndFiltersAsTheUserTypes)
{
    EXPECT_TRUE(input->isListOpen());
    EXPECT_EQ(offered().size(), 2u);
    QTest::keyClicks(input, "zeta");
    // With no match the offer to create is the single entry left, and it carries the typed text.
    EXPECT_EQ(offered(), std::vector<AutocompleteEntry>{{.createQuery = "zeta"}});
    ASSERT_TRUE(input->isListOpen());
    EXPECT_EQ(input->list()->model()->index(0, 0).data().toString(), "Create new customer: \"zeta\"");
    QTest::keyClick(input, Qt::Key_Escape);
    EXPECT_FALSE(input->isListOpen());
}

TEST_F(ModalAutocompleteTest, ChoosingAnOptionShowsItThenSelectsIt)
{
    // The match ignores case and may start inside the name. Down goes to the first row, "Acme
    // Print", and Return takes it.
    QTest::keyClicks(input, "print");
    QTest::keyClick(input, Qt::Key_Down);
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(input->text(), "Acme Print");
    EXPECT_EQ(selected, (std::vector<Customer>{{2, QStringLiteral("Acme Print")}}));
    EXPECT_FALSE(input->isListOpen());
}

TEST_F(ModalAutocompleteTest, ACreationThatGivesNothingEmptiesTheInput)
{
    // The spaces around the query are trimmed before the creation gets it. As nothing matches
    // "zeta", entry 0 is the offer to create.
    QTest::keyClicks(input, "  zeta ");
    input->chooseEntry(0);
    EXPECT_EQ(created, std::vector<QString>{"zeta"});
    EXPECT_EQ(input->text(), "zeta") << "the query shows while the creation runs";
    creation.complete(std::nullopt);
    // The test waits for the result instead of reading it straight after complete(), since the
    // coroutines have to resume before the input changes.
    ASSERT_TRUE(oz::test::waitUntil([this] { return input->text().isEmpty(); }, 2000));
    EXPECT_TRUE(selected.empty());
}

TEST_F(ModalAutocompleteTest, ACreatedItemIsSelectedAndShown)
{
    // Two matches come first, at 0 and 1, so the offer to create is entry 2.
    QTest::keyClicks(input, "acm");
    EXPECT_EQ(offered().size(), 3u);
    input->chooseEntry(2);
    EXPECT_EQ(created, std::vector<QString>{"acm"});
    creation.complete(Customer{7, QStringLiteral("ACM Signs")});
    ASSERT_TRUE(oz::test::waitUntil([this] { return !selected.empty(); }, 2000));
    // The customer that came back is selected, and its own name replaces the query "acm".
    EXPECT_EQ(selected, (std::vector<Customer>{{7, QStringLiteral("ACM Signs")}}));
    EXPECT_EQ(input->text(), "ACM Signs");
}

TEST_F(ModalAutocompleteTest, AFailedCreationKeepsTheQueryAndSelectsNothing)
{
    std::vector<QString> unhandled;
    // Collects errors that no one catches. The failure passes from the completer through the
    // creation task to this handler, which keeps its description for the comparison below.
    const tk::UnhandledErrorHandler previous = tk::setUnhandledErrorHandler(
        [&unhandled](std::exception_ptr error, const QString &) { unhandled.push_back(tk::describeError(error)); });
    QTest::keyClicks(input, "zeta");
    input->chooseEntry(0);
    creation.completeError(std::make_exception_ptr(std::runtime_error("Company name taken")));
    ASSERT_TRUE(oz::test::waitUntil([&unhandled] { return !unhandled.empty(); }, 2000));
    tk::setUnhandledErrorHandler(previous);
    EXPECT_EQ(unhandled, std::vector<QString>{"Company name taken"}) << "the failure reaches the caller's handling";
    // Unlike a creation that gives nothing, a failed one leaves the query in place, so the user
    // can try again without retyping.
    EXPECT_EQ(input->text(), "zeta");
    EXPECT_TRUE(selected.empty());
}

} // namespace
} // namespace oz::test
