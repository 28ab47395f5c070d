/*
 * Draws one invoice table in its busiest state and saves pictures of it, in light and dark and at
 * a desktop and a phone width. Each round builds a fresh window, lays it out, sorts by a header
 * click, hovers one row and opens the menu of another before the picture is taken. The order
 * matters, because the row numbers used for hover and menu refer to the rows as sorted.
 */
#include "accounting/src/ui/kit/ac_table.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QContextMenuEvent>
#include <QListView>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// The defaulted comparison covers every field, so AcBadgeLook must be comparable as well.
struct Invoice {
    QString number;
    QString customer;
    QDate issued;
    AcBadgeLook status;
    // Counted in minor units: with two decimals 1'245'000 is 12,450.00.
    qint64 totalMinor = 0;
    bool voided = false;
    friend bool operator==(const Invoice &, const Invoice &) = default;
};

// The rows bring in the awkward cases: an empty customer, a negative total, a voided row to dim
// and differing badge tones.
std::vector<Invoice> invoices()
{
    return {
        {"INV-0041", "Harbour Fit-outs LLC", QDate(2025, 6, 2), {"Paid", AcTone::positive}, 1'245'000},
        {"INV-0042", "Acme Signs LLC", QDate(2025, 6, 12), {"Overdue", AcTone::negative}, 1'045'000},
        {"INV-0043", "Cinema Row", QDate(2025, 6, 13), {"Draft", AcTone::neutral}, 86'050},
        {"INV-0044", "Fleet Decals & Wraps Trading", QDate(2025, 6, 14), {"Void", AcTone::neutral}, 310'000, true},
        {"INV-0045", "", QDate(2025, 6, 15), {"Open", AcTone::info}, -12'500},
        {"INV-0046", "Office Banners", QDate(2025, 6, 16), {"Part paid", AcTone::warning}, 2'400'000},
    };
}

// Sort keys are separate from the shown text. Issued sorts by the date itself, as "dd/MM/yyyy"
// text would order by day first, and customers sort without regard to case. Status has no key. The
// money format is captured by value because the cell function outlives this call.
std::vector<AcColumn<Invoice>> invoiceColumns(const Money &money)
{
    return {
        {.label = "Number", .width = 120, .cell = [](const Invoice &i) { return AcCell::link(i.number); },
         .sortKey = [](const Invoice &i) -> AcSortKey { return i.number; }},
        {.label = "Customer", .flex = 3, .cell = [](const Invoice &i) { return AcCell::text(i.customer); },
         .sortKey = [](const Invoice &i) -> AcSortKey { return i.customer.toLower(); }},
        {.label = "Issued", .cell = [](const Invoice &i) { return AcCell::muted(i.issued.toString("dd/MM/yyyy")); },
         .sortKey = [](const Invoice &i) -> AcSortKey { return i.issued; }},
        {.label = "Status", .cell = [](const Invoice &i) { return AcCell::badge(i.status); }},
        {.label = "Total", .numeric = true, .cell = [money](const Invoice &i) { return AcCell::amount(money, i.totalMinor); },
         .sortKey = [](const Invoice &i) -> AcSortKey { return i.totalMinor; }},
    };
}

class TableCanvas final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), AcColors::slate50()); }
};

TEST(AcTableSnapshot, ASortedTableWithAHoveredRowAnOpenMenuADimmedRowAndAFooter)
{
    const Money money(QStringLiteral("AED"), 2);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Declared outside the width loop, so each window is built and destroyed while its look is
        // in force.
        oz::test::PlatformLookScope look(dark);
        for (const int width : {1280, 390}) {
            tk::NavigatorKey key;
            tk::Navigator window(key, [](const QString &, const std::any &) -> QWidget * { return nullptr; });
            window.resize(width, width > 700 ? 720 : 844);
            auto *page = new TableCanvas;
            auto *column = new QVBoxLayout(page);
            column->setContentsMargins(24, 16, 24, 20);
            auto *table = new AcTable<Invoice>(
                invoiceColumns(money),
                {.onTap = [](const Invoice &) {},
                 .actions = [](const Invoice &) {
                     return std::vector<AcRowAction>{{.label = "Open", .icon = AcIcon::document},
                                                     {.label = "Duplicate", .icon = AcIcon::plus},
                                                     {.label = "Void invoice", .icon = AcIcon::close, .destructive = true}};
                 },
                 .footer = AcTableFooter{{AcCell::text("Total"), std::nullopt, std::nullopt, std::nullopt,
                                          AcCell::amount(money, 5'073'550)}},
                 .dimmed = [](const Invoice &i) { return i.voided; },
                 .noun = QStringLiteral("document")});
            // The footer total above is written by hand as the sum of all six rows, the voided one
            // included: 5'073'550. It has to change along with the rows.
            table->setRows(invoices());
            column->addWidget(table);
            window.push(page, QStringLiteral("page"));
            window.show();
            QCoreApplication::processEvents();
            // One click sorts Total ascending: INV-0045, 0043, 0044, 0042, 0041, 0046. So row 1,
            // hovered next, is INV-0043, row 4, which gets the menu, is INV-0041, and the dimmed
            // INV-0044 is row 2. The events processed before this give the header and rows their
            // geometry.
            QTest::mouseClick(table->header(), Qt::LeftButton, {}, table->headerCell(4).center());
            QTest::mouseMove(table->body()->viewport(), table->rowRect(1).center());
            const QPoint at = table->rowRect(4).center() + QPoint(width > 700 ? 200 : 0, 0);
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, table->body()->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(table->body()->viewport(), &menu);
            QCoreApplication::processEvents();
            const QString name = QStringLiteral("accounting/table_%1_%2").arg(width).arg(dark ? "dark" : "light");
            // Checks only that a picture was produced; its pixels are not compared here.
            EXPECT_FALSE(oz::test::snapshot(&window, name).isEmpty());
        }
    }
}

} // namespace
} // namespace oz::accounting
