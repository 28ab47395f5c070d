/*
 * Drives the dialog that composes a journal report, from its first defaults to the spec it hands
 * back. The fixture opens the dialog over the root page, keeps the future it returns and finds the
 * builder in the navigator's overlay. Tests then tap chips and buttons or set the spec directly,
 * and compare the builder's live spec with what the controls show. Run completes the future with a
 * spec and Cancel completes it with nothing, so a test that checks the outcome awaits that future
 * last. The final test goes through the whole flow, from launching the builder to the report page.
 */
#include "accounting/src/ui/screens/journals_screen/journal_report_builder.h"

#include "accounting/src/domain/period_presets.h"
#include "accounting/src/ui/kit/ac_choice_list.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_menu.h"
#include "accounting/src/ui/kit/ac_field_button.h"
#include "accounting/src/ui/kit/ac_icon_buttons.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/journals_screen/journal_account_checklist.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_chip.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_screen.h"
#include "tests/app/accounting/ui/screens/accounts/accounts_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QLineEdit>

#include <toolkit/async/launch.h>

namespace oz::accounting::test {
namespace {

class JournalReportBuilderTest : public AccountsPageTest
{
protected:
    // Opens the builder as the report page does and hands back its controller.
    JournalReportBuilder *open(std::optional<JournalReportSpec> initial = std::nullopt)
    {
        // The future is stored rather than awaited, since it completes only when the dialog is run
        // or cancelled, which the test does later.
        result.emplace(showJournalReportBuilder(root, std::move(initial)));
        EXPECT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<JournalReportBuilder *>() != nullptr; }, 5000));
        // Waiting out the opening animation means later clicks and snapshots meet the dialog in
        // its final place.
        EXPECT_TRUE(oz::test::waitForAnimationsToEnd(navigator));
        return navigator.overlay()->findChild<JournalReportBuilder *>();
    }

    [[nodiscard]] JournalReportChip *chip(const JournalReportBuilder *builder, const QString &label) const
    {
        // Chips are looked up anew on every call, because a change of the spec can redraw the
        // dialog. Null means no chip has that label, which a test can use to prove that an option
        // is gone.
        for (JournalReportChip *chip : builder->dialog()->findChildren<JournalReportChip *>())
            if (chip->label() == label)
                return chip;
        return nullptr;
    }

    static void tap(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Empty until open() runs. The outer optional is for that; the inner one is the dialog's
    // answer, where nullopt stands for a cancelled builder.
    std::optional<tk::Future<std::optional<JournalReportSpec>>> result;
};

TEST_F(JournalReportBuilderTest, ANewBuilderStartsOnThisMonthsJournalDetail)
{
    JournalReportBuilder *builder = open();
    ASSERT_NE(builder, nullptr);
    const JournalReportSpec &spec = builder->spec();
    EXPECT_EQ(spec.kind, JournalReportKind::detail);
    EXPECT_EQ(spec.span, periodPresets(1).front().span);
    EXPECT_EQ(spec.columns, defaultColumns(JournalReportKind::detail));
    EXPECT_EQ(spec.columns.size(), 7u);
    EXPECT_EQ(spec.sort, JournalSort::oldest);
    EXPECT_EQ(spec.grouping, DetailGrouping::none);
    EXPECT_TRUE(spec.includeReversed);
    EXPECT_TRUE(oz::test::snapshot(&navigator, QStringLiteral("journal_reports/builder_detail")).size() > 0);

    // Leaves a source picked before the kind changes: going to the manual audit must replace
    // Invoice with manual alone, and going on to account activity must drop manual too, so that no
    // source filter is carried from kind to kind.
    tap(chip(builder, QStringLiteral("Invoice")));
    builder->pickKind(JournalReportKind::manualAudit);
    EXPECT_EQ(chip(builder, QStringLiteral("All sources")), nullptr) << "the audit offers no sources";
    EXPECT_EQ(builder->spec().sources, std::set{JournalSource::manual});
    builder->pickKind(JournalReportKind::accountActivity);
    EXPECT_TRUE(builder->spec().sources.empty());
    oz::test::runUntilIdle();
    EXPECT_TRUE(oz::test::snapshot(&navigator, QStringLiteral("journal_reports/builder_account_activity")).size() > 0);
}

TEST_F(JournalReportBuilderTest, RunNeedsAColumnAndStoresTheSearchTrimmed)
{
    JournalReportBuilder *builder = open();
    ASSERT_NE(builder, nullptr);
    // A tap toggles a chip, so only chips whose column is now in the spec are tapped; tapping the
    // others would add their columns instead of emptying the set.
    for (const JournalColumn column : columns(JournalReportKind::detail))
        if (builder->spec().columns.contains(column))
            tap(chip(builder, label(column)));
    EXPECT_TRUE(builder->spec().columns.empty());
    EXPECT_FALSE(builder->runButton()->isEnabled());
    EXPECT_NE(builder->dialog()->findChild<QLabel *>(QStringLiteral("journalReportNoColumns")), nullptr);

    // "All" selects all the columns of the kind, not just the defaults, which enables Run again
    // and takes the warning label away.
    tap(builder->dialog()->findChild<RoleButton *>(QStringLiteral("journalReportAll")));
    EXPECT_EQ(builder->spec().columns.size(), columns(JournalReportKind::detail).size());
    EXPECT_TRUE(builder->runButton()->isEnabled());
    EXPECT_EQ(builder->dialog()->findChild<QLabel *>(QStringLiteral("journalReportNoColumns")), nullptr);

    auto *search = qobject_cast<QLineEdit *>(builder->searchField()->editor());
    ASSERT_NE(search, nullptr);
    // The surrounding spaces are deliberate. They must survive the redraw that the Bill tap
    // causes, and be trimmed only in the spec that Run returns: "  rent " in the field, "rent" in
    // the result.
    search->setText(QStringLiteral("  rent "));
    tap(chip(builder, QStringLiteral("Bill")));
    EXPECT_EQ(search->text(), "  rent ") << "a redraw keeps the typed text";
    tap(builder->runButton());
    // The future completes after the tap on Run, so the result is awaited rather than read from
    // the builder.
    const std::optional<JournalReportSpec> spec = oz::test::waitForFuture(*result);
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->search, "rent");
    EXPECT_EQ(spec->sources, std::set{JournalSource::bill});
}

TEST_F(JournalReportBuilderTest, CancelKeepsNothingTyped)
{
    // Passing a spec shows that the builder starts from it: the kind is summary here, where a
    // builder opened without one starts on detail.
    JournalReportBuilder *builder = open(JournalReportSpec::initial(JournalReportKind::summary, DateSpan(QDate(2025, 3, 1), QDate(2025, 3, 31))));
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->spec().kind, JournalReportKind::summary);
    qobject_cast<QLineEdit *>(builder->searchField()->editor())->setText(QStringLiteral("rent"));
    tap(builder->dialog()->findChild<RoleButton *>(QStringLiteral("journalReportCancel")));
    // The typed search is dropped along with the rest, since a cancelled builder returns no spec
    // at all.
    EXPECT_EQ(oz::test::waitForFuture(*result), std::nullopt);
}

TEST_F(JournalReportBuilderTest, TheAccountsFieldReadsTheChoiceAndTheChecklistTicksWhatItFinds)
{
    JournalReportBuilder *builder = open();
    ASSERT_NE(builder, nullptr);
    builder->setSpec(builder->spec().copyWith({.accountIds = std::set{QStringLiteral("a-rent")}}));
    // An id that the chart cannot resolve reads as a count, so until the chart loads the chosen
    // a-rent shows "1 account". The text changing is the sign that accounts can now be named.
    ASSERT_TRUE(oz::test::waitUntil([builder] { return builder->accountsField()->shownText() != "1 account"; }, 5000)) << "the chart loads";
    // Covers how the field words its choice: an empty set means all accounts, one known id gives
    // code and name, one id missing from the chart falls back to a count, and several ids give a
    // count.
    const struct {
        std::set<QString> ids;
        const char *text;
    } cases[] = {
        {{}, "All accounts"},
        {{QStringLiteral("a-rent")}, "6100 · Rent"},
        {{QStringLiteral("a-gone")}, "1 account"},
        {{QStringLiteral("a-rent"), QStringLiteral("a-cash"), QStringLiteral("a-sales")}, "3 accounts"},
    };
    for (const auto &sample : cases) {
        builder->setSpec(builder->spec().copyWith({.accountIds = sample.ids}));
        EXPECT_EQ(builder->accountsField()->shownText(), QString::fromUtf8(sample.text));
        // A clear button that does not exist and one that is hidden both count as not offered; it
        // must show exactly when some account is chosen.
        EXPECT_EQ(builder->accountsField()->clearButton() != nullptr && !builder->accountsField()->clearButton()->isHidden(), !sample.ids.empty())
            << sample.text;
    }
    // The last case left three accounts chosen, so the clear button is there to be tapped and the
    // set has something to lose.
    tap(builder->accountsField()->clearButton());
    EXPECT_TRUE(builder->spec().accountIds.empty());

    tap(builder->accountsField());
    ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<JournalAccountChecklist *>() != nullptr; }, 5000));
    ASSERT_TRUE(oz::test::waitForAnimationsToEnd(navigator));
    JournalAccountChecklist *checklist = navigator.overlay()->findChild<JournalAccountChecklist *>();
    EXPECT_EQ(checklist->list()->rows().size(), 6U);
    // The search is trimmed and ignores case: "  RE " is matched as "re", which leaves one of the
    // six rows, 6100 · Rent.
    checklist->setSearch(QStringLiteral("  RE "));
    ASSERT_EQ(checklist->list()->rows().size(), 1U) << "only Rent's code or name holds \"re\"";
    EXPECT_EQ(checklist->list()->rows().front().label, "6100 · Rent");
    // The row is clicked through the viewport at the centre of its rectangle, since the list gives
    // positions by index.
    QTest::mouseClick(checklist->list()->viewport(), Qt::LeftButton, {}, checklist->list()->entryRect(0).center());
    EXPECT_TRUE(checklist->list()->rows().front().checked);
    // Emptying the search brings all six rows back, and the tick set while the list was filtered
    // is kept, as the spec shows after Done.
    checklist->setSearch(QString());
    EXPECT_EQ(checklist->list()->rows().size(), 6U);
    EXPECT_TRUE(oz::test::snapshot(&navigator, QStringLiteral("journal_reports/account_checklist")).size() > 0);
    tap(checklist->dialog()->findChild<RoleButton *>(QStringLiteral("journalAccountDone")));
    // The ticked accounts reach the builder's spec some time after the tap on Done, so the test
    // waits for them.
    ASSERT_TRUE(oz::test::waitUntil([builder] { return !builder->spec().accountIds.empty(); }, 5000));
    EXPECT_EQ(builder->spec().accountIds, std::set{QStringLiteral("a-rent")});
    EXPECT_EQ(builder->accountsField()->shownText(), "6100 · Rent");
}

TEST_F(JournalReportBuilderTest, PostedByOffersEveryMemberAfterAnyone)
{
    // The members are answered before the builder opens, and in the order Omar, Dana, so that the
    // expected Anyone, Dana, Omar cannot come from merely keeping the order of the answer.
    books.answer(QStringLiteral("directory.members"),
                 R"([{"id":"m2","name":"Omar","role":"admin","email":"o@x","color":null},)"
                 R"({"id":"m1","name":"Dana","role":"member","email":"d@x","color":null}])");
    JournalReportBuilder *builder = open();
    ASSERT_NE(builder, nullptr);
    // What the "Posted by" menu offers, opened and closed again as a user glances at it.
    const auto offered = [builder] {
        QStringList names;
        // Hidden dropdowns of the same name are skipped, so the names come from what is on screen.
        // With none visible the list is empty and the caller's wait tries again.
        for (AcDropdownBase *poster : builder->parent()->findChildren<AcDropdownBase *>(QStringLiteral("journalReportPoster"))) {
            if (!poster->isVisible())
                continue;
            poster->openMenu();
            for (const QWidget *entry : poster->menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry")))
                names.append(entry->accessibleName());
            // Closing the menu lets the next poll open it afresh, with whatever members have
            // arrived by then.
            poster->menu()->dismiss();
        }
        return names;
    };
    // Three entries are "Anyone" plus the two members; fewer means that the directory has not been
    // loaded into the menu yet.
    ASSERT_TRUE(oz::test::waitUntil([&offered] { return offered().size() == 3; }, 5000));
    EXPECT_EQ(offered(), (QStringList{"Anyone", "Dana", "Omar"}));
}

TEST_F(JournalReportBuilderTest, RunningAReportOpensItsPageAndCancellingOpensNone)
{
    books.answer(QStringLiteral("reports.journalLines"), R"({"span":{"start":20250301,"end":20250331},"lines":[],"openings":{}})");
    // Cancel goes first on purpose. The run pass leaves its report page on the navigator, and that
    // page would be found by the cancel pass if the order were turned round.
    for (const bool run : {false, true}) {
        SCOPED_TRACE(run);
        tk::launch(root, runJournalReport(root));
        ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<JournalReportBuilder *>() != nullptr; }, 5000));
        ASSERT_TRUE(oz::test::waitForAnimationsToEnd(navigator));
        JournalReportBuilder *builder = navigator.overlay()->findChild<JournalReportBuilder *>();
        // The cast gives both arms of the conditional one type, QWidget *, which is what tap
        // takes.
        tap(run ? static_cast<QWidget *>(builder->runButton()) : builder->dialog()->findChild<RoleButton *>(QStringLiteral("journalReportCancel")));
        ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<JournalReportBuilder *>() == nullptr; }, 5000));
        // The builder leaves the overlay before the flow is necessarily finished, so pending work
        // is run before looking for a report page.
        oz::test::runUntilIdle();
        EXPECT_EQ(navigator.findChild<JournalReportScreen *>() != nullptr, run);
    }
}

} // namespace
} // namespace oz::accounting::test
