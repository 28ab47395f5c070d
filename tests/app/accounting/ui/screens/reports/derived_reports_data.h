/*
 * Builds products, accounts and project figures with predictable ids and a fixed creation date,
 * and turns report structs into the JSON bytes that a scripted server answers with. The replies
 * carry raw inputs and leave ratios, shares and a stock row's value to the client. Amounts travel
 * as whole minor units, while quantities and average costs are doubles. Nothing here checks that
 * the totals, accounts and months of one report agree, so a caller can send totals with no
 * accounts at all.
 */
#pragma once
// The replies of the reports whose figures the client derives: ageing rows, stock on hand with
// average costs, expenses against sales with their accounts and months, and project figures.
#include "accounting/src/data/dates.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/project.h"
#include "accounting/src/data/wire_serializer.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/financial_statements.h"
#include "accounting/src/domain/ledger_reports.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"

#include <toolkit/json/json.h>

#include <QByteArray>

#include <vector>

namespace oz::accounting::reports_test {

// The books' Money of the fixture's settings.
inline const Money kReportsMoney(QStringLiteral("AED"), 2);

inline QByteArray agedReply(const std::vector<AgedRow> &rows)
{
    // Starting from an explicit array makes an empty row list come out as [], a valid reply
    // without rows.
    tk::Json list = tk::Json::array();
    for (const AgedRow &row : rows) {
        tk::Json buckets = tk::Json::array();
        // Buckets have no names on the wire, so their order in AgedRow is what gives each amount
        // its band.
        for (const qint64 amount : row.buckets)
            buckets.push_back(amount);
        list.push_back(tk::Json{{"contactId", row.contactId.toStdString()}, {"contactName", row.contactName.toStdString()}, {"buckets", buckets}});
    }
    return QByteArray::fromStdString(list.dump());
}

// The id follows from the SKU, so two products with one SKU would share an id. The average cost is
// in minor units and may have a fraction: 1250.4 is shown as 12.50.
inline Product stockProduct(const QString &sku, const QString &name, const QString &unit, double averageCost)
{
    Product product;
    product.id = QStringLiteral("prod-") + sku;
    product.sku = sku;
    product.name = name;
    product.unit = unit;
    product.kind = ProductKind::stock;
    product.averageCost = averageCost;
    product.isActive = true;
    // With a valid date, Qt takes a null QTime as midnight, so the timestamp is valid.
    product.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    return product;
}

inline QByteArray stockReply(const std::vector<StockValuationRow> &rows)
{
    tk::Json list = tk::Json::array();
    for (const StockValuationRow &row : rows)
        list.push_back(tk::Json{{"product", row.product.toJson(wireSerializer())}, {"onHand", row.onHand}});
    return QByteArray::fromStdString(list.dump());
}

inline Account expenseAccount(const QString &code, const QString &name, AccountSubtype subtype)
{
    Account account = kit_test::account(code, name, subtype);
    // Replaces the id set by the kit helper with one that follows from the code, as in acc-5000.
    account.id = QStringLiteral("acc-") + code;
    account.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    return account;
}

// Cost of sales and expenses are separate sums: total spending is the two added together, not
// expenses alone.
inline QByteArray expenseReply(const ExpensePerSales &report)
{
    tk::Json accounts = tk::Json::array();
    for (const auto &[account, amount] : report.accounts)
        accounts.push_back(tk::Json{{"account", account.toJson(wireSerializer())}, {"amount", amount}});
    tk::Json months = tk::Json::array();
    // The month's span is flattened into start and end day keys beside its amounts.
    for (const MonthSales &month : report.months)
        months.push_back(tk::Json{{"start", dayKey(month.span.start())},
                                  {"end", dayKey(month.span.end())},
                                  {"revenue", month.revenue},
                                  {"costOfSales", month.costOfSales},
                                  {"expenses", month.expenses}});
    return QByteArray::fromStdString(tk::Json{{"revenue", report.revenue},
                                              {"costOfSales", report.costOfSales},
                                              {"expenses", report.expenses},
                                              {"accounts", accounts},
                                              {"months", months}}
                                         .dump());
}

inline ProjectFinancials projectFigures(const QString &code, const QString &name, qint64 revenue, qint64 costOfSales, qint64 expenses)
{
    ProjectFinancials figures;
    figures.project.id = QStringLiteral("proj-") + code;
    figures.project.code = code;
    figures.project.name = name;
    figures.project.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    figures.revenue = revenue;
    figures.costOfSales = costOfSales;
    figures.expenses = expenses;
    return figures;
}

inline QByteArray projectsReply(const KeyedValues<ProjectFinancials> &projects)
{
    tk::Json map = tk::Json::object();
    // The key is the one the caller passes, not the project's own id, so the two have to be
    // written alike. A repeated key would keep the last figures.
    for (const auto &[id, figures] : projects)
        map[id.toStdString()] = tk::Json{{"project", figures.project.toJson(wireSerializer())},
                                         {"revenue", figures.revenue},
                                         {"costOfSales", figures.costOfSales},
                                         {"expenses", figures.expenses}};
    return QByteArray::fromStdString(map.dump());
}

} // namespace oz::accounting::reports_test
