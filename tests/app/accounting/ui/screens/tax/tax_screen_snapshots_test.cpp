/*
 * Renders the tax screen's three tabs to image snapshots at a desktop and a phone width, in the
 * light and the dark look. Each test makes one call of shootTabs, which sets the books' answers
 * first, then for each look opens the screen, waits for the return, walks the tabs and pops the
 * page. The tab, width and look all go into a snapshot's path, so no two shots share a name.
 */
#include "accounting/src/ui/screens/tax/return_view.h"
#include "accounting/src/ui/screens/tax/tax_compliance_view.h"
#include "accounting/src/ui/screens/tax/tax_period_list.h"
#include "tests/app/accounting/ui/screens/tax/tax_screen_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::accounting::tax_test {
namespace {

class TaxScreenSnapshotsTest : public TaxScreenFixture
{
protected:
    void shoot(const QString &name, bool dark, int width)
    {
        // Pending work runs first, so the picture is not taken halfway through a tab change. The
        // name "codes" at 390 in the dark look gives accounting/tax/screen_codes_390_dark.
        oz::test::runUntilIdle();
        const QString path = QStringLiteral("accounting/tax/screen_") + name + QLatin1Char('_') + QString::number(width) +
                             (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_FALSE(oz::test::snapshot(&navigator, path).isEmpty());
    }

    void shootTabs(int width);
};

// One width a test: a page popped earlier would hold the window at its own width.
void TaxScreenSnapshotsTest::shootTabs(int width)
{
    books.answer(QStringLiteral("directory.contacts"), rowsJson(std::vector{documents_test::contact("c1", "Gulf Print Co")}));
    serve({documents_test::document("d1", DocumentKind::invoice, DocumentStatus::paid)});
    // One period is still running, two have ended unfiled and one is filed, so a single picture
    // holds open, overdue and filed rows.
    servePeriods({currentQuarter(), firstQuarter(), lastQuarterOf2025(),
                  filed(TaxPeriod{.span = DateSpan(QDate(2025, 7, 1), QDate(2025, 9, 30)), .dueDate = QDate(2025, 10, 28)})});
    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope scope(dark);
        openScreen(true, width);
        ASSERT_TRUE(oz::test::waitUntil([this] {
            const ReturnView *view = shownPart<ReturnView>(screen->returnsPane(), "returnView");
            return view && view->async()->shown() == AcAsync::Shown::content;
        }, 5000));
        shoot(QStringLiteral("returns_overdue"), dark, width);
        screen->setTab(TaxTab::compliance);
        shoot(QStringLiteral("compliance"), dark, width);
        screen->setTab(TaxTab::codes);
        shoot(QStringLiteral("codes"), dark, width);
        navigator.pop();
        oz::test::runUntilIdle();
    }
}

TEST_F(TaxScreenSnapshotsTest, TheTabsOnADesktop)
{
    shootTabs(1280);
}

TEST_F(TaxScreenSnapshotsTest, TheTabsOnAPhone)
{
    shootTabs(390);
}

} // namespace
} // namespace oz::accounting::tax_test
