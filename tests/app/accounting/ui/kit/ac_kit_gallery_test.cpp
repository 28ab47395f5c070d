/*
 * Puts the kit's controls on a single page and takes a picture of it in the light and in the dark
 * palette. gallery() stacks rows of buttons, tabs, filters, badges, banners and figures in one
 * column, using small helpers that make a row or a button in a given state. The handlers do
 * nothing, since the controls are there to be looked at and not used. The test builds the page
 * anew for each palette, shows it in a navigator window and saves the snapshot under the palette's
 * name.
 */
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_choice_card.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_filter_bar.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "accounting/src/ui/kit/ac_progress.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/ac_skeleton.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/kit/amount.h"
#include "accounting/src/ui/kit/quote_line_badges.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"

#include <toolkit/navigation/navigator.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// The page behind the gallery, in the module's page colour.
class GalleryPage final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), AcColors::slate50()); }
};

// Lines the widgets up from the left, centred vertically, and becomes their parent. The stretch at
// the end takes the spare width, which would otherwise pull the widgets apart or make them wider.
QWidget *rowOf(std::vector<QWidget *> widgets)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (QWidget *widget : widgets)
        layout->addWidget(widget, 0, Qt::AlignVCenter);
    layout->addStretch();
    return row;
}

RoleButton *button(const QString &label, ButtonRole kind, bool enabled, bool busy = false, bool compact = false,
                 std::optional<AcIcon> icon = std::nullopt)
{
    // A button is switched off by giving it no handler: the empty function is what marks it as
    // disabled, so there is no separate call for it.
    auto *made = acButton(label, kind, enabled ? [] {} : std::function<void()>());
    made->setBusy(busy);
    if (compact)
        made->setButtonSize(ButtonSize::small);
    // Runs without an icon too; the missing value is passed on as it is.
    made->setKitIcon(acKitIcon(icon));
    return made;
}

// Shows one role in five states: plain, with an icon, busy, switched off and compact. Calling it
// once per role keeps the rows comparable from top to bottom.
QWidget *buttonsOf(ButtonRole kind, const QString &name)
{
    return rowOf({button(name, kind, true), button(name, kind, true, false, false, AcIcon::plus), button(name + " busy", kind, true, true),
                  button(name + " off", kind, false), button("Compact", kind, true, false, true)});
}

// The page is returned without a parent, so the caller has to hand it to a window. Its children
// belong to it through the layouts.
QWidget *gallery()
{
    auto *page = new GalleryPage;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 16, 24, 20);
    column->setSpacing(12);
    column->addWidget(buttonsOf(ButtonRole::primary, "Primary"));
    column->addWidget(buttonsOf(ButtonRole::secondary, "Secondary"));
    column->addWidget(buttonsOf(ButtonRole::destructive, "Danger"));
    column->addWidget(buttonsOf(ButtonRole::ghost, "Ghost"));
    auto *tabs = new AcTabs<int>({{0, "All statuses"}, {1, "Draft"}, {2, "Open"}, {3, "Overdue"}, {4, "Paid"}}, [](const int &) {});
    // The argument is the tab's value, not its position; 2 stands for Open, which happens to be
    // third in the row as well.
    tabs->setSelected(2);
    auto *pivot = new AcPivotTabs<int>({{0, "All"}, {1, "Invoices"}, {2, "Credit notes"}, {3, "Receipts"}}, [](const int &) {});
    pivot->setSelected(1);
    pivot->setTrailing(button("Export", ButtonRole::secondary, true, false, true));
    column->addWidget(rowOf({tabs, new AcMenuButton("New", ButtonRole::secondary, {{"Credit note", [] {}}}),
                             acSquareIconButton(AcIcon::arrowLeft, "Back", [] {})}));
    column->addWidget(pivot);
    // One card is selected and the other is not, and the second has a body too long for a line, to
    // show how the card copes with it.
    column->addWidget(new AcFilterBar({new AcChoiceCard("This month", "1 Jun – 30 Jun 2025", true, [] {}),
                                       new AcChoiceCard("Last quarter", "A body of text far too long to stand on one line", false, [] {})},
                                      new AcSearchField("Search documents", 260, [](const QString &) {})));
    // These badges are given a due date but no day to compare it with, so the dates are counted
    // from the real current day. Three days ahead then shows Open and three days back Overdue,
    // whenever the test runs.
    const QDate today = QDate::currentDate();
    column->addWidget(rowOf({AcBadge::status(DocumentStatus::draft, std::nullopt),
                             AcBadge::status(DocumentStatus::awaitingPayment, today.addDays(3)),
                             AcBadge::status(DocumentStatus::awaitingPayment, today.addDays(-3)),
                             AcBadge::status(DocumentStatus::partiallyPaid, std::nullopt),
                             AcBadge::status(DocumentStatus::paid, std::nullopt), AcBadge::status(DocumentStatus::voided, std::nullopt),
                             priceSourceBadge(LinePriceSource::overridden), reviewBadge(), taskChangedBadge()}));
    // Two by two, one banner for each of four tones; the negative one also carries a button, to
    // show how an action sits beside the message.
    auto *banners = new QWidget;
    auto *bannerGrid = new QGridLayout(banners);
    bannerGrid->setContentsMargins(0, 0, 0, 0);
    bannerGrid->setSpacing(8);
    bannerGrid->addWidget(new AcBanner("Books are locked up to 31/03/2025.", AcTone::warning), 0, 0);
    bannerGrid->addWidget(new AcBanner("The bill could not be read.", AcTone::negative,
                                       button("Retry", ButtonRole::secondary, true, false, true)), 0, 1);
    bannerGrid->addWidget(new AcBanner("Return filed.", AcTone::positive), 1, 0);
    bannerGrid->addWidget(new AcBanner("Prices come from the customer's price list.", AcTone::info), 1, 1);
    column->addWidget(banners);
    auto *strip = new AcKpiStrip;
    // The four items differ in what they set: a plain figure, one with a tone, one that can also
    // be tapped, and one still loading, whose value is empty for that reason.
    strip->setItems({{.label = "Drafts", .value = "AED 1,200.00", .note = "2 drafts"},
                     {.label = "Outstanding receivables", .value = "AED 48.5K", .note = "7 open", .tone = AcTone::info},
                     {.label = "Overdue", .value = "AED 3,000.00", .note = "1 overdue", .tone = AcTone::negative, .onTap = [] {}},
                     {.label = "Collected, last 30 days", .value = "", .onTap = [] {}, .loading = true}});
    column->addWidget(strip);
    const Money money(QStringLiteral("AED"), 2);
    auto *facts = new QWidget;
    auto *factColumn = new QVBoxLayout(facts);
    factColumn->setContentsMargins(0, 0, 0, 0);
    // The -150 is in minor units, so it is 1.50 below zero, and with redNegative set it shows the
    // red that a plain amount would not have.
    factColumn->addWidget(new AcKeyValue("Total", new Amount(-150, money, {.withCode = true, .redNegative = true})));
    factColumn->addWidget(AcKeyValue::text("Reference", "PO-2291"));
    // At 0.9 the fill is past the warning mark of 0.85 but not over the full bar, which gives
    // amber.
    factColumn->addWidget(new AcProgress(0.9));
    column->addWidget(rowOf({facts, acEmptyState(AcIcon::search, "No documents", "Nothing matches these filters."),
                             acSkeleton(92, 17)}));
    // Without this the rows would be spread over the spare height of the window.
    column->addStretch();
    return page;
}

TEST(AcKitGallery, EveryControlInBothPalettes)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Set before gallery() runs, so the controls are built under the palette being pictured,
        // and released after the window, which is declared later.
        oz::test::PlatformLookScope look(dark);
        tk::NavigatorKey key;
        tk::Navigator window(key, [](const QString &, const std::any &) -> QWidget * { return nullptr; });
        window.push(gallery(), QStringLiteral("gallery"));
        window.resize(1280, 720);
        window.show();
        // Lets the layout and the first paint happen before the picture is taken.
        QCoreApplication::processEvents();
        // Confirms that the scope really switched the palette; if it had not, both pictures would
        // show the same one under different names.
        EXPECT_EQ(AcColors::isDark(), dark);
        EXPECT_FALSE(oz::test::snapshot(&window, dark ? QStringLiteral("accounting/kit_gallery_dark")
                                                       : QStringLiteral("accounting/kit_gallery_light"))
                         .isEmpty());
    }
}

} // namespace
} // namespace oz::accounting
