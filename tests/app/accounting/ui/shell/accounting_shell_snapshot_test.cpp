/*
 * Takes pictures of the accounting window in the light and the dark look: the shell with a sales
 * page, a confirmation over it, an error toast, and the page at phone width. The sales page is a
 * mock made of the kit's own parts with fixed texts. The first test goes through the real module,
 * with settings from BooksPeer, and uses one window for three pictures in a row, so the dialog has
 * to be closed before the toast is shown. The second needs no module and puts the page on a bare
 * navigator.
 */
#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_card.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_section_scope.h"
#include "accounting/src/ui/kit/ac_split.h"
#include "accounting/src/ui/kit/go_to_section.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/shell/accounting_module.h"
#include "accounting/src/ui/shell/accounting_shell.h"
#include "tests/app/accounting/ui/books_peer.h"
#include "tests/app/accounting/ui/shell/shown_shell_parts.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using test::BooksPeer;
using test::settingsResult;


// Fails like an operation that the books refuse. The co_return is not reached, yet it makes this a
// coroutine: the exception is kept in the task and comes out where that is awaited, not at the
// call. The message is taken by value, so the coroutine has its own copy.
QCoro::Task<> refusedWith(QString message)
{
    throw AccountingException(std::move(message));
    co_return;
}

// A sales page as the sales screens will build it: inset, a header, figures and two panels.
class DemoPage final : public QWidget
{
public:
    DemoPage()
    {
        // The parts go into an inner widget so that acScrollOnPhone can wrap them. The outer
        // layout has no margins, as the inset belongs to the wrapped part.
        auto *content = new QWidget;
        auto *page = new QVBoxLayout(this);
        page->setContentsMargins(0, 0, 0, 0);
        page->addWidget(acScrollOnPhone(content));
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(24, 16, 24, 20);
        column->setSpacing(16);
        // The buttons do nothing when pressed; they are there to picture three roles side by side,
        // next to a badge and a crumb.
        column->addWidget(new AcPageHeader({.title = "INV-0042",
                                            .subtitle = "Acme Signs LLC · issued 12/06/2025",
                                            .actions = {acButton("Print", ButtonRole::secondary, [] {}),
                                                        acButton("Void", ButtonRole::destructive, [] {}),
                                                        acButton("Record payment", ButtonRole::primary, [] {})},
                                            .badge = AcBadgeLook{"Overdue", AcTone::negative},
                                            .crumbs = {"Invoices"}}));
        // The figures agree with each other: 12,450 less 2,000 paid leaves 10,450. The total has
        // no note and no tone, so a bare item is drawn beside full ones.
        auto *strip = new AcKpiStrip;
        strip->setItems({{.label = "Total", .value = "AED 12,450.00"},
                         {.label = "Paid", .value = "AED 2,000.00", .note = "1 payment", .tone = AcTone::positive},
                         {.label = "Outstanding", .value = "AED 10,450.00", .note = "due 3 days ago", .tone = AcTone::negative}});
        column->addWidget(strip);
        auto *facts = new QWidget;
        auto *factColumn = new QVBoxLayout(facts);
        factColumn->setContentsMargins(0, 0, 0, 0);
        factColumn->addWidget(AcKeyValue::text("Customer", "Acme Signs LLC"));
        factColumn->addWidget(AcKeyValue::text("Reference", "PO-2291"));
        factColumn->addWidget(AcKeyValue::text("Terms", "30 days"));
        auto *lines = new AcPanel({.title = "Lines", .subtitle = "3 lines · tax exclusive",
                                   .actions = {acButton("Add line", ButtonRole::secondary, [] {})},
                                   .child = new AcCard(acEmptyState(AcIcon::receipt, "Lines load with the editor"))});
        auto *side = new AcPanel({.title = "Details", .child = facts});
        column->addWidget(new AcSplit(lines, side));
        // Takes up the spare height, so the parts above stay together at the top.
        column->addStretch();
    }

protected:
    // A plain QWidget subclass gets no fill of its own here, so the page paints one. The colour is
    // asked for at each paint and not stored, so none is kept from an earlier look.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), AcColors::slate50()); }
};

class AccountingShellSnapshotTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(books.started()) << books.error().toStdString();
        // Setup is complete, so the module goes on to the shell and not to the setup page. The
        // values are fixed, which keeps the pictures alike from run to run.
        BookSettings settings;
        settings.setupComplete = true;
        settings.companyName = QStringLiteral("Acme Signs");
        settings.fiscalYearStartMonth = 7;
        settings.lockDate = QDate(2025, 3, 31);
        books.answer(QStringLiteral("settings.load"), settingsResult(settings));
    }

    BooksPeer books;
};

TEST_F(AccountingShellSnapshotTest, TheShellADialogAndAToastInBothLooks)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // Declared before the window, so the look is in force while the widgets are made and, as
        // locals go in reverse order, until they are gone.
        oz::test::PlatformLookScope scope(dark);
        tk::NavigatorKey key;
        tk::Navigator window(key, [](const QString &, const std::any &) -> QWidget * { return nullptr; });
        window.resize(1280, 720);
        auto *module = new AccountingModule(books.session());
        window.push(module, QStringLiteral("/accounting"));
        window.show();
        // The shell comes once the settings have arrived, so it is awaited before it is looked up.
        ASSERT_TRUE(oz::test::waitUntil([module] { return module->findChild<AccountingShell *>() != nullptr; }, 5000));
        auto *shell = module->findChild<AccountingShell *>();
        goToSection(module->container().ref(), AcSection::sales, new DemoPage);
        // The section's first page and the one just put on it make a depth of two.
        ASSERT_TRUE(oz::test::waitUntil([shell] { return shownSectionStack(shell)->depth() == 2; }, 2000));
        ASSERT_TRUE(oz::test::waitForAnimationsToEnd(window));
        EXPECT_FALSE(oz::test::snapshot(&window, "accounting/shell_" + look).isEmpty());

        // The answer is kept and not awaited yet: nobody has closed the dialog, so waiting at this
        // point would not end.
        tk::Future<bool> answer = confirmAc(shownSectionStack(shell)->currentPage(),
                                            {.title = "Void invoice INV-0042?",
                                             .message = "The invoice stays in the books as void and its journal entry is reversed.",
                                             .confirmLabel = "Void invoice", .destructive = true});
        // Gives the dialog a turn of the event loop to be laid out before the picture.
        QCoreApplication::processEvents();
        EXPECT_FALSE(oz::test::snapshot(&window, "accounting/confirm_" + look).isEmpty());
        // The dialog is closed from the window's navigator, without pressing either button. That
        // completes the answer, which is awaited so that nothing of the dialog is left for the
        // toast picture.
        window.pop();
        oz::test::waitForFuture(answer);

        // The refusal is caught by runGuarded, which reports it over the page it was given, so the
        // task can be awaited without the exception reaching the test.
        oz::test::waitForTask(runGuarded(shownSectionStack(shell)->currentPage(), refusedWith("The books are locked up to 31/03/2025.")));
        QCoreApplication::processEvents();
        EXPECT_FALSE(oz::test::snapshot(&window, "accounting/error_toast_" + look).isEmpty());
    }
}

TEST_F(AccountingShellSnapshotTest, AHeaderAtPhoneWidth)
{
    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope scope(dark);
        tk::NavigatorKey key;
        tk::Navigator stack(key, [](const QString &, const std::any &) -> QWidget * { return nullptr; });
        // No shell is built here, so the bare navigator is given its section name by hand, before
        // the pages are pushed.
        setAcSectionScope(&stack, QStringLiteral("Sales"));
        stack.resize(390, 844);
        stack.push(new DemoPage, QStringLiteral("root"));
        // A second page on the first, so the header is pictured as that of a page opened from
        // another.
        stack.push(new DemoPage, QStringLiteral("invoice"));
        stack.show();
        // Lets the pending resize and layout events run, so the picture has the narrow width
        // worked in.
        QCoreApplication::processEvents();
        EXPECT_FALSE(oz::test::snapshot(&stack, dark ? "accounting/header_390_dark" : "accounting/header_390_light").isEmpty());
    }
}

} // namespace
} // namespace oz::accounting
