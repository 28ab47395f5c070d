/*
 * Exercises the phone form of the accounting shell: a hub at the bottom of a navigation stack,
 * with section pages and the pages they open above it. Depth is the main measure here: the hub
 * alone is 1, a section's root makes 2, and a page opened on that root makes 3. Most tests start
 * with openPhone(), which returns once the settings have reached the hub, then tap, type or call
 * goToSection() and compare the stack's route names and depth with the current section. The shell
 * itself is a page on the outer navigator, so leaving the module shows there and not on the phone
 * stack.
 */
#include "accounting/src/ui/shell/ac_phone_shell.h"

#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_phone_stack.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_section_scope.h"
#include "accounting/src/ui/kit/go_to_section.h"
#include "accounting/src/ui/screens/documents/document_editor_screen.h"
#include "accounting/src/ui/screens/quotes/quotes_screen.h"
#include "accounting/src/ui/shell/bar_texts.h"
#include "accounting/src/ui/shell/command_palette.h"
#include "accounting/src/ui/shell/create_sheet.h"
#include "accounting/src/ui/shell/phone_hub.h"
#include "accounting/src/ui/shell/phone_section_group.h"
#include "components/haptics.h"
#include "tests/app/accounting/ui/shell/shell_fixture.h"
#include "tests/app/accounting/ui/shell/shown_shell_parts.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QKeyEvent>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace oz::accounting {
namespace {

// The company's name as the hub shows it: empty while it shows none.
QString shownCompany(const PhoneHub *hub)
{
    // isVisibleTo() asks whether the label would show if the hub did, so the answer does not
    // depend on the hub being on screen at that moment.
    const auto *company = hub->findChild<AcClampedLabel *>(QStringLiteral("acPhoneCompany"));
    return company && company->isVisibleTo(hub) ? company->text() : QString();
}

class PhoneShellTest : public shell_test::ShellFixture
{
protected:
    // The shell at phone width with its hub showing the loaded settings.
    AcPhoneShell *openPhone(AccountingShell **shell = nullptr)
    {
        // The hub has no chips until the settings have loaded, so waiting for them waits for the
        // load as well. The check is an EXPECT because a fatal assertion cannot be used in a
        // function that returns a value.
        AccountingShell *opened = open(390);
        if (shell)
            *shell = opened;
        EXPECT_TRUE(oz::test::waitUntil([opened] { return shownPhoneShell(opened) && !shownPhoneShell(opened)->hub()->chips().empty(); }, 5000));
        return shownPhoneShell(opened);
    }

    // The section label a page carries, or an empty string for a page outside any section.
    [[nodiscard]] static QString labelOf(const QWidget *page) { return acSectionScopeOf(page).value_or(QString()); }
};

TEST_F(PhoneShellTest, SevenHundredWideShowsTheHubAndOneMoreTheDesktopFrame)
{
    // The limit is inclusive: 700 is still a phone and 701 is a desktop. The same shell is resized
    // while open, so it has to switch over in place.
    AccountingShell *shell = open(700);
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shownPhoneShell(shell) != nullptr && shownPhoneShell(shell)->isVisible(); }, 2000));
    EXPECT_TRUE(phoneShellActive());
    EXPECT_EQ(shownSectionStack(shell), nullptr);
    navigator.resize(701, 720);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownPhoneShell(shell), nullptr);
    EXPECT_FALSE(phoneShellActive()) << "section changes go to the desktop stacks again";
    ASSERT_TRUE(shownSectionStack(shell));
    EXPECT_TRUE(shownSectionStack(shell)->isVisible());
}

TEST_F(PhoneShellTest, GoingToASectionFromTwoPagesDeepStartsAgainFromTheHub)
{
    AcPhoneShell *phone = openPhone();
    tk::Navigator *stack = phone->stack();
    // This makes hub, Sales root and invoice, a depth of 3; the payment pushed on top makes 4.
    goToSection(container.ref(), AcSection::sales, new QLabel(QStringLiteral("invoice")));
    (void)pushAcPage(stack->currentPage(), new QLabel(QStringLiteral("payment")));
    ASSERT_EQ(stack->depth(), 4);
    EXPECT_EQ(labelOf(stack->currentPage()), "Sales") << "a page a section opens carries its label";

    auto *page = new QLabel(QStringLiteral("quote"));
    goToSection(container.ref(), AcSection::quotes, page);
    EXPECT_EQ(section(), AcSection::quotes);
    // Depth falls from 4 to 3 because both Sales pages and the Sales root are dropped, and what
    // remains is hub, Quotes root and the quote.
    ASSERT_EQ(stack->depth(), 3);
    EXPECT_EQ(stack->routeNames().front(), "acPhoneHub");
    EXPECT_EQ(stack->routeNames()[1], acPhoneSectionRoute(AcSection::quotes));
    // The page is wrapped when it is pushed, so the stack's current page is its ancestor, not the
    // label itself.
    EXPECT_TRUE(stack->currentPage()->isAncestorOf(page));
    EXPECT_EQ(labelOf(page), "Quotes");
    stack->pop();
    EXPECT_TRUE(stack->currentPage()->findChild<QuotesScreen *>()) << "Back leads to the section's root";
}

TEST_F(PhoneShellTest, BeforeTheSettingsLoadOnlyTheTitleShows)
{
    // The hold must be in place before the shell opens, or the answer could arrive first.
    // openPhone() cannot be used here, since it waits for the very chips that must be missing.
    books.hold(QStringLiteral("settings.load"));
    AccountingShell *shell = open(390);
    ASSERT_TRUE(shownPhoneShell(shell));
    const PhoneHub *hub = shownPhoneShell(shell)->hub();
    oz::test::runUntilIdle();
    EXPECT_TRUE(hub->chips().empty());
    EXPECT_TRUE(shownCompany(hub).isEmpty());
    EXPECT_EQ(hub->findChild<QLabel *>(QStringLiteral("acPhoneTitle"))->text(), "Finance");
}

TEST_F(PhoneShellTest, TheHubSaysTheCompanyCurrencyFiscalYearAndLock)
{
    AcPhoneShell *phone = openPhone();
    const std::vector<QString> chips = phone->hub()->chips();
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_EQ(shownCompany(phone->hub()), "Acme Signs");
    EXPECT_EQ(chips[0], "AED");
    // The year is matched by pattern because it moves with the calendar. The pattern demands two
    // years, as in "FY 2024/25", which a fiscal year starting in January would not give.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^FY \\d{4}/\\d{2}$")).match(chips[1]).hasMatch()) << chips[1].toStdString();
    EXPECT_EQ(chips[2], "Locked 31/03/2025");
}

TEST(PhoneHubTexts, TheFiscalYearChipAndTheGroupColours)
{
    // With a fiscal year starting in April, 1 February 2025 belongs to the year begun in April
    // 2024, hence "2024/25". Starting in January it fits in one calendar year, so a single year is
    // shown.
    EXPECT_EQ(fiscalYearLabel(fiscalYearOf(QDate(2025, 2, 1), 4)), "FY 2024/25");
    EXPECT_EQ(fiscalYearLabel(fiscalYearOf(QDate(2025, 2, 1), 1)), "FY 2025");
    EXPECT_EQ(phoneGroupColor(QStringLiteral("Cash management")), QColor(0x0E, 0x8A, 0x8A));
    EXPECT_EQ(phoneGroupColor(QStringLiteral("Reports & compliance")), QColor(0xB4, 0x43, 0x6C));
    EXPECT_EQ(phoneGroupColor(QStringLiteral("Sales & purchasing")), AcColors::green());
    EXPECT_EQ(phoneGroupColor(QStringLiteral("Administration")), AcColors::slate500());
    // A name outside the known groups falls back to the same grey as Administration.
    EXPECT_EQ(phoneGroupColor(QStringLiteral("Somewhere else")), AcColors::slate500());
    std::vector<QString> names;
    for (const PhoneSectionGroupValue &group : phoneSectionGroups())
        names.push_back(group.name);
    EXPECT_EQ(names, (std::vector<QString>{"Home", "Sales & purchasing", "Cash management", "Inventory & projects", "General ledger",
                                           "Reports & compliance", "Administration"}));
}

TEST_F(PhoneShellTest, ATappedSectionOpensOnTheHubWithAClick)
{
    AcPhoneShell *phone = openPhone();
    // Cleared after the shell has opened, so that the record holds just the feedback of the tap.
    Haptics::clearRecord();
    QWidget *quotes = nullptr;
    for (QWidget *row : phone->hub()->findChildren<QWidget *>(QStringLiteral("acPhoneSectionRow")))
        if (row->accessibleName() == "Quotes")
            quotes = row;
    ASSERT_NE(quotes, nullptr);
    QTest::mouseClick(quotes, Qt::LeftButton);
    EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>{HapticKind::selectionClick});
    EXPECT_EQ(section(), AcSection::quotes);
    // The tap opens the section's root on top of the hub and nothing further.
    EXPECT_EQ(phone->stack()->depth(), 2);
}

TEST_F(PhoneShellTest, TheSearchButtonOpensThePaletteAndItsChoiceGoesOnThePhoneStack)
{
    AcPhoneShell *phone = openPhone();
    QTest::mouseClick(phone->hub()->findChild<QWidget *>(QStringLiteral("acPhoneSearch")), Qt::LeftButton);
    // The palette is searched from the outer navigator, although the choice made in it ends up on
    // the phone's own stack.
    auto *palette = navigator.findChild<CommandPalette *>();
    ASSERT_TRUE(palette);
    QTest::keyClicks(palette->searchInput(), QStringLiteral("journal"));
    QTest::keyClick(palette->searchInput(), Qt::Key_Return);
    // Choosing a section gives two routes, the hub and the section's root, with no page above
    // them.
    ASSERT_TRUE(oz::test::waitUntil([&] { return section() == AcSection::journals; }, 2000));
    EXPECT_EQ(phone->stack()->routeNames(), (QStringList{"acPhoneHub", acPhoneSectionRoute(AcSection::journals)}));
}

TEST_F(PhoneShellTest, ACreateEntryOpensFromTheHubOnceTheSheetHasClosed)
{
    AcPhoneShell *phone = openPhone();
    QTest::mouseClick(phone->hub()->findChild<QWidget *>(QStringLiteral("acPhoneNew")), Qt::LeftButton);
    auto *sheet = phone->stack()->findChild<CreateSheet *>();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->entryRows().size(), 14u);
    QWidget *bill = sheet->entryRows()[4];
    // The row is taken by position, so its name is checked first; a reordered sheet then fails
    // here and not further on.
    ASSERT_EQ(bill->accessibleName(), "Supplier bill");
    QTest::mouseClick(bill, Qt::LeftButton);
    // The editor opens only after the sheet has gone, so the depth is polled. Three levels means
    // hub, Purchases root and editor, with no sheet left between them.
    ASSERT_TRUE(oz::test::waitUntil([&] { return phone->stack()->depth() == 3; }, 2000));
    EXPECT_EQ(phone->stack()->routeNames().mid(0, 2), (QStringList{"acPhoneHub", acPhoneSectionRoute(AcSection::purchases)}));
    EXPECT_TRUE(phone->stack()->currentPage()->findChild<DocumentEditorScreen *>());
    EXPECT_EQ(phone->stack()->findChild<CreateSheet *>(), nullptr);
}

TEST_F(PhoneShellTest, ASheetClosedWithoutAChoiceOpensNothing)
{
    AcPhoneShell *phone = openPhone();
    for (const bool dragged : {false, true}) {
        SCOPED_TRACE(dragged ? "dragged down" : "Escape");
        QTest::mouseClick(phone->hub()->findChild<QWidget *>(QStringLiteral("acPhoneNew")), Qt::LeftButton);
        auto *sheet = phone->stack()->findChild<CreateSheet *>();
        ASSERT_TRUE(sheet);
        if (dragged) {
            // The drag runs from 8 to 80, which is 72 pixels down the middle of the sheet, and the
            // release ends it.
            QTest::mousePress(sheet, Qt::LeftButton, {}, QPoint(sheet->width() / 2, 8));
            QTest::mouseRelease(sheet, Qt::LeftButton, {}, QPoint(sheet->width() / 2, 80));
        } else {
            QTest::keyClick(sheet, Qt::Key_Escape);
        }
        ASSERT_TRUE(oz::test::waitUntil([&] { return phone->stack()->findChild<CreateSheet *>() == nullptr; }, 2000));
        // Idling once more gives a late opening the chance to happen, so that the depth of 1 means
        // nothing is still on its way. The next pass also needs the hub on top again.
        oz::test::runUntilIdle();
        EXPECT_EQ(phone->stack()->depth(), 1);
        EXPECT_EQ(section(), AcSection::dashboard);
    }
}

TEST_F(PhoneShellTest, NoKeyLeavesAPageOrTheModuleAndTheBackButtonStopsAtTheHub)
{
    // A page beneath the module makes leaving it visible: the outer depth is 2 while the module is
    // open and 1 after it.
    navigator.push(new QWidget, QStringLiteral("/desktop"));
    AcPhoneShell *phone = openPhone();
    goToSection(container.ref(), AcSection::sales, new QLabel(QStringLiteral("invoice")));
    ASSERT_EQ(phone->stack()->depth(), 3);
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Backspace, Qt::NoModifier},
                                         std::pair{Qt::Key_Left, Qt::AltModifier}}) {
        // Keys go to whatever has the focus, as real typing would, or to the current page when
        // nothing has it.
        QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : phone->stack()->currentPage();
        QTest::keyClick(focused, key, modifiers);
    }
    EXPECT_EQ(phone->stack()->depth(), 3) << "keys leave no page";
    // Two clicks are enough to get from depth 3 to the hub. The other two must do nothing, neither
    // on the phone stack nor on the outer navigator.
    for (int n = 0; n < 4; ++n)
        QTest::mouseClick(phone->stack()->currentPage(), Qt::BackButton);
    EXPECT_EQ(phone->stack()->depth(), 1);
    EXPECT_EQ(navigator.depth(), 2) << "the module stays";
    QTest::mouseClick(phone->hub()->findChild<QWidget *>(QStringLiteral("acPhoneWorkspace")), Qt::LeftButton);
    EXPECT_EQ(navigator.routeNames(), QStringList{"/desktop"}) << "only Workspace leaves";
}

TEST_F(PhoneShellTest, PicturesOfTheHubAndTheCreateSheet)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // The look is set before the shell is built, so each pass opens a new shell in its own
        // look.
        oz::test::PlatformLookScope scope(dark);
        AcPhoneShell *phone = openPhone();
        ASSERT_TRUE(phone);
        QCoreApplication::processEvents();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/phone_hub_" + look).isEmpty());
        QTest::mouseClick(phone->hub()->findChild<QWidget *>(QStringLiteral("acPhoneNew")), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/phone_create_sheet_" + look).isEmpty());
        // The first pop closes the sheet and the second removes the shell. Without them the dark
        // pass would open its shell on top of the light one.
        phone->stack()->pop();
        navigator.pop();
        oz::test::runUntilIdle();
    }
}

} // namespace
} // namespace oz::accounting
