// What a new invoice's draft meets on its way out: keys never drop it, and every way back asks
// first, sending nothing when the user stays.
#include "accounting/src/ui/kit/ac_button.h"
#include "components/confirm_dialog.h"
#include "tests/app/accounting/ui/screens/documents/document_editor_fixture.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <utility>

namespace oz::accounting {
namespace {

// Adds a typed-in draft, key presses sent to the focused widget and a count of saves to the editor
// fixture. The tests below differ only in how they try to leave.
class DocumentEditorLeavingTest : public documents_test::DocumentEditorFixture
{
protected:
    // A new invoice with a description typed into its line, in the active window.
    DocumentEditorScreen *openTyped()
    {
        // The module is a page over the workspace, which only its own link goes back to.
        navigator.push(new QWidget, QStringLiteral("/desktop"));
        DocumentEditorScreen *editor = open({.kind = DocumentKind::invoice});
        // Qt reports a focus widget only while one of the application's windows is active, and
        // press() relies on it.
        navigator.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&navigator));
        retype(editor->lines()[0]->descriptionInput(), "Shop banner");
        return editor;
    }

    // The key goes to whatever holds the focus, so a test chooses the receiver by moving the focus
    // first.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClick(focused, key, modifiers);
    }

    // Counts both ways of saving, so a zero rules out a plain save as well as a save with posting.
    [[nodiscard]] int saves() const { return books.sent("documents.saveDraft") + books.sent("documents.saveAndPost"); }
};

TEST_F(DocumentEditorLeavingTest, NoKeyDropsTheDraftOrClosesTheModule)
{
    DocumentEditorScreen *editor = openTyped();
    QLineEdit *description = editor->lines()[0]->descriptionInput();
    ASSERT_EQ(QApplication::focusWidget(), description);
    press(Qt::Key_Escape);
    // The focus leaves the text field before the other keys are pressed; Backspace there would
    // delete a letter of "Shop banner" and break the text check below.
    editor->setFocus();
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Backspace, Qt::NoModifier},
                                         std::pair{Qt::Key_Left, Qt::AltModifier}})
        press(key, modifiers);
    settle();
    EXPECT_EQ(section->currentPage(), editor);
    EXPECT_EQ(description->text(), "Shop banner");
    EXPECT_FALSE(question()) << "a key is no way out, so nothing is asked";

    // Popping the section directly brings its root up without a key or a button, so the same keys
    // can be tried where the section has nothing left to go back to.
    section->pop();
    settle();
    section->currentPage()->setFocus();
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Backspace, Qt::NoModifier},
                                         std::pair{Qt::Key_Left, Qt::AltModifier}})
        press(key, modifiers);
    settle();
    // The two pages are the "/desktop" one that openTyped() pushed and the module above it; a key
    // that closed the module would leave 1.
    EXPECT_EQ(navigator.depth(), 2) << "at the section's root the module stays";
}

// One way of leaving the editor. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct WayBack {
    const char *name;
    std::function<void(DocumentEditorScreen *)> take;
};

class DocumentEditorWayBack : public DocumentEditorLeavingTest, public testing::WithParamInterface<WayBack> {};

// Takes the same way out twice on one editor: Cancel must keep the page, the text and the draft
// unsent, and the second attempt must ask again before Save stores the draft and leaves.
TEST_P(DocumentEditorWayBack, AsksFirstAndACancelSendsNothing)
{
    books.answer("documents.saveDraft", R"("d9")");
    DocumentEditorScreen *editor = openTyped();
    GetParam().take(editor);
    ASSERT_TRUE(oz::test::waitUntil([this] { return question() != nullptr; }));
    // A missing button gives an empty text, so it shows up as a failed comparison and not as a
    // null dereference.
    const auto label = [this](const char *name) {
        const auto *button = question()->findChild<QAbstractButton *>(QString::fromLatin1(name));
        return button ? button->text() : QString();
    };
    EXPECT_EQ(label("confirmButton"), "Save");
    EXPECT_EQ(label("otherButton"), "Discard");
    EXPECT_EQ(label("cancelButton"), "Cancel");
    answer("cancelButton");
    EXPECT_EQ(section->currentPage(), editor);
    EXPECT_EQ(editor->lines()[0]->descriptionInput()->text(), "Shop banner");
    EXPECT_EQ(saves(), 0) << "Cancel sends nothing";

    GetParam().take(editor);
    ASSERT_TRUE(oz::test::waitUntil([this] { return question() != nullptr; }));
    answer("confirmButton");
    // Leaving waits for the save to be answered, so the depth is polled; 1 means only the
    // section's root is left.
    ASSERT_TRUE(oz::test::waitUntil([this] { return section->depth() == 1; }));
    EXPECT_EQ(books.sent("documents.saveDraft"), 1) << "Save keeps the draft, then leaves";
    const auto &requests = books.server.requests();
    // The body is checked as well as the count, to show that the typed text was in the request.
    const auto sent = std::find_if(requests.begin(), requests.end(), [](const auto &request) { return request.path.endsWith("/documents.saveDraft"); });
    ASSERT_NE(sent, requests.end());
    EXPECT_TRUE(sent->body.contains("Shop banner"));
}

TEST_P(DocumentEditorWayBack, DiscardLeavesWithoutSending)
{
    DocumentEditorScreen *editor = openTyped();
    GetParam().take(editor);
    ASSERT_TRUE(oz::test::waitUntil([this] { return question() != nullptr; }));
    answer("otherButton");
    // No wait is needed here, because answer() has already settled the queue.
    EXPECT_EQ(section->depth(), 1);
    EXPECT_EQ(saves(), 0);
}

// Each TEST_P above runs once for each way, with the last lambda turning the parameter into the
// test's suffix. The mouse case clicks the editor itself with the back button.
INSTANTIATE_TEST_SUITE_P(
    Ways, DocumentEditorWayBack,
    testing::Values(WayBack{"cancel_button", [](DocumentEditorScreen *editor) { editor->findChild<RoleButton *>("editorCancel")->click(); }},
                    WayBack{"mouse_back_button", [](DocumentEditorScreen *editor) { QTest::mouseClick(editor, Qt::BackButton); }}),
    [](const auto &info) { return std::string(info.param.name); });

// Uses open() and not openTyped(), so nothing has been typed and the editor is not dirty. The
// depth is read right after the click, so leaving must happen within it.
TEST_F(DocumentEditorLeavingTest, AnUntouchedEditorLeavesWithoutAsking)
{
    DocumentEditorScreen *editor = open({.kind = DocumentKind::invoice});
    EXPECT_FALSE(editor->isDirty());
    editor->findChild<RoleButton *>("editorCancel")->click();
    EXPECT_EQ(section->depth(), 1);
    EXPECT_FALSE(question());
}

} // namespace
} // namespace oz::accounting
