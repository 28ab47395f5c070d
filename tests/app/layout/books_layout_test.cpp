// The books, opened by their route over books on loopback that hold a shop's worth of long names
// and amounts: each section as the navigation pane opens it, at the program's 1280 x 720 and at
// 900, 600 and 390 points wide, light and dark, read by the layout check like every other route.
#include "tests/app/layout/books_shop.h"
#include "tests/app/layout/shop_check.h"
#include "tests/app/layout/shop_window.h"

#include "accounting/src/providers/ac_section.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/ui/shell/accounting_module.h"
#include "accounting/src/ui/shell/accounting_shell.h"
#include "core/args/accounting_module_args.h"
#include "core/args/route_names.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace oz::test {
namespace {

using accounting::AcSection;

struct BooksSection {
    const char *name;
    AcSection section;
};

void PrintTo(const BooksSection &section, std::ostream *out)
{
    *out << section.name;
}

class EveryBooksSection : public testing::TestWithParam<BooksSection>
{
};

// Every request the books were asked has its answer: no page is left on its spinner.
// Every page has its answer from the books: no spinner of a load shows.
bool booksSettled(const accounting::AccountingModule &module)
{
    return waitUntil([&module] {
        const QList<QWidget *> spinners = module.findChildren<QWidget *>(QStringLiteral("acAsyncSpinner"));
        return std::none_of(spinners.begin(), spinners.end(), [](const QWidget *spinner) { return spinner->isVisible(); });
    }, 5000);
}

TEST_P(EveryBooksSection, FitsItsWindow)
{
    const BooksSection &param = GetParam();
    BooksShop books;
    ASSERT_TRUE(books.peer.started()) << books.peer.error().toStdString();
    ShopWindow window;
    window.open(kAdminRole, routes::kAccounting, AccountingModuleArgs{.session = books.peer.session()});
    auto *module = window.app->findChild<accounting::AccountingModule *>();
    ASSERT_TRUE(module);
    ASSERT_TRUE(waitUntil([module] { return module->findChild<accounting::AccountingShell *>() != nullptr; }, 5000));
    module->container().ref().notifier(accounting::sectionProvider).set(param.section);
    std::set<LayoutFinding> found;
    for (const int width : {1280, 900, 600, 390}) {
        for (const bool dark : {false, true}) {
            window.show(width, dark);
            EXPECT_TRUE(booksSettled(*module)) << width;
            window.show(width, dark);
            inspectAndSnapshot(window, QStringLiteral("books_%1_%2_%3").arg(QString::fromLatin1(param.name)).arg(width)
                                           .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")),
                               found);
        }
    }
    for (const QString &operation : books.unanswered())
        ADD_FAILURE() << "unanswered: " << operation.toStdString();
    expectOnlyKnownFindings(routes::kAccounting + QLatin1Char('#') + QString::fromLatin1(param.name), found);
}

const std::vector<BooksSection> kSections = {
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

INSTANTIATE_TEST_SUITE_P(LayoutCheck, EveryBooksSection, testing::ValuesIn(kSections),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test
