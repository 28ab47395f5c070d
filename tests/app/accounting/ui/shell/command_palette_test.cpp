/*
 * Drives the command palette through a running shell: it is opened from the search box or by
 * Ctrl+K, fed with typed text, arrow keys, Enter or a click, and judged by the section or page the
 * shell ends on. The palette offers the contacts that were there when it opened, so openPalette()
 * waits for them to load first. A choice closes the palette and may change the section only
 * afterwards, so the tests wait for closed() and then for the section. The last test takes
 * pictures in the light and the dark look.
 */
#include "accounting/src/ui/shell/command_palette.h"

#include "accounting/src/ui/kit/go_to_section.h"
#include "accounting/src/ui/screens/contacts/contact_detail_screen.h"
#include "accounting/src/ui/shell/global_bar.h"
#include "tests/app/accounting/ui/shell/shell_fixture.h"
#include "tests/app/accounting/ui/shell/shown_shell_parts.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QLineEdit>

namespace oz::accounting {
namespace {

using documents_test::contact;

class CommandPaletteTest : public shell_test::ShellFixture
{
protected:
    // Opens the palette from the shell's search box, once the contacts have loaded.
    CommandPalette *openPalette(AccountingShell *shell)
    {
        // The wait comes before the click because contacts arriving later are not added to an open
        // palette.
        EXPECT_TRUE(loaded(contactsProvider));
        QTest::mouseClick(shell->globalBar()->searchBox(), Qt::LeftButton);
        return shownPalette();
    }

    // Looks the palette up afresh on each call and gives null when none exists, so callers assert
    // on it before use.
    [[nodiscard]] CommandPalette *shownPalette() const { return navigator.findChild<CommandPalette *>(); }

    // Keys go straight to the search input, even the arrows and Enter, so these helpers do not
    // depend on which widget has the focus.
    void type(CommandPalette *palette, const QString &text) { QTest::keyClicks(palette->searchInput(), text); }
    void press(CommandPalette *palette, Qt::Key key) { QTest::keyClick(palette->searchInput(), key); }

    // Polls for up to 2 seconds until no palette is left. It is also true if none was ever opened,
    // so tests first assert that one was shown.
    [[nodiscard]] bool closed() const
    {
        return oz::test::waitUntil([this] { return shownPalette() == nullptr; }, 2000);
    }
};

TEST_F(CommandPaletteTest, EnterAtOnceGoesToTheFirstSection)
{
    AccountingShell *shell = open();
    // Starting in banking makes the arrival on the dashboard a real change, since the shell opens
    // on the dashboard.
    goToSection(container.ref(), AcSection::banking);
    CommandPalette *palette = openPalette(shell);
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->results()->rows().size(), 17u);
    EXPECT_TRUE(palette->results()->rows().front().headed);
    // Only the first row of a kind carries the heading, so the second row, of the same kind, has
    // none.
    EXPECT_FALSE(palette->results()->rows()[1].headed) << "one heading for the kind";
    press(palette, Qt::Key_Return);
    ASSERT_TRUE(closed());
    EXPECT_TRUE(oz::test::waitUntil([&] { return section() == AcSection::dashboard; }, 2000));
}

TEST_F(CommandPaletteTest, WithNoMatchesTheKeysDoNothingAndTheNoteStays)
{
    AccountingShell *shell = open();
    CommandPalette *palette = openPalette(shell);
    ASSERT_TRUE(palette);
    type(palette, QStringLiteral("zzqx"));
    EXPECT_TRUE(palette->showsNoMatches());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return})
        press(palette, key);
    // A close or a change of section could come on a later turn, so everything pending runs before
    // the checks that nothing happened.
    oz::test::runUntilIdle();
    EXPECT_EQ(shownPalette(), palette) << "still open";
    EXPECT_TRUE(palette->showsNoMatches());
    EXPECT_EQ(section(), AcSection::dashboard);
}

TEST_F(CommandPaletteTest, TheArrowsMoveWithinTheResultsAndTypingSelectsTheFirst)
{
    AccountingShell *shell = open();
    CommandPalette *palette = openPalette(shell);
    ASSERT_TRUE(palette);
    press(palette, Qt::Key_Up);
    EXPECT_EQ(palette->results()->selected(), 0) << "Up on the first row stays";
    // Twenty presses are more than the 17 rows need, so the selection must stop at index 16
    // instead of wrapping round.
    for (int n = 0; n < 20; ++n)
        press(palette, Qt::Key_Down);
    EXPECT_EQ(palette->results()->selected(), 16) << "never past the last";
    // Typing brings the selection back from 16 to 0. One Down then selects row 1, so Enter opens
    // Quotes, not Sales.
    type(palette, QStringLiteral("s"));
    EXPECT_EQ(palette->results()->selected(), 0);
    press(palette, Qt::Key_Down);
    press(palette, Qt::Key_Return);
    ASSERT_TRUE(closed());
    EXPECT_TRUE(oz::test::waitUntil([&] { return section() == AcSection::quotes; }, 2000)) << "Sales, then Quotes";
}

TEST_F(CommandPaletteTest, AContactAddedWhileThePaletteIsOpenIsNotOffered)
{
    AccountingShell *shell = open();
    CommandPalette *palette = openPalette(shell);
    ASSERT_TRUE(palette);
    serveContacts({contact(QStringLiteral("c1"), QStringLiteral("Gulf Print Co")), contact(QStringLiteral("c2"), QStringLiteral("Nomad Banners"))});
    ASSERT_TRUE(oz::test::waitUntil([&] { return books.connections() == 1; }, 5000));
    ASSERT_TRUE(books.emitChanged({QStringLiteral("contacts")}));
    // The provider must hold both contacts before the search, otherwise an empty result could just
    // mean that the reload had not finished. The value is checked for presence before its size is
    // read.
    ASSERT_TRUE(oz::test::waitUntil([&] { return container.read(contactsProvider).value() && container.read(contactsProvider).value()->size() == 2; }, 5000));
    type(palette, QStringLiteral("nomad"));
    EXPECT_TRUE(palette->showsNoMatches());
}

TEST_F(CommandPaletteTest, AClickOnAContactOpensItsPageOnTheContactsList)
{
    AccountingShell *shell = open();
    CommandPalette *palette = openPalette(shell);
    ASSERT_TRUE(palette);
    type(palette, QStringLiteral("gulf"));
    ASSERT_EQ(palette->results()->rows().size(), 1u);
    // Row rectangles are in the viewport's coordinates, so the click goes to the viewport and not
    // to the list around it.
    QTest::mouseClick(palette->results()->viewport(), Qt::LeftButton, {}, palette->results()->rowRect(0).center());
    ASSERT_TRUE(closed());
    // The section and its stack are awaited together, as the contact's page is pushed above the
    // list; a depth of 2 means that the list is still beneath it.
    ASSERT_TRUE(oz::test::waitUntil([&] { return section() == AcSection::contacts && shownSectionStack(shell)->depth() == 2; }, 2000));
    EXPECT_TRUE(qobject_cast<ContactDetailScreen *>(shownSectionStack(shell)->currentPage()));
}

TEST_F(CommandPaletteTest, ControlKOpensItAnywhereOnTheDesktopAndNotAtPhoneWidth)
{
    AccountingShell *shell = open();
    ASSERT_TRUE(oz::test::waitUntil([shell] { return !shownTextsOn(shell->statusBar()).isEmpty(); }, 5000));
    navigator.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&navigator));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(shownPalette());
    press(shownPalette(), Qt::Key_Escape);
    ASSERT_TRUE(closed());

    navigator.resize(700, 844);
    QCoreApplication::processEvents();
    // The focus widget can be null once the palette has closed and the layout has changed, and a
    // key cannot be sent to a null widget, so the navigator stands in.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &navigator, Qt::Key_K, Qt::ControlModifier);
    oz::test::runUntilIdle();
    EXPECT_EQ(shownPalette(), nullptr);
}

// Goes through both looks with a new shell for each. A picture is checked only for having been
// produced, not for what it shows.
TEST_F(CommandPaletteTest, PicturesOfResultsNoMatchesAndTheNewMenu)
{
    std::vector<Contact> contacts;
    // Each id is the name in lower case without spaces, so "Gulf Print Co" becomes "gulfprintco".
    for (const char *name : {"Gulf Print Co", "Gulf Coast Media", "Nomad Banners"})
        contacts.push_back(contact(QString::fromLatin1(name).toLower().remove(' '), QString::fromLatin1(name)));
    // Only Gulf Coast Media gets an email and a tax number, so the two contacts that match "gul"
    // differ in the details they hold.
    contacts[1].email = QStringLiteral("hello@gulfcoast.ae");
    contacts[1].taxNumber = QStringLiteral("100398812300003");
    serveContacts(contacts);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // The look is set before the shell is built and lasts until the end of this pass of the
        // loop.
        oz::test::PlatformLookScope scope(dark);
        AccountingShell *shell = open();
        ASSERT_TRUE(oz::test::waitUntil([shell] { return !shownTextsOn(shell->statusBar()).isEmpty(); }, 5000));
        CommandPalette *palette = openPalette(shell);
        ASSERT_TRUE(palette);
        type(palette, QStringLiteral("gul"));
        press(palette, Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/palette_results_" + look).isEmpty());
        // The keys add to what is already typed, so the search is now "gulzzz".
        type(palette, QStringLiteral("zzz"));
        QCoreApplication::processEvents();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/palette_no_matches_" + look).isEmpty());
        press(palette, Qt::Key_Escape);
        ASSERT_TRUE(closed());

        QWidget *newButton = shell->globalBar()->findChild<QWidget *>(QStringLiteral("acNewButton"));
        ASSERT_TRUE(newButton);
        QTest::mouseClick(newButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/new_menu_" + look).isEmpty());
        // A second click closes the menu, and the page is popped so that the next look starts
        // without the previous shell.
        QTest::mouseClick(newButton, Qt::LeftButton);
        navigator.pop();
        oz::test::runUntilIdle();
    }
}

} // namespace
} // namespace oz::accounting
