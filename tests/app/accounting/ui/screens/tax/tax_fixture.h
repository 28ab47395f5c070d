#pragma once
// The tax pages over books on loopback, as the settling dialogs' tests show their pages: books
// in AED under the UAE regime, two bank accounts (one the default bank unless a test says
// otherwise), tax periods made relative to today and the bodies the books were sent.
#include "accounting/src/data/dates.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/services/tax_service.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "tests/app/accounting/ui/screens/documents/settle_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/overlay.h>

#include <QLabel>

namespace oz::accounting::tax_test {

using documents_test::rowsJson;

inline const DateSpan kFirstQuarter{QDate(2026, 1, 1), QDate(2026, 3, 31)};

// What the books prepare for the first quarter: two boxes under a section and a total in whole
// units, 1,500.00 out and 300.00 in.
inline constexpr const char *kPreparedQuarter =
    R"({"lines":[{"box":"1a","label":"Standard rated supplies","net":3000000,"tax":150000,"section":"Sales"},)"
    R"({"box":"9","label":"Recoverable tax","net":600000,"tax":30000,"section":"Purchases"},)"
    R"({"box":"14","label":"Payable tax","tax":120067,"isTotal":true,"wholeUnits":true}],)"
    R"("outputTax":150000,"inputTax":30000})";

inline constexpr const char *kQuarterTransactions =
    R"([{"date":20260305,"number":"INV-0001","memo":"Shop front banner","contactName":"Gulf Print Co","taxCode":"SR","direction":"sales","net":3000000,"tax":150000},)"
    R"({"date":20260310,"number":"BILL-0004","memo":"Vinyl rolls","contactName":null,"taxCode":"SR","direction":"purchases","net":600000,"tax":30000}])";

class TaxFixture : public documents_test::SettleFixture
{
protected:
    void SetUp() override
    {
        SettleFixture::SetUp();
        books.answer(QStringLiteral("chart.taxCodes"), "[]");
        books.answer(QStringLiteral("tax.prepare"), kPreparedQuarter);
        books.answer(QStringLiteral("tax.transactions"), kQuarterTransactions);
        settings.setupComplete = true;
        settings.companyName = QStringLiteral("Acme Signs");
    }

    // The first quarter of 2026, ended and past its due date, unfiled.
    [[nodiscard]] static TaxPeriod endedQuarter() { return {.span = kFirstQuarter, .dueDate = QDate(2026, 4, 28)}; }

    [[nodiscard]] static TaxPeriod openPeriod()
    {
        return {.span = DateSpan(today().addDays(-20), today().addDays(10)), .dueDate = today().addDays(38)};
    }

    // The first quarter filed on 10 April with `net` to pay (negative: to reclaim) and the
    // boxes as filed.
    [[nodiscard]] static TaxPeriod filedQuarter(qint64 net, const QString &boxesJson = QStringLiteral(
                                                                  R"([{"box":"1a","label":"Standard rated supplies","net":3000000,"tax":150000},)"
                                                                  R"({"box":"14","label":"Payable tax","net":null,"tax":120067}])"))
    {
        TaxPeriod period = endedQuarter();
        TaxReturn filed;
        filed.id = QStringLiteral("tr-1");
        filed.periodStart = QDateTime(kFirstQuarter.start(), QTime());
        filed.periodEnd = QDateTime(kFirstQuarter.end(), QTime());
        filed.regimeId = QStringLiteral("ae");
        filed.outputTaxMinor = 150000;
        filed.inputTaxMinor = 150000 - net;
        filed.netMinor = net;
        filed.boxesJson = boxesJson;
        filed.filedAt = QDateTime(QDate(2026, 4, 10), QTime(9, 0));
        period.filed = filed;
        return period;
    }

    [[nodiscard]] static QString panelTitle(const AcPanel *panel)
    {
        const auto *title = panel ? panel->findChild<AcClampedLabel *>(QStringLiteral("acPanelTitle")) : nullptr;
        return title ? title->text() : QString();
    }

    // The widget of that name inside `view`, once it is there.
    template<class W>
    [[nodiscard]] static W *waitForChild(const QWidget *view, const QString &name)
    {
        W *found = nullptr;
        EXPECT_TRUE(oz::test::waitUntil([&] {
            found = view->findChild<W *>(name);
            return found != nullptr;
        }, 5000)) << name.toStdString();
        return found;
    }

    [[nodiscard]] static QString labelText(const QWidget *view, const QString &name)
    {
        const auto *label = view->findChild<QLabel *>(name);
        return label ? label->text() : QString();
    }

    BookSettings settings;
};

} // namespace oz::accounting::tax_test
