/*
 * Scripts the reply to each request the dashboard makes, builds the screen on request and lets a
 * test read back what it shows. A test sets the document lists and flags or replaces a reply
 * first, then calls open(), which creates the screen and can wait for its contents. The documents
 * route reads the fixture's members at the time of each request, so a change made after open()
 * reaches the screen with the next reload. Section changes are read from the container, and opened
 * or newly started documents are collected in lists.
 */
#pragma once
// The dashboard over books on loopback on a fixed day, 10 May 2026, inside a page marked as the
// module, whose links record what the page opens: the books of Acme Signs in AED under the UAE
// regime, one bank account, the documents of each side as the test serves them, a year's
// results, six months of income and expenses, a forecast of twelve weeks and the audit trail.
#include "accounting/src/data/schema/audit_event.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/screens/dashboard/dashboard_screen.h"
#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"
#include "tests/app/accounting/ui/link_placeholders.h"
#include "tests/app/accounting/ui/screens/reports/reports_data.h"
#include "tests/app/accounting/ui/screens/tax/tax_screen_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/completer.h>
#include <toolkit/async/fake_clock.h>

namespace oz::accounting::dashboard_test {

using documents_test::rowsJson;

inline const QDate kToday(2026, 5, 10);

// A negative dueInDays gives a document that is already late; -3 is due on 7 May.
inline TradeDocument dueDocument(const QString &id, DocumentKind kind, qint64 total, int dueInDays)
{
    TradeDocument made = documents_test::document(id, kind, DocumentStatus::awaitingPayment, total);
    made.dueDate = QDateTime(kToday.addDays(dueInDays), QTime());
    return made;
}

// Without a user the entry belongs to the system, and the activity log shows it under that name.
inline AuditEvent auditEvent(qint64 id, const QDateTime &at, const QString &summary, std::optional<QString> user)
{
    AuditEvent made;
    made.id = id;
    made.at = at;
    made.userName = std::move(user);
    made.action = QStringLiteral("post");
    made.entityType = QStringLiteral("trade_document");
    made.summary = summary;
    return made;
}

inline QByteArray dashboardTrendMonths()
{
    tk::Json months = tk::Json::array();
    // December 2025 to May 2026, ending with the month of kToday. Income climbs from 4200000 to
    // 5950000, while expenses repeat 2900000, 3300000 and 3700000.
    for (int month = 0; month < 6; ++month)
        months.push_back(tk::Json{{"month", dayKey(QDate(2025, 12, 1).addMonths(month))},
                                  {"income", 4200000 + month * 350000},
                                  {"expenses", 2900000 + (month % 3) * 400000}});
    return QByteArray::fromStdString(months.dump());
}

inline QByteArray dashboardForecastWeeks()
{
    tk::Json weeks = tk::Json::array();
    // The first week starts on Monday 4 May and so contains kToday. Outflow steps through 650000,
    // 850000, 1050000 and 1250000 and starts over, passing the steady inflow in the last two of
    // every four weeks. Closing falls to 12050000 in the fourth week and is back up at 13100000 in
    // the fifth.
    for (int week = 0; week < 12; ++week)
        weeks.push_back(tk::Json{{"weekStart", dayKey(QDate(2026, 5, 4).addDays(7 * week))},
                                 {"inflow", 900000},
                                 {"outflow", 650000 + (week % 4) * 200000},
                                 {"closing", 12500000 + week * 150000 - (week % 4) * 300000}});
    return QByteArray::fromStdString(weeks.dump());
}

class DashboardFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without
        // its server.
        ASSERT_TRUE(books.started()) << books.error().toStdString();
        books.answer(QStringLiteral("settings.load"), test::settingsResult(true));
        books.answer(QStringLiteral("directory.contacts"), rowsJson(std::vector{documents_test::contact("c1", "Gulf Print Co")}));
        books.answer(QStringLiteral("chart.accounts"),
                     R"([{"id":"a-bank","code":"1020","name":"Main bank","type":"asset","subtype":"bank","isActive":true,"createdAt":20240101}])");
        // Debit less credit is the balance of the bank account: 12500000, shown as AED 125.0K.
        books.answer(QStringLiteral("reports.movements"), R"({"a-bank":{"debit":12500000,"credit":0}})");
        books.answer(QStringLiteral("reports.profitAndLoss"), reports_test::profitAndLossReply());
        books.answer(QStringLiteral("reports.monthlyIncomeExpense"), dashboardTrendMonths());
        books.answer(QStringLiteral("reports.cashForecast"), dashboardForecastWeeks());
        // Empty replies still count as loaded, so unless a test replaces them there are no stock,
        // tax or activity rows and nothing stays pending.
        books.answer(QStringLiteral("inventory.products"), "[]");
        books.answer(QStringLiteral("inventory.onHandByProduct"), "{}");
        books.answer(QStringLiteral("tax.periods"), "[]");
        books.answer(QStringLiteral("audit.list"), "[]");
        // Both sides ask one operation; the side is in the body.
        books.server.route("POST", QStringLiteral("/accounting/rpc/documents.list"), [this](const oz::test::RecordedRequest &request) {
            // A request that leaves out the flag is taken as one for purchases.
            const bool sales = tk::Json::parse(request.body.toStdString()).value("sales", false);
            // A silent reply leaves the request unanswered, which keeps that side loading while
            // the other one goes on.
            if (sales ? holdSales : holdPurchases)
                return oz::test::ScriptedReply::silent();
            if (refuseDocuments)
                return oz::test::ScriptedReply::json(400, R"({"message":"The books are busy."})");
            return oz::test::ScriptedReply::json(200, "{\"result\":" + rowsJson(sales ? salesDocuments : purchaseDocuments) + "}");
        });
    }

    void TearDown() override
    {
        // The widgets use the container, a member that outlives this call, so they have to go
        // first. Deleting a null module, when open() was never called, does nothing.
        delete module;
        oz::test::runUntilIdle();
    }

    // Shows the dashboard in a window `width` wide; `settled`: until every figure has its value.
    DashboardScreen *open(int width = 1280, bool settled = true)
    {
        // TearDown deletes the module, and the screen goes with it as its child through the
        // layout.
        module = new documents_test::SectionCanvas;
        setAcScope(module, container.ref());
        auto *column = new QVBoxLayout(module);
        column->setContentsMargins(0, 0, 0, 0);
        screen = new DashboardScreen(container.ref());
        column->addWidget(screen);
        module->resize(width, width > 700 ? 720 : 844);
        module->show();
        if (settled) {
            // A dozen reports answer one by one on the books' connections: on a loaded machine
            // that takes longer than one answer's usual limit.
            EXPECT_TRUE(oz::test::waitUntil([this] {
                // A figure without a value reads "label=|note|tone", so "=|" marks one still
                // loading. A test in which a figure or chart will never load has to pass settled
                // as false, or this wait runs to its limit and fails.
                const QStringList texts = kpiTexts();
                return texts.size() == 5 && std::none_of(texts.begin(), texts.end(), [](const QString &text) { return text.contains("=|"); }) &&
                       screen->trend()->shown() == AcAsync::Shown::content && screen->forecast()->shown() == AcAsync::Shown::content;
            }, 15000)) << kpiTexts().join('\n').toStdString();
        }
        return screen;
    }

    // Each figure as "label=value|note|tone".
    [[nodiscard]] QStringList kpiTexts() const
    {
        // Indexed by the numeric value of AcTone, so the names must stand in the order of that
        // enum.
        static const QStringList tones{"neutral", "info", "positive", "warning", "negative"};
        QStringList texts;
        for (const AcKpiStrip::Cell *cell : screen->figures()->cells()) {
            const AcKpi &kpi = cell->kpi();
            texts << kpi.label + QLatin1Char('=') + kpi.value + QLatin1Char('|') + kpi.note.value_or(QString()) + QLatin1Char('|') +
                         tones.at(int(kpi.tone));
        }
        return texts;
    }

    // Returns null when no cell has the label; the tests use the result without checking, so the
    // label must match to the letter.
    [[nodiscard]] AcKpiStrip::Cell *kpiCell(const QString &label) const
    {
        for (AcKpiStrip::Cell *cell : screen->figures()->cells())
            if (cell->kpi().label == label)
                return cell;
        return nullptr;
    }

    [[nodiscard]] AcSection section() { return container.read(sectionProvider); }

    [[nodiscard]] AcLinks recordingLinks()
    {
        AcLinks links = placeholderLinks();
        // Records the id in place of opening a page and returns a future that is already complete,
        // as if the page had been closed at once.
        links.pages[AcLink::document] = [this](QWidget *, const QString &id) {
            openedDocuments << id;
            tk::Completer<std::any> closed;
            closed.complete(std::any{});
            return closed.future();
        };
        // Keeps the kind alone; the other details of the request are dropped.
        links.newDocument = [this](QWidget *, const AcNewDocument &document) { newDocuments.push_back(document.kind); };
        return links;
    }

    // Declared first, so it is created before the books and the container and destroyed after
    // them. It starts at 09:00 on the fixed day.
    tk::FakeClock clock{QDateTime(kToday, QTime(9, 0))};
    test::BooksPeer books;
    std::vector<TradeDocument> salesDocuments;
    std::vector<TradeDocument> purchaseDocuments;
    bool holdSales = false;
    bool holdPurchases = false;
    bool refuseDocuments = false;
    QStringList openedDocuments;
    std::vector<DocumentKind> newDocuments;
    // Built from books.session() and from links that write to openedDocuments and newDocuments, so
    // it must stay below those members: they are created before it and destroyed after it.
    tk::ProviderContainer container{{sessionProvider.overrideWithValue(books.session()), acLinksProvider.overrideWithValue(recordingLinks())}};
    QWidget *module = nullptr;
    DashboardScreen *screen = nullptr;
};

} // namespace oz::accounting::dashboard_test
