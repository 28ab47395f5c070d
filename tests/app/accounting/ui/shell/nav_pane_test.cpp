/*
 * Drives the navigation pane with real mouse clicks and checks what it shows and which provider
 * state it writes. The fixture loads canned documents and tax periods into a loopback books peer,
 * and open() then puts a NavPane on a navigator page. The tests act in two ways: they click the
 * pane and read the providers, or they set the providers and look at the pane. Counters and width
 * changes arrive later than the action behind them, so those checks poll with waitUntil(), while
 * most others only need the pending events processed.
 */
#include "accounting/src/ui/shell/nav_pane.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_menu.h"
#include "accounting/src/ui/kit/collapse_suggestion.h"
#include "accounting/src/ui/shell/collapse_hint.h"
#include "accounting/src/ui/shell/nav_item.h"
#include "accounting/src/ui/shell/section_badge.h"
#include "accounting/src/ui/shell/sidebar_toggle.h"
#include "tests/app/accounting/ui/books_peer.h"
#include "tests/app/accounting/ui/link_placeholders.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using namespace std::chrono_literals;

// The pane's row of `section` as it stands now; none while its group is folded.
NavItem *itemOf(const NavPane *pane, AcSection section)
{
    // A pane without the content widget yields an empty list, so the caller gets null just as for
    // a folded group. Rows are matched by their acSection property, not by their text. Look the
    // row up again after each change of the open group instead of keeping the pointer.
    const auto *content = pane->findChild<QWidget *>(QStringLiteral("acNavContent"));
    for (NavItem *item : content ? content->findChildren<NavItem *>() : QList<NavItem *>())
        if (item->property("acSection") == int(section))
            return item;
    return nullptr;
}

// The collapse hint on show above the pane's window, or none.
CollapseHint *shownHint(const NavPane *pane)
{
    // The search starts at the window because the hint is not looked for inside the pane itself.
    // Hidden hints are skipped, so one that has been closed but not yet destroyed counts as none.
    for (CollapseHint *hint : pane->window()->findChildren<CollapseHint *>(QStringLiteral("acCollapseHint")))
        if (hint->isVisible())
            return hint;
    return nullptr;
}
using test::BooksPeer;

// Groups are looked up by these names, so they must match the pane's own group names letter for
// letter. A name that finds no header shows up as "no header" in headerBadge().
const QString kSalesGroup = QStringLiteral("Sales & purchasing");
const QString kLedgerGroup = QStringLiteral("General ledger");
const QString kReportsGroup = QStringLiteral("Reports & compliance");

QString dayKeyText(QDate day)
{
    return QString::number(dayKey(day));
}

// A document as the books peer sends it. The numbered places pick the argument whatever their
// order in the text: %1 is used twice, so id "d1" also gives the number "N-d1", and %4 takes the
// due day as a bare JSON number.
QByteArray documentJson(const char *id, const char *kind, const char *status, QDate due)
{
    return QStringLiteral(R"({"id":"%1","kind":"%2","number":"N-%1","issueDate":20250307,"dueDate":%4,"status":"%3",)"
                          R"("taxInclusive":false,"subtotalMinor":100,"taxMinor":0,"totalMinor":100,"paidMinor":0,)"
                          R"("createdAt":20250307,"updatedAt":20250307})")
        .arg(id, kind, status, dayKeyText(due))
        .toUtf8();
}

// The due day is the period's own end (%2 fills both), so an unfiled period that ended yesterday
// is already past due. A filed period carries a whole tax return in "filed" and an open one
// carries null. The return is filled in first and then inserted as one value.
QByteArray periodJson(QDate start, QDate end, bool filed)
{
    const QString filedReturn =
        QStringLiteral(R"({"id":"tr1","periodStart":%1,"periodEnd":%2,"regimeId":"uae","outputTaxMinor":0,)"
                       R"("inputTaxMinor":0,"netMinor":0,"boxesJson":"{}","reference":"R","filedAt":"2025-04-10T08:00:00.000Z",)"
                       R"("journalEntryId":"e9","paymentEntryId":null,"filedBy":"Dana Reyes"})")
            .arg(dayKeyText(start), dayKeyText(end));
    return QStringLiteral(R"({"span":{"start":%1,"end":%2},"dueDate":%2,"filed":%3})")
        .arg(dayKeyText(start), dayKeyText(end), filed ? filedReturn : QStringLiteral("null"))
        .toUtf8();
}

// The section area beside the pane, in the page's colour.
class PaneCanvas final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), AcColors::slate50()); }
};

TEST(SectionBadge, OnlyOpenSalesPastTheirDueDayCountAndCreditsNever)
{
    const QDate today(2025, 6, 18);
    auto document = [](DocumentKind kind, DocumentStatus status, std::optional<QDate> due) {
        TradeDocument row;
        row.kind = kind;
        row.status = status;
        // The due time is late in the evening on purpose, so that the count has to compare days.
        // With today at 18 June, a due time of 17 June 23:00 is overdue and 18 June 23:00 is not.
        if (due)
            row.dueDate = QDateTime(*due, QTime(23, 0));
        return row;
    };
    // Two of the six rows count: the invoice due yesterday and the partly paid one due 30 days
    // ago. The others each fail for one reason: due today, already paid, no due day, or being a
    // credit note.
    const std::vector<TradeDocument> documents{
        document(DocumentKind::invoice, DocumentStatus::awaitingPayment, today.addDays(-1)),
        document(DocumentKind::invoice, DocumentStatus::partiallyPaid, today.addDays(-30)),
        document(DocumentKind::invoice, DocumentStatus::awaitingPayment, today),
        document(DocumentKind::invoice, DocumentStatus::paid, today.addDays(-5)),
        document(DocumentKind::invoice, DocumentStatus::awaitingPayment, std::nullopt),
        document(DocumentKind::creditNote, DocumentStatus::awaitingPayment, today.addDays(-5)),
    };
    EXPECT_EQ(overdueSalesCount(documents, today), 2);
}

// The pane on an accounting page, over books on loopback, on a fake clock for the hint.
class NavPaneTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // its books.
        ASSERT_TRUE(books.started()) << books.error().toStdString();
        // The qualifier is needed: inside its own initializer a plain today would already mean the
        // local variable, not the function.
        const QDate today = accounting::today();
        // One of these three is overdue, which gives the sales counter "1". The credit note is
        // past its day but never counts, and d3 is due only in three days.
        books.answer(QStringLiteral("documents.list"),
                     "[" + documentJson("d1", "invoice", "awaitingPayment", today.addDays(-1)) + ","
                         + documentJson("d2", "creditNote", "awaitingPayment", today.addDays(-3)) + ","
                         + documentJson("d3", "invoice", "awaitingPayment", today.addDays(3)) + "]");
        // Two of these four periods are unfiled with their end behind them, which gives the tax
        // counter "2". The third is older but filed, and the last one starts today and ends in
        // three months.
        books.answer(QStringLiteral("tax.periods"),
                     "[" + periodJson(today.addMonths(-6), today.addMonths(-3).addDays(-1), false) + ","
                         + periodJson(today.addMonths(-3), today.addDays(-1), false) + ","
                         + periodJson(today.addMonths(-9), today.addMonths(-6).addDays(-1), true) + ","
                         + periodJson(today, today.addMonths(3), false) + "]");
    }

    // Shows the pane at the left of a 1280 by 720 page and processes events, so that the layout is
    // in place before a test clicks. The stretch takes the width the pane leaves free, which lets
    // the pane change its own width. The callback handed to the pane only counts, so asking to
    // leave keeps the page open.
    NavPane *open()
    {
        auto *page = new PaneCanvas;
        auto *row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        pane = new NavPane(container.ref(), [this] { ++leaves; });
        row->addWidget(pane);
        row->addStretch();
        navigator.push(page, QStringLiteral("/accounting"));
        navigator.resize(1280, 720);
        navigator.show();
        QCoreApplication::processEvents();
        return pane;
    }

    // Tells three cases apart: the badge's text, nullopt for a header without a badge, and "no
    // header" for a missing one. Without the last, a wrong group name would pass a check that
    // expects no badge.
    [[nodiscard]] std::optional<QString> headerBadge(const QString &group) const
    {
        const NavItem *header = pane->groupHeader(group);
        return header ? header->look().badge : std::optional<QString>(QStringLiteral("no header"));
    }

    // The group must have a header, as the click goes straight to it. Events are processed
    // afterwards so that the checks that follow see the result.
    void clickGroup(const QString &group)
    {
        QTest::mouseClick(pane->groupHeader(group), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The order of these members matters. The container takes its session from books and the
    // navigator takes the key, so both must be built first. Destruction runs the other way round:
    // the navigator goes before the container, and the container before the books.
    tk::FakeClock clock{QDateTime(accounting::today(), QTime(9, 0))};
    BooksPeer books;
    tk::ProviderContainer container{{sessionProvider.overrideWithValue(books.session()), acLinksProvider.overrideWithValue(placeholderLinks())}};
    tk::NavigatorKey key;
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    // Not owned here, and null until open() has run; the picture test uses that to open the pane
    // just once.
    NavPane *pane = nullptr;
    int leaves = 0;
};

TEST_F(NavPaneTest, CountersShowOnFoldedGroupsAndOnTheirSections)
{
    open();
    // The counters depend on answers from the books, so the test waits for both before it checks
    // anything else.
    ASSERT_TRUE(oz::test::waitUntil([&] { return headerBadge(kSalesGroup) == "1" && headerBadge(kReportsGroup) == "2"; }, 5000))
        << headerBadge(kSalesGroup).value_or("none").toStdString();
    EXPECT_EQ(itemOf(pane, AcSection::sales), nullptr) << "folded";
    EXPECT_EQ(headerBadge(kLedgerGroup), std::nullopt);

    clickGroup(kSalesGroup);
    EXPECT_EQ(headerBadge(kSalesGroup), std::nullopt) << "no counter while unfolded";
    ASSERT_NE(itemOf(pane, AcSection::sales), nullptr);
    EXPECT_EQ(itemOf(pane, AcSection::sales)->look().badge, "1");
    EXPECT_EQ(itemOf(pane, AcSection::quotes)->look().badge, std::nullopt);
    // The tax section is asked directly, because its group stays folded and so has no row to read
    // the badge from.
    EXPECT_EQ(acSectionBadge(container.ref(), AcSection::tax), "2");
}

TEST_F(NavPaneTest, OneGroupIsUnfoldedAtATime)
{
    open();
    EXPECT_EQ(pane->openGroup(), "Home") << "the current section's group";
    clickGroup(kSalesGroup);
    EXPECT_EQ(pane->openGroup(), kSalesGroup);
    // The fallback is the opposite of what is expected, here and in the check for false below, so
    // a header that reports no expanded state at all fails both ways.
    EXPECT_TRUE(pane->groupHeader(kSalesGroup)->look().expanded.value_or(false));
    clickGroup(kLedgerGroup);
    EXPECT_EQ(pane->openGroup(), kLedgerGroup);
    EXPECT_FALSE(pane->groupHeader(kSalesGroup)->look().expanded.value_or(true));
    // A second click on the open group folds it and leaves none open.
    clickGroup(kLedgerGroup);
    EXPECT_EQ(pane->openGroup(), std::nullopt);

    // The group has to be unfolded again first, since the Purchases row exists only while it is.
    clickGroup(kSalesGroup);
    QTest::mouseClick(itemOf(pane, AcSection::purchases), Qt::LeftButton);
    // The provider changes within the click, but the row's selected look is checked only after
    // events have been processed.
    EXPECT_EQ(container.read(sectionProvider), AcSection::purchases);
    QCoreApplication::processEvents();
    EXPECT_TRUE(itemOf(pane, AcSection::purchases)->look().selected);
}

TEST_F(NavPaneTest, CollapsedAGroupOpensItsSectionsBesideIt)
{
    open();
    QTest::mouseClick(pane->toggle(), Qt::LeftButton);
    EXPECT_TRUE(container.read(navCollapsedProvider));
    // The provider flips at once while the width follows later, so the width is polled until it
    // reaches the collapsed value.
    ASSERT_TRUE(oz::test::waitUntil([&] { return pane->width() == kNavPaneCollapsedWidth; }, 2000));
    clickGroup(kSalesGroup);
    // The menu is searched from the navigator because it opens beside the pane, not inside it.
    auto *menu = navigator.findChild<QWidget *>(QStringLiteral("acMenu"));
    ASSERT_NE(menu, nullptr);
    const QList<QWidget *> entries = menu->findChildren<QWidget *>(QStringLiteral("acMenuEntry"));
    ASSERT_EQ(entries.size(), 5);
    // Both positions are mapped to global coordinates because the two widgets have different
    // parents.
    EXPECT_GE(menu->mapToGlobal(QPoint(0, 0)).x(), pane->groupHeader(kSalesGroup)->mapToGlobal(QPoint(0, 0)).x());
    // Entries follow the order of the group's sections, so index 1 is Quotes.
    QTest::mouseClick(entries[1], Qt::LeftButton);
    EXPECT_EQ(container.read(sectionProvider), AcSection::quotes);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pane->groupHeader(kSalesGroup)->look().expanded.value_or(true)) << "nothing unfolds while collapsed";
    // With no rows to mark while collapsed, the header of the group that holds the current section
    // carries the selection.
    EXPECT_TRUE(pane->groupHeader(kSalesGroup)->look().selected);

    QTest::mouseClick(pane->toggle(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([&] { return pane->width() == kNavPaneWidth; }, 2000));
}

TEST_F(NavPaneTest, BackToWorkspaceLeavesTheModule)
{
    open();
    // Both controls run the callback passed in open(), which adds one each time, so two clicks
    // give 2.
    QTest::mouseClick(pane->findChild<QWidget *>(QStringLiteral("acBackToWorkspace")), Qt::LeftButton);
    QTest::mouseClick(pane->findChild<QWidget *>(QStringLiteral("acWorkspaceLink")), Qt::LeftButton);
    EXPECT_EQ(leaves, 2);
}

TEST_F(NavPaneTest, PicturesOfThePaneExpandedCollapsedWithItsPopOutAndWithTheHint)
{
    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // The second pass reuses the pane from the first, which it finds collapsed; that is why
        // the state is set afresh below.
        if (!pane)
            open();
        container.notifier(navCollapsedProvider).set(false);
        // Sales is made current so that its group is unfolded and the Quotes row exists for the
        // hover.
        container.notifier(sectionProvider).set(AcSection::sales);
        ASSERT_TRUE(oz::test::waitUntil([&] { return pane->width() == kNavPaneWidth && headerBadge(kReportsGroup) == "2"; }, 5000));
        QTest::mouseMove(itemOf(pane, AcSection::quotes));
        QCoreApplication::processEvents();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/nav_pane_expanded_" + suffix).isEmpty());

        // The provider is set directly, without suggestCollapsingSidebar(), and cleared again so
        // that the hint stays out of the collapsed picture.
        container.notifier(collapseHintProvider).set(true);
        QCoreApplication::processEvents();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/nav_pane_hint_" + suffix).isEmpty());
        container.notifier(collapseHintProvider).set(false);

        container.notifier(navCollapsedProvider).set(true);
        ASSERT_TRUE(oz::test::waitUntil([&] { return pane->width() == kNavPaneCollapsedWidth; }, 2000));
        clickGroup(kReportsGroup);
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/nav_pane_collapsed_" + suffix).isEmpty());
        // The cast is unchecked, so the name acMenu must belong to an AcMenu. The menu is
        // dismissed to keep it from carrying over into the next pass.
        if (auto *menu = static_cast<AcMenu *>(navigator.findChild<QWidget *>(QStringLiteral("acMenu"))))
            menu->dismiss();
        QCoreApplication::processEvents();
    }
}

// One test, because "Not now" holds for the rest of the process.
TEST_F(NavPaneTest, TheHintRisesOnlyOnAnExpandedPaneAndNotNowEndsItForGood)
{
    open();
    container.notifier(navCollapsedProvider).set(true);
    suggestCollapsingSidebar(container.ref());
    EXPECT_FALSE(container.read(collapseHintProvider)) << "none while collapsed";
    EXPECT_EQ(shownHint(pane), nullptr);

    container.notifier(navCollapsedProvider).set(false);
    suggestCollapsingSidebar(container.ref());
    ASSERT_NE(shownHint(pane), nullptr);
    EXPECT_TRUE(pane->toggle()->look().frame.isValid()) << "the toggle glows, framed";
    // The hint lasts ten seconds: it is still up after 9 s and gone after one more. The fake clock
    // moves by hand, so no real time passes.
    clock.advance(9s);
    EXPECT_NE(shownHint(pane), nullptr);
    clock.advance(1s);
    EXPECT_EQ(shownHint(pane), nullptr);
    EXPECT_FALSE(container.read(collapseHintProvider));

    // Withdrawing does not act at once. The hint is still visible right after the call and goes
    // once the event loop has run.
    suggestCollapsingSidebar(container.ref());
    withdrawCollapseSuggestion(container.ref());
    EXPECT_NE(shownHint(pane), nullptr) << "withdrawn on the next turn";
    oz::test::runUntilIdle();
    EXPECT_EQ(shownHint(pane), nullptr);

    suggestCollapsingSidebar(container.ref());
    ASSERT_NE(shownHint(pane), nullptr);
    // Accepting the hint collapses the pane but does not silence later suggestions, as the next
    // one, after expanding again, shows.
    QTest::mouseClick(shownHint(pane)->collapseButton(), Qt::LeftButton);
    EXPECT_TRUE(container.read(navCollapsedProvider));
    EXPECT_EQ(shownHint(pane), nullptr);
    container.notifier(navCollapsedProvider).set(false);

    suggestCollapsingSidebar(container.ref());
    ASSERT_NE(shownHint(pane), nullptr);
    // This must stay the last step, since no suggestion raises the hint after it.
    QTest::mouseClick(shownHint(pane)->notNowButton(), Qt::LeftButton);
    EXPECT_EQ(shownHint(pane), nullptr);
    suggestCollapsingSidebar(container.ref());
    EXPECT_FALSE(container.read(collapseHintProvider));
}

} // namespace
} // namespace oz::accounting
