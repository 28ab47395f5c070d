#pragma once
// The tax screen over books on loopback on a fixed day, 10 May 2026: the periods of the
// quarters around it, the settings the test chose, and the figures as "label=value|note|tone".
#include "accounting/src/data/wire_serializer.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/screens/tax/tax_period_list.h"
#include "accounting/src/ui/screens/tax/tax_screen.h"
#include "tests/app/accounting/domain/printers.h"
#include "tests/app/accounting/ui/screens/tax/tax_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

namespace oz::accounting::tax_test {

// The part of type T named `name` that `pane` shows now; none while it shows something else.
template <class T>
T *shownPart(const QWidget *pane, const char *name)
{
    for (T *part : pane->findChildren<T *>(QLatin1String(name)))
        if (part->isVisibleTo(pane))
            return part;
    return nullptr;
}

inline const QDate kToday(2026, 5, 10);

inline QByteArray periodsJson(const std::vector<TaxPeriod> &periods)
{
    tk::Json list = tk::Json::array();
    for (const TaxPeriod &period : periods) {
        tk::Json span{{"start", dayKey(period.span.start())}, {"end", dayKey(period.span.end())}};
        list.push_back(tk::Json{{"span", span},
                                {"dueDate", dayKey(period.dueDate)},
                                {"filed", period.filed ? period.filed->toJson(wireSerializer()) : tk::Json()}});
    }
    return QByteArray::fromStdString(list.dump());
}

class TaxScreenFixture : public TaxFixture
{
protected:
    void SetUp() override
    {
        TaxFixture::SetUp();
        servePeriods({currentQuarter(), firstQuarter()});
    }

    void TearDown() override
    {
        TaxFixture::TearDown();
        screen = nullptr;
    }

    // The quarter running on the fixed day.
    [[nodiscard]] static TaxPeriod currentQuarter()
    {
        return {.span = DateSpan(QDate(2026, 4, 1), QDate(2026, 6, 30)), .dueDate = QDate(2026, 7, 28)};
    }

    // Ended and overdue, unfiled.
    [[nodiscard]] static TaxPeriod firstQuarter() { return endedQuarter(); }

    [[nodiscard]] static TaxPeriod lastQuarterOf2025()
    {
        return {.span = DateSpan(QDate(2025, 10, 1), QDate(2025, 12, 31)), .dueDate = QDate(2026, 1, 28)};
    }

    [[nodiscard]] static TaxPeriod filed(TaxPeriod period)
    {
        period.filed = filedQuarter(120000).filed;
        period.filed->periodStart = QDateTime(period.span.start(), QTime());
        period.filed->periodEnd = QDateTime(period.span.end(), QTime());
        return period;
    }

    void servePeriods(const std::vector<TaxPeriod> &periods) { books.answer(QStringLiteral("tax.periods"), periodsJson(periods)); }

    // Shows the screen with the fixture's settings; `waitForPeriods`: until the period list and
    // the current return are in.
    TaxScreen *openScreen(bool waitForPeriods = true, int width = 1280)
    {
        books.answer(QStringLiteral("settings.load"), test::settingsResult(settings));
        screen = new TaxScreen(container.ref());
        show(screen, width);
        EXPECT_TRUE(oz::test::waitUntil([this] { return screen->figures() != nullptr; }, 5000));
        if (waitForPeriods) {
            EXPECT_TRUE(oz::test::waitUntil([this] {
                return screen->returnsPane() && shownPart<TaxPeriodList>(screen->returnsPane(), "taxPeriodList") && kpiTexts().at(1).contains("AED");
            }, 5000));
        }
        return screen;
    }

    [[nodiscard]] QStringList kpiTexts() const
    {
        static const QStringList tones{"neutral", "info", "positive", "warning", "negative"};
        QStringList texts;
        if (!screen->figures())
            return texts;
        for (const AcKpiStrip::Cell *cell : screen->figures()->cells()) {
            const AcKpi &kpi = cell->kpi();
            texts << kpi.label + QLatin1Char('=') + kpi.value + QLatin1Char('|') + kpi.note.value_or(QString()) + QLatin1Char('|') +
                         tones.at(int(kpi.tone));
        }
        return texts;
    }

    tk::FakeClock clock{QDateTime(kToday, QTime(9, 0))};
    TaxScreen *screen = nullptr;
};

} // namespace oz::accounting::tax_test
