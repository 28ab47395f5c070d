// The books, opened by their route over books on loopback that hold a shop's worth of long names
// and amounts: each section as the navigation pane opens it, at the program's 1280 x 720 and at
// 900, 600 and 390 points wide, light and dark, read by the layout check like every other route.
#include "tests/app/accounting/ui/shell/shown_shell_parts.h"
#include "tests/app/layout/books_shop.h"
#include "tests/app/layout/shop_check.h"
#include "tests/app/layout/shop_window.h"

#include "accounting/src/providers/ac_section.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/shell/accounting_module.h"
#include "accounting/src/ui/shell/accounting_shell.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_screen.h"
#include "accounting/src/ui/screens/journals_screen/manual_journal_screen.h"
#include "accounting/src/ui/screens/quotes/quote_view_screen.h"
#include "core/args/accounting_module_args.h"
#include "core/args/route_names.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace oz::test {
namespace {

using accounting::AcSection;

// A section as the navigation pane opens it, or a page a section opens, pushed on the section's
// stack as its links push it.
struct BooksScreen {
    const char *name;
    AcSection section;
    // Left empty, the section itself is checked. Otherwise it builds the page to push, once the
    // module exists and can give its Ref.
    std::function<QWidget *(tk::Ref)> page = {};
};

// GoogleTest finds this by the argument's type when it prints a parameter; without it a failure
// would show the struct's raw bytes.
void PrintTo(const BooksScreen &screen, std::ostream *out)
{
    *out << screen.name;
}

// Holds no state. It only ties the parameter type to the test, so that the sections and the pages
// below can both run through the same body.
class EveryBooksScreen : public testing::TestWithParam<BooksScreen>
{
};

// Every page has its answer from the books: no spinner of a load shows.
bool booksSettled(const accounting::AccountingModule &module)
{
    // Hidden spinners do not count, and a page without any is settled at once. The wait gives up
    // at its limit and answers false, which the caller reports as a failure.
    return waitUntil([&module] {
        const QList<QWidget *> spinners = module.findChildren<QWidget *>(QStringLiteral("acAsyncSpinner"));
        return std::none_of(spinners.begin(), spinners.end(), [](const QWidget *spinner) { return spinner->isVisible(); });
    }, 5000);
}

// The failures shown in red banners: a page read over a failed load is read without its data.
QStringList shownFailures(const accounting::AccountingModule &module)
{
    QStringList failures;
    for (const accounting::AcBanner *banner : module.findChildren<accounting::AcBanner *>())
        if (banner->isVisible() && banner->tone() == accounting::AcTone::negative)
            failures << banner->message();
    return failures;
}

// Opens the books on one section, pushes a page on it if the parameter has one, then goes through
// four widths in light and dark. The findings of all eight looks gather in one set that is judged
// at the end, so a finding at one size does not keep the others from being looked at.
TEST_P(EveryBooksScreen, FitsItsWindow)
{
    const BooksScreen &param = GetParam();
    // Declared before the window, so it is destroyed after it and the books are still there while
    // the window closes.
    BooksShop books;
    ASSERT_TRUE(books.peer.started()) << books.peer.error().toStdString();
    ShopWindow window;
    window.open(kAdminRole, routes::kAccounting, AccountingModuleArgs{.session = books.peer.session()});
    auto *module = window.app->findChild<accounting::AccountingModule *>();
    ASSERT_TRUE(module);
    // The shell may come later than the module, and the code below looks it up without a null
    // check of its own, so the test waits for it here.
    ASSERT_TRUE(waitUntil([module] { return module->findChild<accounting::AccountingShell *>() != nullptr; }, 5000));
    // Sets the state that says which section is open, so no click on the navigation pane is
    // needed, which may look different at each width.
    module->container().ref().notifier(accounting::sectionProvider).set(param.section);
    if (param.page) {
        // The section has to be on show before a page can go on top of it; the assertion below
        // makes sure of both the stack and its current page before they are used.
        window.show(1280, false);
        auto *shell = module->findChild<accounting::AccountingShell *>();
        ASSERT_TRUE(accounting::shownSectionStack(shell) && accounting::shownSectionStack(shell)->currentPage());
        // The outcome of the push is dropped on purpose: the test never closes the page.
        static_cast<void>(accounting::pushAcPage(accounting::shownSectionStack(shell)->currentPage(), param.page(module->container().ref())));
    }
    const QString name = QString::fromLatin1(param.name);
    std::set<LayoutFinding> found;
    for (const int width : {1280, 900, 600, 390}) {
        for (const bool dark : {false, true}) {
            window.show(width, dark);
            EXPECT_TRUE(booksSettled(*module)) << width;
            // Shown a second time because the answers may have changed the content since the
            // first, and the inspection should see the filled page laid out at this width.
            window.show(width, dark);
            // A page whose load failed could fit its window merely by being empty. Comparing lists
            // rather than counts puts the banner's message into the failure.
            EXPECT_EQ(shownFailures(*module), QStringList()) << width;
            // The width and theme are part of the name, as in books_sales_390_dark, so the eight
            // snapshots of a screen do not overwrite one another.
            inspectAndSnapshot(window, QStringLiteral("books_%1_%2_%3").arg(name).arg(width)
                                           .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")),
                               found);
        }
    }
    // A request the books had no answer for leaves a page without some of its data, so each one
    // fails the test by name.
    for (const QString &operation : books.unanswered())
        ADD_FAILURE() << "unanswered: " << operation.toStdString();
    // Known findings are looked up by route and screen name, so renaming a screen in the tables
    // below also changes the key they are found under.
    expectOnlyKnownFindings(routes::kAccounting + QLatin1Char('#') + name, found);
}

// The names become test names and snapshot names: they must be unique within a table and use only
// letters, digits and underscores, as GoogleTest requires.
const std::vector<BooksScreen> kSections = {
    {"dashboard", AcSection::dashboard}, {"sales", AcSection::sales},
    {"quotes", AcSection::quotes},       {"purchases", AcSection::purchases},
    {"purchase_orders", AcSection::purchaseOrders}, {"contacts", AcSection::contacts},
    {"banking", AcSection::banking},     {"products", AcSection::products},
    {"inventory", AcSection::inventory}, {"pricing", AcSection::pricing},
    {"projects", AcSection::projects},   {"accounts", AcSection::accounts},
    {"journals", AcSection::journals},   {"budgets", AcSection::budgets},
    {"tax", AcSection::tax},             {"reports", AcSection::reports},
    {"settings", AcSection::settings},
};

INSTANTIATE_TEST_SUITE_P(LayoutCheck, EveryBooksScreen, testing::ValuesIn(kSections),
                         [](const auto &info) { return std::string(info.param.name); });

// An entry a fraction out of balance, in amounts of millions.
accounting::ManualJournalScreenParams unbalancedEntry()
{
    // The debit is 1,245,000,000 minor units and the credit 987,654,321, which leaves 257,345,679
    // between them, so the screen has a large difference to show next to large totals.
    accounting::JournalLine debit;
    debit.accountId = QStringLiteral("a-bank");
    debit.debitMinor = 1'245'000'000;
    // A long text on one line and none on the other, so both kinds of row are laid out.
    debit.description = QStringLiteral("Accrual of fleet wrap installation subcontractor costs for December");
    accounting::JournalLine credit;
    credit.accountId = QStringLiteral("a-sales");
    credit.creditMinor = 987'654'321;
    return {.memo = QStringLiteral("Year-end accruals for the Northern Logistics fleet wraps"), .lines = std::vector{debit, credit}};
}

// Each function makes a new page when its test runs, not when the table is built, because a widget
// needs the running application and the module's Ref.
const std::vector<BooksScreen> kPages = {
    {"quote_view", AcSection::quotes, [](tk::Ref ref) { return new accounting::QuoteViewScreen(std::move(ref), QStringLiteral("q1")); }},
    {"manual_journal", AcSection::journals,
     [](tk::Ref ref) { return new accounting::ManualJournalScreen(std::move(ref), unbalancedEntry()); }},
    {"general_ledger_report", AcSection::journals,
     [](tk::Ref ref) {
         return new accounting::JournalReportScreen(std::move(ref), accounting::JournalReportSpec::initial(
                                                                        accounting::JournalReportKind::generalLedger, kBooksYear));
     }},
    {"journal_detail_report", AcSection::journals,
     [](tk::Ref ref) {
         // Differs from the report above only in its kind; both cover the same year of the books.
         return new accounting::JournalReportScreen(std::move(ref), accounting::JournalReportSpec::initial(
                                                                        accounting::JournalReportKind::detail, kBooksYear));
     }},
};

// The same test is instantiated a second time, so it needs a prefix of its own to keep the two
// sets of names apart.
INSTANTIATE_TEST_SUITE_P(LayoutCheckPages, EveryBooksScreen, testing::ValuesIn(kPages),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test
