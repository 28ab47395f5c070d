/*
 * Seeds the app database with invoices, shows the accounts dashboard over it and reads back its
 * figures, invoice list, colours and positions, storing a snapshot of each look. A test inserts
 * its rows first and then calls show(), which builds the screen and returns once the tiles and the
 * invoice panel have content. The helpers look widgets up by object name or type on each call, so
 * they follow a screen that rebuilds its children. Clock, database and screen hang on one provider
 * container, and a test that needs a second screen resets the first. The pure text formatters are
 * checked apart, without a database.
 */
#include "screens/accounts/accounts_dashboard_screen.h"

#include "components/dashboard/dash_kpi_tile.h"
#include "components/elided_label.h"
#include "components/icon_view.h"
#include "core/theme/theme_tokens.h"
#include "providers/app_database_provider.h"
#include "providers/invoice_provider.h"
#include "screens/accounts/accounts_dashboard_format.h"
#include "tests/app/core/testing/app_look.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/fake_host.h"
#include "tests/support/snapshot.h"
#include "tests/support/sql_statements.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/state/provider_container.h>

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace oz::test {
namespace {

// The creation times and the header's "Jun 15, 2026" are both measured from this moment, so moving
// it changes the expected texts.
const QDateTime kAccountsNow(QDate(2026, 6, 15), QTime(12, 0));

// The members depend on their order: the database is read from the container while the fixture is
// constructed, and the screen, declared last, is destroyed before the container whose ref it was
// given.
class AccountsDashboardFixture : public testing::Test
{
protected:
    // Writes one invoice whose amount due equals its total, so nothing counts as paid on it. A
    // larger n gives a newer invoice, which is what the order tests build on.
    void insertInvoice(int n, const QString &client, const char *status, QDate due, double total)
    {
        // Each n is one hour newer than the one before: 1 lies 99 hours before the fixed now and 7
        // lies 93 hours before it, on June 11 at 15:00. Keep n below 100, or the invoice is no
        // longer created in the past.
        const QDateTime created = kAccountsNow.addSecs(-3600 * (100 - n));
        // The write is waited for, so that rows inserted before show() are in the database when
        // the screen first asks. Numbers are padded to three digits, 7 giving INV-007, and dates
        // are stored as seconds since the epoch.
        waitForTask(oz::test::execute(database->connection(), 
            {"INSERT INTO invoices (id, invoice_number, client_id, client_name, status, issue_date, due_date, organization_id, "
             "created_by_id, total_amount, amount_due, created_at, updated_at) VALUES (?, ?, 'c', ?, ?, 0, ?, 'o', 'u', ?, ?, ?, ?)",
             {QString::number(n), QStringLiteral("INV-%1").arg(n, 3, 10, QLatin1Char('0')), client, QString::fromLatin1(status),
              QDateTime(due, QTime(12, 0)).toSecsSinceEpoch(), total, total, created.toSecsSinceEpoch(),
              created.toSecsSinceEpoch()}}));
    }

    // The figures' values or labels, in the tiles' order.
    QStringList tiles(const QString &(DashKpiTile::*text)() const)
    {
        QStringList found;
        // A hidden tile is skipped, and a child of a window not yet shown counts as hidden, so an
        // empty result also means that nothing is on screen yet.
        for (const DashKpiTile *tile : screen->findChildren<DashKpiTile *>())
            if (tile->isVisible())
                found << (tile->*text)();
        return found;
    }

    // Texts of the labels named `name`, in layout order.
    QStringList texts(const QString &name)
    {
        QStringList found;
        // Unlike tiles(), this takes hidden labels too, so a label that was hidden instead of
        // deleted still turns up in the result.
        for (QLabel *label : screen->findChildren<QLabel *>(name))
            found << label->text();
        return found;
    }

    // The theme is read here, so a look scope has to be in force before the call. A failed ASSERT
    // in this helper leaves the helper alone, and the test body goes on.
    void show(QSize size = {1100, 760})
    {
        screen = std::make_unique<AccountsDashboardScreen>(container.ref(), ScreenTheme::current());
        wearAppLook(*screen);
        screen->resize(size);
        screen->show();
        ASSERT_TRUE(oz::test::waitUntil([this] { return !tiles(&DashKpiTile::value).isEmpty(); }, 5000));
        // Tiles can be there before the list has answered. Either the empty text or a first
        // invoice number shows that the answer has come, so one wait serves both the empty and the
        // filled page.
        ASSERT_TRUE(oz::test::waitUntil(
            [this] {
                return !screen->findChildren<QLabel *>(QStringLiteral("emptyText")).isEmpty()
                    || !screen->findChildren<QLabel *>(QStringLiteral("invoiceNumber")).isEmpty();
            },
            5000));
        settleLayout();
    }

    // Rows added to a shown page are shown and laid out on the next turns of the loop.
    static void settleLayout()
    {
        // Handling one turn's events can post new ones, such as a layout request after rows are
        // added, so a single turn would not be enough.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }

    // Constructed first and destroyed last, so the container, the database and the screen live
    // wholly under the fixed time.
    tk::FakeClock clock{kAccountsNow};
    FakeHost host;
    tk::ProviderContainer container;
    std::shared_ptr<AppDatabase> database = container.read(appDatabaseProvider);
    std::unique_ptr<AccountsDashboardScreen> screen;
};

// A missing amount reads like zero and amounts keep two decimals. The due date is numeric with the
// day first and padded, 05/03/2025, while the header names the month and leaves the day unpadded,
// Mar 5, 2025.
TEST(AccountsDashboardFormat, MoneyDatesAndBadges)
{
    EXPECT_EQ(aedText(0.0), "AED 0.00");
    EXPECT_EQ(aedText(std::nullopt), "AED 0.00");
    EXPECT_EQ(aedText(1234567.5), "AED 1234567.50") << "no grouping of thousands";
    EXPECT_EQ(dueDateText(QDateTime(QDate(2025, 3, 5), QTime(9, 0))), "05/03/2025");
    EXPECT_EQ(headerDateText(QDate(2025, 3, 5)), "Mar 5, 2025");
    EXPECT_EQ(headerDateText(QDate(2026, 12, 31)), "Dec 31, 2026");
    EXPECT_EQ(invoiceBadgeLook(InvoiceStatus::partiallyPaid).label, "Partial");
    EXPECT_EQ(invoiceBadgeLook(InvoiceStatus::cancelled).label, "Cancelled");
}

TEST_F(AccountsDashboardFixture, AnEmptyDatabaseShowsZerosAndTheEmptyPanel)
{
    show();
    // The first three figures are money and keep their currency at zero; the drafts are a plain
    // count.
    EXPECT_EQ(tiles(&DashKpiTile::value), (QStringList{"AED 0.00", "AED 0.00", "AED 0.00", "0"}));
    EXPECT_EQ(tiles(&DashKpiTile::label), (QStringList{"Outstanding", "Overdue", "Paid This Month", "Drafts"}));
    EXPECT_EQ(texts(QStringLiteral("emptyText")), QStringList{"No invoices yet"});
    const auto *receipt = screen->findChild<IconView *>(QStringLiteral("emptyReceipt"));
    ASSERT_TRUE(receipt) << "the receipt is drawn, not written as a character the font may lack";
    EXPECT_EQ(receipt->icon(), AppIcon::Receipt);
    EXPECT_TRUE(receipt->isVisible());
    EXPECT_EQ(texts(QStringLiteral("accountsDate")), QStringList{"Jun 15, 2026"});
    snapshot(screen.get(), QStringLiteral("accounts/dashboard_empty"));
}

TEST_F(AccountsDashboardFixture, TheSixNewestInvoicesNewestFirst)
{
    // Seven invoices for a list of six, so INV-001, the oldest, must drop off. Odd numbers are
    // sent and even ones are drafts, which makes three drafts: 2, 4 and 6. The newest is due on 7
    // July with 700.00, the values expected in the first row.
    for (int n = 1; n <= 7; ++n)
        insertInvoice(n, n == 7 ? QStringLiteral("ACME Ltd") : QStringLiteral("Client %1").arg(n), n % 2 ? "sent" : "draft",
                      QDate(2026, 7, n), 100.0 * n);
    show();
    EXPECT_EQ(texts(QStringLiteral("invoiceNumber")),
              (QStringList{"INV-007", "INV-006", "INV-005", "INV-004", "INV-003", "INV-002"}));
    EXPECT_EQ(texts(QStringLiteral("dueDate")).front(), "07/07/2026");
    EXPECT_EQ(texts(QStringLiteral("amount")).front(), "AED 700.00");
    EXPECT_EQ(texts(QStringLiteral("statusLabel")).front(), "Sent");
    EXPECT_EQ(tiles(&DashKpiTile::value).back(), "3") << "drafts";
    snapshot(screen.get(), QStringLiteral("accounts/dashboard_light"));
    // The light screen goes before the look changes, so that the next one is built in the dark
    // look from the start; switching a live screen has its own test.
    screen.reset();

    {
        const PlatformLookScope dark(true);
        show();
        snapshot(screen.get(), QStringLiteral("accounts/dashboard_dark"));
        screen.reset();
    }

    // The query is lower case and the client is "ACME Ltd", so the match must ignore case. Nothing
    // is waited for after setting it: the provider has to hold the filtered list at once, one
    // invoice out of seven.
    container.notifier(invoiceSearchProvider).set(QStringLiteral("acme"));
    const auto &found = container.read(invoicesStreamProvider);
    ASSERT_TRUE(found.value());
    ASSERT_EQ(found.value()->size(), 1u);
    EXPECT_EQ(found.value()->front().clientName, "ACME Ltd");
}

// Shown in the light look and switched to the dark one: the cards and the texts set their colours
// again, so that no white card or dark ink stays on the dark page.
TEST_F(AccountsDashboardFixture, ASwitchOfLookTonesTheCardsAndTheTexts)
{
    insertInvoice(1, QStringLiteral("ACME Ltd"), "sent", QDate(2026, 7, 1), 100.0);
    // Kept non-const because the same scope is switched to dark further down, while the screen is
    // alive.
    PlatformLookScope look(false);
    show();
    look.set(true);
    settleLayout();
    // Taken after the switch, so the expected colours are the dark ones and not those the screen
    // was built with.
    const ScreenTheme dark = ScreenTheme::current();
    // The widget positions below are used directly as pixel positions in this image, which holds
    // at a device pixel ratio of 1.
    const QImage page = screen->grab().toImage();
    const auto placed = [this](const char *name) {
        const QWidget *widget = screen->findChild<QWidget *>(QString::fromLatin1(name));
        return QRect(widget->mapTo(screen.get(), QPoint(0, 0)), widget->size());
    };
    for (const char *card : {"dashKpiTile", "quickAction", "recentPanel"}) {
        SCOPED_TRACE(card);
        const QRect box = placed(card);
        // The point lies at mid width, four pixels below the top edge, where the card shows its
        // own fill and not its content.
        EXPECT_EQ(page.pixelColor(box.center().x(), box.top() + 4), dark(colours::kSurface));
    }
    // Letters are blended at their edges and no single pixel is sure to be ink, so the lightest
    // pixel in the title's rectangle stands for it. Ink left over from the light look would keep
    // this value low on a dark page.
    int lightestInk = 0;
    const QRect title = placed("accountsTitle");
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x)
            lightestInk = std::max(lightestInk, page.pixelColor(x, y).lightness());
    EXPECT_GT(lightestInk, 200) << "the title is written in the dark look's ink";
    snapshot(screen.get(), QStringLiteral("accounts/dashboard_switched_to_dark"));
}

TEST_F(AccountsDashboardFixture, AtPhoneWidthEverythingFitsTheWindow)
{
    // Long names and large totals, up to 864197.46 for the seventh, put pressure on the narrow
    // layout. The rows are inserted once and serve both looks.
    for (int n = 1; n <= 7; ++n)
        insertInvoice(n, QStringLiteral("Very Long Client Name Trading LLC %1").arg(n), n % 2 ? "partiallyPaid" : "cancelled",
                      QDate(2026, 7, n), 123456.78 * n);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const PlatformLookScope look(dark);
        show({390, 844});
        EXPECT_EQ(texts(QStringLiteral("invoiceNumber")).size(), 6u);
        for (const QWidget *child : screen->findChildren<QWidget *>()) {
            if (!child->isVisibleTo(screen.get()))
                continue;
            // QRect's right() is the last column inside the rectangle, so on a 390 pixel screen
            // the limit is 389.
            const QRect placed(child->mapTo(screen.get(), QPoint(0, 0)), child->size());
            EXPECT_LE(placed.right(), screen->width() - 1) << child->metaObject()->className() << " " << child->objectName().toStdString();
        }
        const QList<ElidedLabel *> clients = screen->findChildren<ElidedLabel *>(QStringLiteral("clientName"));
        EXPECT_EQ(clients.size(), 6);
        for (const ElidedLabel *client : clients) {
            EXPECT_TRUE(client->text().startsWith("Very Long Client Name Trading LLC")) << "the whole name is kept";
            // 0x2026 is the ellipsis character. It belongs to the shown text alone; text() still
            // gives the full name.
            EXPECT_TRUE(client->shownText().endsWith(QChar(0x2026))) << client->shownText().toStdString();
            EXPECT_LE(client->fontMetrics().horizontalAdvance(client->shownText()), client->contentsRect().width());
        }
        // Measured in the tile's own value font, so a tile that shrinks its font to fit is judged
        // by the size it really uses.
        for (const DashKpiTile *tile : screen->findChildren<DashKpiTile *>())
            EXPECT_LE(QFontMetrics(tile->valueFont()).horizontalAdvance(tile->value()), tile->width() - 32)
                << "the figures stand two by two and whole: " << tile->value().toStdString();
        // Equal x positions collapse into one entry, so a size of 1 means a common left edge. It
        // also fails when no label is found, since the set is then empty.
        std::set<int> labelStarts;
        for (const QLabel *label : screen->findChildren<QLabel *>(QStringLiteral("quickActionLabel")))
            labelStarts.insert(label->mapTo(screen.get(), QPoint(0, 0)).x());
        EXPECT_EQ(labelStarts.size(), 1u) << "the stacked quick actions' labels start in one line";
        snapshot(screen.get(), dark ? QStringLiteral("accounts/dashboard_phone_dark") : QStringLiteral("accounts/dashboard_phone_light"));

        // The same screen is widened in place, which must swap the stacked entries for the table
        // with its five header cells. The lookup finds hidden widgets as well, so the old entries
        // have to be gone and not just hidden.
        screen->resize(1100, 760);
        settleLayout();
        EXPECT_TRUE(screen->findChildren<QWidget *>(QStringLiteral("invoiceEntry")).isEmpty()) << "back to the table";
        EXPECT_EQ(texts(QStringLiteral("headerCell")).size(), 5);
        // Dropped before the look scope ends and before the next pass builds its screen in the
        // other look.
        screen.reset();
    }
}

} // namespace
} // namespace oz::test
