/*
 * Checks the small display pieces of the accounting kit one by one: which badge a document or
 * price source gets, how an amount is written and coloured, and how a progress fraction becomes a
 * fill. The badge and progress rules are plain functions, so their tests walk a table of inputs
 * and compare returned values, with the row's name in any failure. The banner test instead builds
 * a small page, because it is about finding banners among other children. No window is shown.
 */
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_progress.h"
#include "accounting/src/ui/kit/amount.h"
#include "accounting/src/ui/kit/quote_line_badges.h"

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace oz::accounting {
namespace {

// The name goes into the failure trace, so a failing row can be told apart from its neighbours in
// the loop.
struct StatusCase {
    const char *name;
    DocumentStatus status;
    // No value means a document without a due date, which is a different case from 0, due today.
    std::optional<int> dueInDays; // from today
    AcBadgeLook expected;
};

TEST(AcBadgeStatus, OnlyAnOpenDocumentDueBeforeTodayIsOverdue)
{
    // The day is passed to the function under test, so the results do not depend on when the test
    // runs.
    const QDate today(2025, 6, 18);
    const AcBadgeLook overdue{QStringLiteral("Overdue"), AcTone::negative};
    const AcBadgeLook open{QStringLiteral("Open"), AcTone::info};
    const StatusCase cases[] = {
        {"awaiting_due_yesterday", DocumentStatus::awaitingPayment, -1, overdue},
        {"awaiting_due_today", DocumentStatus::awaitingPayment, 0, open},
        {"awaiting_due_tomorrow", DocumentStatus::awaitingPayment, 1, open},
        {"awaiting_without_due_date", DocumentStatus::awaitingPayment, std::nullopt, open},
        {"part_paid_due_last_week", DocumentStatus::partiallyPaid, -7, overdue},
        {"part_paid_due_tomorrow", DocumentStatus::partiallyPaid, 1, {QStringLiteral("Part paid"), AcTone::warning}},
        {"paid_long_past_due", DocumentStatus::paid, -30, {QStringLiteral("Paid"), AcTone::positive}},
        {"draft_long_past_due", DocumentStatus::draft, -30, {QStringLiteral("Draft"), AcTone::neutral}},
        {"voided_long_past_due", DocumentStatus::voided, -30, {QStringLiteral("Void"), AcTone::neutral}},
    };
    for (const StatusCase &row : cases) {
        SCOPED_TRACE(row.name);
        // The condition asks whether a number is present, not whether it is non-zero, so 0 still
        // gives 18 June. With today at 18 June, -1 gives 17 June and -30 gives 19 May.
        const std::optional<QDate> due = row.dueInDays ? std::optional(today.addDays(*row.dueInDays)) : std::nullopt;
        EXPECT_EQ(documentStatusBadge(row.status, due, today), row.expected);
    }
}

TEST(QuoteLineBadges, EachPriceSourceHasItsLabelAndTone)
{
    EXPECT_EQ(priceSourceBadgeLook(LinePriceSource::base), (AcBadgeLook{"Base rate", AcTone::info}));
    EXPECT_EQ(priceSourceBadgeLook(LinePriceSource::option), (AcBadgeLook{"Option rate", AcTone::info}));
    EXPECT_EQ(priceSourceBadgeLook(LinePriceSource::manual), (AcBadgeLook{"Manual price", AcTone::neutral}));
    EXPECT_EQ(priceSourceBadgeLook(LinePriceSource::overridden), (AcBadgeLook{"Overridden", AcTone::warning}));
    // The badge is made without a parent here, so the unique_ptr is what deletes it.
    const std::unique_ptr<AcBadge> review(reviewBadge());
    EXPECT_EQ(review->toolTip(), "Estimated price: check it before sending the quote");
    const std::unique_ptr<AcBadge> changed(taskChangedBadge());
    EXPECT_EQ(changed->look(), (AcBadgeLook{"Task changed since quoted", AcTone::negative}));
}

TEST(Amount, ANegativeAmountIsInParenthesesAndRedOnlyWhenAsked)
{
    const Money money(QStringLiteral("AED"), 2);
    // Amounts are whole minor units: with two decimals, -150 is written as 1.50 in parentheses.
    const Amount plain(-150, money);
    EXPECT_EQ(plain.text(), "(1.50)");
    EXPECT_EQ(plain.color(), AcText::amount().color);
    const Amount red(-150, money, {.redNegative = true});
    EXPECT_EQ(red.color(), AcColors::red700());
    const Amount zero(0, money, {.redNegative = true});
    EXPECT_EQ(zero.text(), "0.00");
    EXPECT_EQ(zero.color(), AcText::amount().color) << "zero is never red";
    const Amount coded(123456, money, {.withCode = true});
    EXPECT_EQ(coded.text(), "AED 1,234.56");
}

struct ProgressCase {
    const char *name;
    qreal fraction;
    qreal share;
    // A function, so the colour is looked up when a row is compared and not when the table is
    // built.
    std::function<QColor()> color;
};

TEST(AcBanner, APageFindsItsBannersAndNoOtherWidgetAsOne)
{
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    column->addWidget(new QLabel(QStringLiteral("Scan a barcode")));
    auto *tile = new QWidget;
    column->addWidget(tile);
    column->addWidget(new AcBanner(QStringLiteral("The bill could not be read."), AcTone::negative));
    column->addWidget(new AcBanner(QString(), AcTone::warning));
    EXPECT_EQ(qobject_cast<AcBanner *>(tile), nullptr);
    QStringList messages;
    // findChildren matches by meta-object. A banner class without one of its own would be matched
    // as its base class, and other widgets could then come back as banners.
    for (const AcBanner *banner : page.findChildren<AcBanner *>())
        messages << banner->message();
    EXPECT_EQ(messages, (QStringList{QStringLiteral("The bill could not be read."), QString()}));
}

TEST(AcProgress, TheFillIsClampedAndColouredByHowFarItGot)
{
    const ProgressCase cases[] = {
        {"over_budget", 1.2, 1.0, &AcColors::red},
        {"nearly_there", 0.9, 0.9, &AcColors::amber},
        {"exactly_the_warning_mark", 0.85, 0.85, &AcColors::blue},
        {"exactly_full", 1.0, 1.0, &AcColors::amber},
        {"negative", -0.5, 0.0, &AcColors::blue},
        {"not_a_number", std::numeric_limits<qreal>::quiet_NaN(), 0.0, &AcColors::blue},
    };
    for (const ProgressCase &row : cases) {
        SCOPED_TRACE(row.name);
        // The colour follows the fraction before clamping: 1.0 and 1.2 both fill the whole bar,
        // yet the first is amber and the second red. The warning mark itself, 0.85, is still blue.
        const AcProgressFill fill = acProgressFill(row.fraction);
        EXPECT_DOUBLE_EQ(fill.share, row.share);
        // With a share of 0 there is nothing to paint, so such rows compare the share alone.
        if (row.share > 0) {
            EXPECT_EQ(fill.color, row.color());
        }
    }
    // Left to the rule, 0.95 would be amber, as 0.9 is in the table.
    EXPECT_EQ(acProgressFill(0.95, AcColors::green()).color, AcColors::green()) << "the page's own colour wins";
}

} // namespace
} // namespace oz::accounting
