#pragma once
// What the accounting dashboard shows, worked out from the books' live values in one pure
// call: the header's subtitle, the five key figures with their notes, tones and the section
// each opens, and the list of what needs attention (returns to file, overdue invoices, bills
// due within a week, items to reorder, unposted drafts). A value still loading is handed as
// none and counts as empty, so its figure shows the loading look and its rows are simply missing.
//
//   const DashboardFigures figures = dashboardFigures({.settings = settings, .sales = &sales, ..., .today = today()});
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/data/wire_args.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/domain/financial_statements.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/tax_intents.h"
#include "accounting/src/providers/ac_section.h"
#include "accounting/src/ui/kit/ac_badge.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// The providers' values as the page holds them. The lists are the providers' own, read in
// place; null for one that has no value yet.
struct DashboardInputs {
    std::optional<BookSettings> settings;
    Money money{QStringLiteral("AED"), 2};
    // Account id to balance; and the active bank and cash accounts, none until the chart loaded.
    const QHash<QString, qint64> *balances = nullptr;
    std::optional<std::vector<Account>> cashAccounts;
    const std::vector<TradeDocument> *sales = nullptr;
    const std::vector<TradeDocument> *purchases = nullptr;
    std::optional<ProfitAndLoss> profitAndLoss;
    const std::vector<TaxPeriod> *taxPeriods = nullptr;
    const std::vector<Product> *products = nullptr;
    const DoubleMap *onHand = nullptr;
    const QHash<QString, Contact> *contacts = nullptr;
    QDate today;
};

struct DashboardFigure {
    QString label;
    QString value; // empty while loading
    std::optional<QString> note;
    AcTone tone = AcTone::neutral;
    AcSection opens = AcSection::dashboard;
    bool loading = false;

    friend bool operator==(const DashboardFigure &, const DashboardFigure &) = default;
};

enum class DashboardItemKind { taxReturn, invoice, bill, reorder, drafts };

// One row of the action list. A tap opens the document when there is one, else the section.
struct DashboardActionItem {
    DashboardItemKind kind = DashboardItemKind::taxReturn;
    QString type;
    QString reference;
    QString party;
    std::optional<QDate> due;
    std::optional<qint64> amount;
    AcBadgeLook status;
    std::optional<QString> documentId;
    AcSection opens = AcSection::dashboard;

    friend bool operator==(const DashboardActionItem &, const DashboardActionItem &) = default;
};

struct DashboardFigures {
    QString subtitle;
    // The span the profit and loss is asked for: the books' current year, the calendar year
    // while the settings load.
    DateSpan fiscalYear{QDate(), QDate()};
    std::vector<DashboardFigure> kpis;
    std::vector<DashboardActionItem> items;

    friend bool operator==(const DashboardFigures &, const DashboardFigures &) = default;
};

// The year the dashboard reports on.
[[nodiscard]] DateSpan dashboardFiscalYear(const std::optional<BookSettings> &settings, QDate today);

[[nodiscard]] DashboardFigures dashboardFigures(const DashboardInputs &inputs);

// "42.5%", or "–" without revenue.
[[nodiscard]] QString marginText(qint64 part, qint64 revenue);

// When an audit event happened, as the activity log writes it: "09:05" on `today`, else the day
// and month ("07 Mar"), by the local clock.
[[nodiscard]] QString activityTime(const QDateTime &at, QDate today);

} // namespace oz::accounting
