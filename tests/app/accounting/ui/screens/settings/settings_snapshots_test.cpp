/*
 * Takes pictures of the settings page in light and dark, at a desktop and a phone width. Settings,
 * audit events and the clock are set first, since the page reads them once it is open; then each
 * look opens a new page, goes down the general tab, switches to the audit trail, types a search
 * and pops the page again.
 */
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/screens/settings/audit_log.h"
#include "tests/app/accounting/ui/screens/settings/settings_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QScrollArea>
#include <QScrollBar>

namespace oz::accounting::settings_test {
namespace {

class SettingsSnapshotsTest : public SettingsFixture
{
protected:
    // Pending work runs first so that the picture shows a settled page. The path joins name, width
    // and look: "general_top" at 1280 in light becomes accounting/settings/general_top_1280_light.
    void shoot(const QString &name, bool dark, int width)
    {
        oz::test::runUntilIdle();
        const QString path = QStringLiteral("accounting/settings/") + name + QLatin1Char('_') + QString::number(width) +
                             (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_FALSE(oz::test::snapshot(&navigator, path).isEmpty());
    }

    // The scroll view the content sits in: the form's own on a desktop, the page's on a phone.
    static void scrollToEnd(QWidget *inside)
    {
        // Moves every scroll area found, so the caller needn't know which one holds the content;
        // one without overflow has nowhere to go and stays put.
        for (QScrollArea *scroll : inside->findChildren<QScrollArea *>())
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    }

    // Scrolls the form so that the section `name` stands at its top.
    void scrollTo(const QString &name) const
    {
        QWidget *section = part(name);
        // The offset is taken in the scrolled widget's coordinates, the ones the bar counts in.
        // The bar clamps it, so a section near the end may stand below the top.
        for (QScrollArea *scroll : shownForm()->findChildren<QScrollArea *>())
            if (scroll->widget() && scroll->widget()->isAncestorOf(section))
                scroll->verticalScrollBar()->setValue(section->mapTo(scroll->widget(), QPoint()).y());
    }

    void shootTabs(int width);
};

// One width a test: a page popped earlier would hold the window at its own width.
void SettingsSnapshotsTest::shootTabs(int width)
{
    // A fixed day keeps the pictures from changing with the date they are taken on.
    const tk::FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    settings.lockDate = QDate(2026, 9, 30);
    settings.invoiceFooter = QStringLiteral("Emirates NBD · IBAN AE07 0331 2345 6789 0123 456");
    serveAudit({auditEvent(31, QDateTime(QDate(2026, 12, 14), QTime(16, 5)), QStringLiteral("Joanna Pike"), QStringLiteral("void"),
                           QStringLiteral("Voided INV-0042 for Gulf Print Co")),
                auditEvent(30, QDateTime(QDate(2026, 12, 14), QTime(9, 40)), std::nullopt, QStringLiteral("lock-date"),
                           QStringLiteral("Lock date moved to 30/09/2026"), QStringLiteral("settings")),
                auditEvent(18, QDateTime(QDate(2026, 12, 3), QTime(11, 15)), QStringLiteral("Anna Holt"), QStringLiteral("pay"),
                           QStringLiteral("Paid BILL-0007 to Gulf Vinyl Trading")),
                auditEvent(12, QDateTime(QDate(2026, 12, 1), QTime(8, 0)), QStringLiteral("Dana Reyes"), QStringLiteral("post"),
                           QStringLiteral("Posted INV-0041 for Al Noor Events"))});
    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope scope(dark);
        openScreen(width);
        shoot(QStringLiteral("general_top"), dark, width);
        scrollTo(QStringLiteral("settingsDates"));
        shoot(QStringLiteral("general_controls"), dark, width);
        scrollToEnd(screen);
        shoot(QStringLiteral("general_data"), dark, width);
        screen->setTab(SettingsTab::audit);
        AuditLog *log = shownAuditLog();
        // The table is null until the events load; typing earlier would picture a trail without
        // rows.
        ASSERT_TRUE(oz::test::waitUntil([log] { return auditTableOf(log) != nullptr; }, 5000));
        // These letters occur in the three user names but nowhere in the event without a user.
        QTest::keyClicks(log->searchField()->input(), QStringLiteral("an"));
        shoot(QStringLiteral("audit_search"), dark, width);
        navigator.pop();
        oz::test::runUntilIdle();
    }
}

TEST_F(SettingsSnapshotsTest, TheTabsOnADesktop)
{
    shootTabs(1280);
}

TEST_F(SettingsSnapshotsTest, TheTabsOnAPhone)
{
    shootTabs(390);
}

} // namespace
} // namespace oz::accounting::settings_test
