#pragma once
// The reports section over books on loopback on a fixed day, 14 December 2025: books in AED
// under the UAE regime with a calendar fiscal year, the hub as the section's root and the
// report pages it pushes.
#include "accounting/src/data/dates.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/reports/report_frame.h"
#include "accounting/src/ui/screens/reports/report_page.h"
#include "accounting/src/ui/screens/reports/reports_screen.h"
#include "tests/app/accounting/ui/screens/documents/settle_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

namespace oz::accounting::reports_test {

inline const QDate kReportsToday(2025, 12, 14);

// A section of the server's statements.
inline std::string reportSectionJson(const char *title, std::initializer_list<std::pair<const char *, qint64>> lines, qint64 total,
                                     std::optional<qint64> compareTotal = std::nullopt)
{
    tk::Json list = tk::Json::array();
    for (const auto &[label, amount] : lines)
        list.push_back(tk::Json{{"label", label}, {"amount", amount}, {"compare", nullptr}, {"account", nullptr}});
    return tk::Json{{"title", title},
                    {"lines", list},
                    {"total", total},
                    {"compareTotal", compareTotal ? tk::Json(*compareTotal) : tk::Json()}}
        .dump();
}

class ReportsFixture : public documents_test::SettleFixture
{
protected:
    void SetUp() override
    {
        SettleFixture::SetUp();
        settings.setupComplete = true;
        settings.companyName = QStringLiteral("Acme Signs");
        books.answer(QStringLiteral("settings.load"), test::settingsResult(settings));
    }

    void TearDown() override
    {
        SettleFixture::TearDown();
        hub = nullptr;
    }

    void serveSettings() { books.answer(QStringLiteral("settings.load"), test::settingsResult(settings)); }

    ReportsScreen *openHub(int width = 1280)
    {
        hub = new ReportsScreen(container.ref());
        show(hub, width);
        return hub;
    }

    // The tabs of that name in the page's header.
    [[nodiscard]] static AcTabsBase *headerTabs(const ReportPage *page, const QString &name)
    {
        return static_cast<AcTabsBase *>(page->header()->findChild<QWidget *>(name));
    }

    // The report's page pushed from the hub, as a click on its link does.
    ReportPage *openReport(FinancialReport report, int width = 1280)
    {
        if (!hub)
            openHub(width);
        auto *page = new ReportPage(container.ref(), report);
        (void)pushAcPage(hub, page);
        EXPECT_TRUE(oz::test::waitUntil([page] { return page->isVisible(); }, 5000));
        return page;
    }

    [[nodiscard]] static bool waitForRows(const ReportPage *page)
    {
        return oz::test::waitUntil([page] { return page->csvRows().has_value(); }, 5000);
    }

    tk::FakeClock clock{QDateTime(kReportsToday, QTime(9, 0))};
    BookSettings settings;
    ReportsScreen *hub = nullptr;
};

} // namespace oz::accounting::reports_test
