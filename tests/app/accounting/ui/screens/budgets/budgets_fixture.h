#pragma once
// The budgets page over books on loopback on 14 December 2025, with financial years that start
// in April: an income and two expense accounts (one inactive) and an asset account, two
// budgets, the comparison with actual results and the monthly amounts, as the books send them.
// The page is shown as the root of its section.
#include "accounting/src/data/schema/budget.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/screens/budgets/budgets_screen.h"
#include "tests/app/accounting/ui/screens/documents/settle_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/json/json.h>

namespace oz::accounting::budgets_test {

inline Account budgetAccount(const QString &code, const QString &name, AccountType type, AccountSubtype subtype, bool active = true)
{
    Account made = kit_test::account(code, name, subtype);
    made.type = type;
    made.isActive = active;
    made.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    return made;
}

inline const Account kBudgetSales = budgetAccount("4000", "Sales", AccountType::income, AccountSubtype::revenue);
inline const Account kBudgetRent = budgetAccount("6100", "Rent", AccountType::expense, AccountSubtype::operatingExpense);
inline const Account kBudgetOld = budgetAccount("6900", "Old costs", AccountType::expense, AccountSubtype::operatingExpense, false);
inline const Account kBudgetBank = budgetAccount("1100", "Bank", AccountType::asset, AccountSubtype::bank);

inline Budget budgetRow(const QString &id, const QString &name, int fiscalYear)
{
    Budget made;
    made.id = id;
    made.name = name;
    made.fiscalYear = fiscalYear;
    made.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    return made;
}

struct BudgetLine {
    Account account;
    qint64 budget;
    qint64 actual;
};

inline QByteArray versusActualReply(const std::vector<BudgetLine> &lines)
{
    tk::Json list = tk::Json::array();
    for (const BudgetLine &line : lines)
        list.push_back(tk::Json{{"account", line.account.toJson(wireSerializer())}, {"budget", line.budget}, {"actual", line.actual}});
    return QByteArray::fromStdString(list.dump());
}

class BudgetsFixture : public documents_test::SettleFixture
{
protected:
    void SetUp() override
    {
        SettleFixture::SetUp();
        settings.setupComplete = true;
        settings.fiscalYearStartMonth = 4;
        books.answer(QStringLiteral("settings.load"), test::settingsResult(settings));
        books.answer(QStringLiteral("chart.accounts"), documents_test::rowsJson(std::vector{kBudgetBank, kBudgetSales, kBudgetRent, kBudgetOld}));
        serveBudgets({budgetRow("b1", "Operating plan", 2025), budgetRow("b2", "Stretch plan", 2025)});
        books.answer(QStringLiteral("budgets.versusActual"),
                     versusActualReply({{kBudgetSales, 1000000, 800000}, {kBudgetRent, 300000, 250000}}));
        books.answer(QStringLiteral("budgets.amounts"), R"({"acc-6100":[25000,25000,25000,25000,25000,25000,25000,25000,25000,25000,25000,25000]})");
        books.answer(QStringLiteral("budgets.create"), R"("b9")");
        for (const char *operation : {"budgets.rename", "budgets.delete", "budgets.setAmounts", "budgets.fillFromActuals"})
            books.answer(QString::fromLatin1(operation), "null");
    }

    void serveBudgets(const std::vector<Budget> &budgets)
    {
        books.answer(QStringLiteral("budgets.list"), documents_test::rowsJson(budgets));
    }

    // Shows the page as its section's root and waits until it shows its budgets.
    BudgetsScreen *openBudgets(int width = 1280)
    {
        auto *screen = new BudgetsScreen(container.ref());
        page = screen;
        show(screen, width);
        EXPECT_TRUE(oz::test::waitUntil([this, screen] {
            const auto &loaded = container.ref().read(settingsProvider);
            // The page renders on the next turn after a change: its menu is there once it has.
            return screen->manageMenu() && screen->kpis() && loaded.value() && loaded.value()->fiscalYearStartMonth == 4;
        }, 5000));
        return screen;
    }

    // Chooses the item of that label in a menu button.
    static void chooseIn(const AcMenuButton *menu, const QString &label)
    {
        if (!menu) {
            ADD_FAILURE() << "no menu for " << label.toStdString();
            return;
        }
        for (const AcMenuItem &item : menu->items())
            if (item.label == label) {
                item.onChosen();
                return;
            }
        ADD_FAILURE() << "no item " << label.toStdString();
    }

    [[nodiscard]] bool waitForClosed() const
    {
        return oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000);
    }

    tk::FakeClock clock{QDateTime(QDate(2025, 12, 14), QTime(9, 0))};
    BookSettings settings;
};

} // namespace oz::accounting::budgets_test
