/*
 * Drives a whole accounting shell inside a navigator against books served on loopback, then checks
 * the bar texts and the status bar's painting on their own. The fixture prepares a settings
 * answer, open() pushes a page holding the shell and waits for text on the status bar, and the
 * tests then act through the provider container or through clicks and keys. Outcomes are read back
 * from the section provider, the shown section stack and the texts visible on the bars. A page
 * handed to goToSection arrives on a later turn of the event loop, so tests wait for the stack's
 * depth before looking at it.
 */
#include "accounting/src/ui/shell/accounting_shell.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/ui/kit/ac_phone_stack.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/go_to_section.h"
#include "accounting/src/ui/shell/bar_texts.h"
#include "accounting/src/ui/shell/global_bar.h"
#include "accounting/src/ui/shell/nav_pane.h"
#include "accounting/src/ui/shell/status_bar.h"
#include "accounting/src/ui/screens/dashboard/dashboard_screen.h"
#include "accounting/src/ui/screens/documents/document_editor_screen.h"
#include "accounting/src/ui/screens/documents/documents_screen.h"
#include "components/screen_placeholder.h"
#include "tests/app/accounting/ui/books_peer.h"
#include "tests/app/accounting/ui/link_placeholders.h"
#include "tests/app/accounting/ui/shell/shown_shell_parts.h"
#include "tests/support/wait_for.h"

#include <toolkit/layout/painted_text_probe.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using test::BooksPeer;
using test::settingsResult;

// Settings not named here keep their defaults, and the tests lean on them: the bars are expected
// to show AED, quarterly returns and day-first dates, so this lock date reads 31/03/2025.
BookSettings booksOfAcme()
{
    BookSettings settings;
    settings.setupComplete = true;
    settings.companyName = QStringLiteral("Acme Signs");
    settings.lockDate = QDate(2025, 3, 31);
    return settings;
}

// The title of a section's page: a screen still to be built shows its placeholder.
QString placeholderTitleOf(const QWidget *page)
{
    // The documents screen has a title of its own, so it is tried first. A page of neither kind,
    // or a null one, gives an empty string, which fails a title comparison instead of crashing.
    if (const auto *documents = qobject_cast<const DocumentsScreen *>(page))
        return documents->title();
    const auto *placeholder = qobject_cast<const ScreenPlaceholder *>(page);
    return placeholder ? placeholder->title() : QString();
}

// The shell on an accounting page of the application's page stack, over books on loopback.
class AccountingShellTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(books.started()) << books.error().toStdString();
        // The answer is in place before any shell exists, so the first load of the settings
        // already finds it.
        books.answer(QStringLiteral("settings.load"), settingsResult(booksOfAcme()));
    }

    // Pushes a new page with a shell filling it and returns once the status bar has text. The
    // layout makes the shell a child of the page, so the returned pointer is good only while that
    // page lives.
    AccountingShell *open(ShellOpeners openers = {})
    {
        auto *page = new QWidget;
        setAcScope(page, container.ref());
        auto *shell = new AccountingShell(container.ref(), std::move(openers));
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(shell);
        navigator.push(page, QStringLiteral("/accounting"));
        // This width gives the desktop layout; tests of the phone layout shrink the navigator to
        // 700 afterwards.
        navigator.resize(1280, 720);
        navigator.show();
        // Text on the status bar is the sign that the settings have arrived. The check is not
        // fatal: after 5 seconds without text the test is marked failed, but the shell is still
        // returned.
        EXPECT_TRUE(oz::test::waitUntil([shell] { return !shownTextsOn(shell->statusBar()).isEmpty(); }, 5000));
        return shell;
    }

    // The title of the section's root page, which must be on top.
    [[nodiscard]] static QString rootTitle(const AccountingShell &shell)
    {
        // No stack, or a stack with a page above its root, gives an empty string, so comparing the
        // result with a title checks the depth as well.
        const tk::Navigator *stack = shownSectionStack(&shell);
        return stack && stack->depth() == 1 ? placeholderTitleOf(stack->currentPage()) : QString();
    }

    [[nodiscard]] AcSection section() { return container.read(sectionProvider); }

    // The order of these members matters. The container's overrides call books.session() while it
    // is built, and the navigator takes the key. Destruction runs the other way, so the navigator
    // goes before the container whose ref the shell was given, and the books go last.
    BooksPeer books;
    tk::ProviderContainer container{{sessionProvider.overrideWithValue(books.session()), acLinksProvider.overrideWithValue(placeholderLinks())}};
    tk::NavigatorKey key;
    // Named routes build nothing here, because the tests push finished widgets themselves.
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
};

TEST_F(AccountingShellTest, ASectionOpensOnItsRootAndAPageGoesOnTopOfIt)
{
    AccountingShell *shell = open();
    EXPECT_EQ(section(), AcSection::dashboard);
    EXPECT_TRUE(qobject_cast<const DashboardScreen *>(shownSectionStack(shell)->currentPage())) << "the dashboard is the first root";

    goToSection(container.ref(), AcSection::purchases);
    EXPECT_EQ(rootTitle(*shell), "Purchases");
    auto *invoice = new QLabel(QStringLiteral("invoice"));
    goToSection(container.ref(), AcSection::sales, invoice);
    EXPECT_EQ(section(), AcSection::sales);
    // rootTitle() needs a depth of 1, so this also shows that the invoice has not been pushed yet;
    // it lands on a later turn, which the wait below allows for.
    EXPECT_EQ(rootTitle(*shell), "Sales") << "the purchases stack went with its section";
    ASSERT_TRUE(oz::test::waitUntil([&] { return shownSectionStack(shell)->depth() == 2; }, 2000));
    EXPECT_EQ(shownSectionStack(shell)->currentPage(), invoice);

    shownSectionStack(shell)->pop();
    EXPECT_EQ(placeholderTitleOf(shownSectionStack(shell)->currentPage()), "Sales");
}

TEST_F(AccountingShellTest, APageForASectionLeftBeforeItsTurnIsDropped)
{
    AccountingShell *shell = open();
    // QPointer turns null when the label is destroyed, which is how the test can see the dropped
    // page being deleted.
    QPointer<QLabel> invoice = new QLabel(QStringLiteral("invoice"));
    goToSection(container.ref(), AcSection::sales, invoice);
    // No event runs between the two calls, so the invoice's turn comes only after its section has
    // been left.
    goToSection(container.ref(), AcSection::quotes);
    oz::test::runUntilIdle();
    // deleteLater() merely posts an event, so pending deletions are delivered by hand before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownSectionStack(shell)->depth(), 1);
    EXPECT_TRUE(invoice.isNull());
}

// Nothing waits between setting the scan and the checks, so the change of section, the opening of
// the editor and the clearing of the scan must all happen within the call to set().
TEST_F(AccountingShellTest, AScanHandedOverInBankingOpensTheBillOnPurchases)
{
    AccountingShell *shell = open();
    goToSection(container.ref(), AcSection::banking);
    BillScan scan;
    scan.issueDate = QDate(2025, 6, 1);
    container.notifier(pendingScanProvider).set(scan);
    EXPECT_EQ(section(), AcSection::purchases);
    ASSERT_EQ(shownSectionStack(shell)->depth(), 2);
    EXPECT_TRUE(qobject_cast<DocumentEditorScreen *>(shownSectionStack(shell)->currentPage())) << "the scanned bill's editor";
    EXPECT_EQ(container.read(pendingScanProvider), std::nullopt) << "cleared once the bill is open";
    shownSectionStack(shell)->pop();
    EXPECT_EQ(rootTitle(*shell), "Purchases");
}

// The scan is set before the shell is built, so no later change announces it: the shell has to
// look at the provider's present value as well as listen. It acts after a turn of the event loop,
// hence the wait.
TEST_F(AccountingShellTest, AScanWaitingWhenTheShellOpensIsOpenedOnItsFirstTurn)
{
    BillScan scan;
    scan.issueDate = QDate(2025, 6, 1);
    container.notifier(pendingScanProvider).set(scan);
    AccountingShell *shell = open();
    ASSERT_TRUE(oz::test::waitUntil([&] { return !container.read(pendingScanProvider).has_value(); }, 2000));
    EXPECT_TRUE(qobject_cast<DocumentEditorScreen *>(shownSectionStack(shell)->currentPage())) << "the scanned bill's editor";
}

TEST_F(AccountingShellTest, AtPhoneWidthAScanOpensOnThePhoneStackAbovePurchases)
{
    AccountingShell *shell = open();
    navigator.resize(700, 720);
    // The resize must be processed before the layout is asked about, and before the scan is set,
    // so that the scan meets the phone layout.
    QCoreApplication::processEvents();
    ASSERT_TRUE(shell->isPhoneLayout());
    BillScan scan;
    scan.issueDate = QDate(2025, 6, 1);
    container.notifier(pendingScanProvider).set(scan);
    EXPECT_EQ(container.read(pendingScanProvider), std::nullopt);
    EXPECT_EQ(section(), AcSection::purchases);
    tk::Navigator *phone = acPhoneStackKey().navigator();
    ASSERT_TRUE(phone);
    ASSERT_EQ(phone->depth(), 3) << "the hub, purchases and the bill";
    // On the phone stack the editor is looked for inside the page, whereas in a desktop section
    // the page itself is the editor.
    EXPECT_TRUE(phone->currentPage()->findChild<DocumentEditorScreen *>()) << "the scanned bill's editor";
}

TEST_F(AccountingShellTest, TheBarsSayWhatTheSettingsHold)
{
    AccountingShell *shell = open();
    // The financial year depends on today's date, so its expected text is worked out from the same
    // settings instead of being written down.
    EXPECT_EQ(shownTextsOn(shell->statusBar()),
              (QStringList{"Local books", "Base currency AED", "Financial year " + formatSpan(booksOfAcme().currentFiscalYear()),
                           "VAT · United Arab Emirates · quarterly returns", "Locked to 31/03/2025"}));
    GlobalBar *bar = shell->globalBar();
    EXPECT_EQ(shownTextsOn(bar->findChild<QWidget *>(QStringLiteral("acFiscalYearChip"))),
              QStringList{fiscalYearLabel(booksOfAcme().currentFiscalYear())});
    EXPECT_EQ(shownTextsOn(bar->findChild<QWidget *>(QStringLiteral("acLockChip"))), QStringList{"Locked 31/03/2025"});
    EXPECT_EQ(shownTextsOn(bar->findChild<QWidget *>(QStringLiteral("acAvatar"))), QStringList{"DR"});
}

TEST_F(AccountingShellTest, ANewDayFormatRedrawsADateAlreadyShown)
{
    AccountingShell *shell = open();
    ASSERT_TRUE(shownTextsOn(shell->statusBar()).contains("Locked to 31/03/2025"));
    // The change notice below goes out over a connection, so one must be open before it is sent.
    ASSERT_TRUE(oz::test::waitUntil([&] { return books.connections() == 1; }, 5000));

    BookSettings iso = booksOfAcme();
    iso.dateFormat = DayFormat::iso;
    // The new answer replaces the old one before the notice, so the reload it sets off reads the
    // ISO format.
    books.answer(QStringLiteral("settings.load"), settingsResult(iso));
    ASSERT_TRUE(books.emitChanged({QStringLiteral("settings")}));
    EXPECT_TRUE(oz::test::waitUntil([&] { return shownTextsOn(shell->statusBar()).contains("Locked to 2025-03-31"); }, 5000));
    // The current day format lives outside the fixture and outlasts the test, so it is put back
    // for later tests that expect 31/03/2025 and the like.
    setCurrentDayFormat(DayFormat::dmy);
}

TEST_F(AccountingShellTest, ControlKAndTheSearchBoxOpenThePaletteOnADesktopOnly)
{
    int palettes = 0;
    AccountingShell *shell = open({.commandPalette = [&](QWidget *) { ++palettes; }});
    navigator.activateWindow();
    // QApplication::focusWidget() is null unless one of the application's windows is active, and
    // the key is sent to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&navigator));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(palettes, 1);
    QTest::mouseClick(shell->globalBar()->searchBox(), Qt::LeftButton);
    EXPECT_EQ(palettes, 2);

    navigator.resize(700, 720);
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(palettes, 2) << "no shortcut at phone width";
}

TEST_F(AccountingShellTest, BackToWorkspaceClosesTheModulesPage)
{
    // A page beneath the module gives the navigator something to return to: the depth is 2 with
    // the shell open, and only this route remains afterwards.
    navigator.push(new QWidget, QStringLiteral("/desktop"));
    AccountingShell *shell = open();
    ASSERT_EQ(navigator.depth(), 2);
    QTest::mouseClick(shell->navPane()->findChild<QWidget *>(QStringLiteral("acBackToWorkspace")), Qt::LeftButton);
    EXPECT_EQ(navigator.routeNames(), QStringList{"/desktop"});
}

struct FiscalYearCase {
    const char *name;
    QDate today;
    int startMonth;
    const char *expected;
};

// For 1 February 2025 with an April start, the year began in April 2024 and ends in March 2025,
// giving "FY 2024/25". A January start ends in the year it began, so no second year is shown. A
// year ending in 2100 shows its last two digits, "00".
TEST(BarTexts, TheFiscalYearChipNamesTheEndYearOnlyWhenItDiffers)
{
    const FiscalYearCase cases[] = {
        {"july_start", QDate(2025, 9, 1), 7, "FY 2025/26"},
        {"january_start", QDate(2025, 9, 1), 1, "FY 2025"},
        {"april_start_before_april", QDate(2025, 2, 1), 4, "FY 2024/25"},
        {"century_end_year", QDate(2099, 8, 1), 7, "FY 2099/00"},
    };
    for (const FiscalYearCase &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fiscalYearLabel(fiscalYearOf(row.today, row.startMonth)), row.expected);
    }
}

TEST(BarTexts, InitialsAreTheFirstGraphemesOfTheFirstTwoWords)
{
    EXPECT_EQ(userInitials("Dana Reyes"), "DR");
    EXPECT_EQ(userInitials("cher"), "C");
    EXPECT_EQ(userInitials("  ada   lovelace byron "), "AL");
    EXPECT_EQ(userInitials(""), "?");
    EXPECT_EQ(userInitials("   "), "?");
    // QString stores UTF-16, in which this emoji takes two units, so taking just the first unit
    // would split it.
    EXPECT_EQ(userInitials(QString::fromUtf8("\xF0\x9F\x98\x80 Smile")), QString::fromUtf8("\xF0\x9F\x98\x80S"))
        << "an emoji is one glyph, not half of one";
    // The literal is in two pieces because D is a hexadecimal digit and would otherwise be read as
    // part of the escape before it.
    EXPECT_EQ(userInitials(QString::fromUtf8("\xC3\xA9lise Dubois")), QString::fromUtf8("\xC3\x89" "D"));
}

TEST(BarTexts, TheStatusBarTellsALockDateOrOpenPeriods)
{
    BookSettings settings;
    settings.filingFrequency = FilingFrequency::monthly;
    EXPECT_EQ(statusBarTexts(settings).lock, "All periods open");
    EXPECT_FALSE(statusBarTexts(settings).locked);
    EXPECT_EQ(statusBarTexts(settings).tax, "VAT · United Arab Emirates · monthly returns");
    settings.lockDate = QDate(2024, 12, 31);
    EXPECT_EQ(statusBarTexts(settings).lock, "Locked to 31/12/2024");
    EXPECT_TRUE(statusBarTexts(settings).locked);
}

// Paints the bar at three widths and compares the room each text was given. The lock text is
// painted last and must stay whole at the right; the other items run from left to right without
// overlapping and end more than 12 pixels before it.
TEST(StatusBarPaint, ANarrowBarCutsItsItemsShortOfTheLockAtTheRight)
{
    BookSettings settings;
    for (const int width : {1050, 670, 420}) {
        StatusBar bar;
        bar.resize(width, 26);
        bar.render(settings);
        std::vector<tk::PaintedTextProbe::Drawn> drawn;
        // The listener is set for the probe as a whole and refers to a local vector, so it is
        // removed right after the painting, before that vector goes away.
        tk::PaintedTextProbe::listen([&drawn](const tk::PaintedTextProbe::Drawn &text) { drawn.push_back(text); });
        // grab() paints the widget at once into a pixmap, so the bar need not be shown.
        static_cast<void>(bar.grab());
        tk::PaintedTextProbe::listen({});
        ASSERT_FALSE(drawn.empty()) << width;
        const tk::PaintedTextProbe::Drawn &lock = drawn.back();
        EXPECT_EQ(lock.shown, "All periods open") << width;
        EXPECT_LE(lock.room.right(), width) << width;
        EXPECT_EQ(drawn.front().whole, "Local books") << width;
        // The last entry is the lock itself, so the loop stops one short of it.
        for (std::size_t index = 0; index + 1 < drawn.size(); ++index) {
            EXPECT_LT(drawn[index].room.right(), lock.room.left() - 12) << width << " " << drawn[index].whole.toStdString();
            if (index > 0) {
                EXPECT_GT(drawn[index].room.left(), drawn[index - 1].room.right()) << width;
            }
        }
    }
    // Wide enough, every item stands whole.
    StatusBar bar;
    bar.resize(1050, 26);
    bar.render(settings);
    QStringList shown;
    tk::PaintedTextProbe::listen([&shown](const tk::PaintedTextProbe::Drawn &text) { shown << text.shown; });
    static_cast<void>(bar.grab());
    tk::PaintedTextProbe::listen({});
    const StatusBarTexts texts = statusBarTexts(settings);
    EXPECT_EQ(shown, (QStringList{texts.books, texts.currency, texts.financialYear, texts.tax, texts.lock}));
}

} // namespace
} // namespace oz::accounting
