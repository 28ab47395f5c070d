/*
 * Drives the tax code list and its dialog against canned books and checks the JSON that a save
 * sends. The fixture loads one active and one archived code, and the tests open the dialog either
 * directly or by clicking a row. A successful save is followed by waiting for its toast before the
 * last request body is read, because the request runs asynchronously. The rejected inputs are
 * checked from the other side: the same dialog must still be open, with its error or its typed
 * text intact.
 */
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/tax/tax_code_dialog.h"
#include "accounting/src/ui/screens/tax/tax_code_list.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/screens/tax/tax_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::accounting::tax_test {
namespace {

// The category follows from the rate: above 0 gives standard, 0 gives zero rated. Both constants
// below have positive rates (5 and 12.5), so both are standard, and the body expected after saving
// the archived code relies on that.
TaxCode taxCode(const QString &id, const QString &code, const QString &name, double rate, bool active)
{
    TaxCode made;
    made.id = id;
    made.code = code;
    made.name = name;
    made.rate = rate;
    made.category = rate > 0 ? TaxCategory::standard : TaxCategory::zeroRated;
    made.isActive = active;
    made.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    return made;
}

const TaxCode kStandard = taxCode(QStringLiteral("tc-sr"), QStringLiteral("SR"), QStringLiteral("Standard rated 5%"), 5, true);
const TaxCode kOldRate = taxCode(QStringLiteral("tc-old"), QStringLiteral("S12"), QStringLiteral("Old rate 12.5%"), 12.5, false);

class TaxCodesTest : public TaxFixture
{
protected:
    void SetUp() override
    {
        // The base setup answers `chart.taxCodes` with an empty list, so the two rows have to be
        // set after it, and before the list is created and shown.
        TaxFixture::SetUp();
        books.answer(QStringLiteral("chart.taxCodes"), rowsJson(std::vector{kStandard, kOldRate}));
        books.answer(QStringLiteral("chart.saveTaxCode"), "\"tc-new\"");
        list = new TaxCodeList(container.ref());
        show(list);
        // Rows arrive asynchronously. Without this wait a test could click or grab a row that is
        // not drawn yet.
        EXPECT_TRUE(oz::test::waitUntil([this] { return list->table()->rows().size() == 2; }, 5000));
    }

    // Passing `std::nullopt` opens the dialog for a new code, passing a code opens it for editing.
    // The result can be null when no dialog appears in time, hence the assertions in the callers.
    TaxCodeDialog *open(const std::optional<TaxCode> &code)
    {
        showTaxCodeDialog(list, code);
        return waitForDialog<TaxCodeDialog>();
    }

    // The darkest grey in the code cell of the shown row: lighter when the row is dimmed.
    [[nodiscard]] int darkestInCode(int shownRow) const
    {
        const QImage picture = list->table()->body()->viewport()->grab().toImage();
        const QRect row = list->table()->rowRect(shownRow);
        int darkest = 255;
        // Only the first 60 logical pixels of the row are scanned. `rowRect` is in logical pixels
        // but the image is in device pixels, so each point is scaled: at a ratio of 2, point (10,
        // 5) reads pixel (20, 10).
        for (int x = row.left(); x < row.left() + 60; ++x)
            for (int y = row.top(); y <= row.bottom(); ++y)
                darkest = std::min(darkest, qGray(picture.pixel(QPoint(x, y) * picture.devicePixelRatio())));
        return darkest;
    }

    TaxCodeList *list = nullptr;
};

TEST_F(TaxCodesTest, TheRateIsSentAsANumberAndOneThatIsNoNumberStopsTheSave)
{
    struct Case {
        const char *typed;
        double sent;
    };
    // A grouping comma is dropped, surrounding spaces are ignored, and an empty field counts as a
    // rate of 0 instead of an error.
    for (const Case &c : {Case{"1,000", 1000}, Case{" 7.5 ", 7.5}, Case{"", 0}}) {
        SCOPED_TRACE(c.typed);
        TaxCodeDialog *dialog = open(std::nullopt);
        ASSERT_NE(dialog, nullptr);
        dialog->codeField()->setText(QStringLiteral("X"));
        dialog->rateField()->setText(QString::fromLatin1(c.typed));
        kit_test::click(dialog->saveButton());
        ASSERT_TRUE(waitForToast("Tax code saved"));
        EXPECT_EQ(lastBody(QStringLiteral("chart.saveTaxCode"))["rate"], c.sent);
        // The old dialog must be gone before the next round, or `open` could return it instead of
        // the new one.
        ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000));
        // Each round waits for the same toast text, so a leftover toast would end the next wait
        // before that round's save was answered.
        ToastManager::instance().clear();
    }

    // The rounds above have already sent saves, so the count is compared with this starting point
    // and not with zero.
    const int sent = books.sent(QStringLiteral("chart.saveTaxCode"));
    TaxCodeDialog *dialog = open(std::nullopt);
    // Letters never reach the field; what a slip of the keys leaves is no number either.
    QTest::keyClicks(dialog->rateField()->editor(), QStringLiteral("abc"));
    EXPECT_EQ(dialog->rateField()->text(), "");
    // Real key presses are used because the field filters what is typed. Digits and dots pass one
    // by one, so "7..5" gets in and is only caught on saving.
    QTest::keyClicks(dialog->rateField()->editor(), QStringLiteral("7..5"));
    kit_test::click(dialog->saveButton());
    // Lets any request that was wrongly started go out, so that the unchanged count below means
    // something.
    oz::test::runUntilIdle();
    EXPECT_EQ(kit_test::shownError(dialog->rateField()), "Not a number");
    EXPECT_EQ(books.sent(QStringLiteral("chart.saveTaxCode")), sent);
    EXPECT_EQ(waitForDialog<TaxCodeDialog>(), dialog);
}

TEST_F(TaxCodesTest, ANewCodeIsSentWithoutAnIdActiveAndAsTyped)
{
    TaxCodeDialog *dialog = open(std::nullopt);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialog()->title(), "New tax code");
    EXPECT_EQ(dialog->dialog()->subtitle(), "");
    // A new code offers no active switch, yet the body below still carries `isActive` as true.
    EXPECT_EQ(dialog->activeRow(), nullptr);
    EXPECT_EQ(dialog->categoryField()->shownText(), "Standard rated");
    // The layout has to settle before the positions of the two fields can be compared.
    oz::test::runUntilIdle();
    EXPECT_TRUE(kit_test::sideBySide(dialog->codeField(), dialog->rateField())) << "code and rate share a row";

    dialog->codeField()->setText(QStringLiteral(" EX "));
    dialog->nameField()->setText(QStringLiteral("Exports "));
    dialog->rateField()->setText(QStringLiteral("0"));
    kit_test::click(dialog->categoryField()->field());
    ASSERT_NE(dialog->categoryField()->menu(), nullptr);
    const QList<QWidget *> entries = dialog->categoryField()->menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry"));
    // Guards the index used next: the export category is the fourth of eight entries, so adding or
    // reordering categories means adjusting both numbers.
    ASSERT_EQ(entries.size(), 8);
    kit_test::click(entries[3]);
    EXPECT_EQ(dialog->categoryField()->shownText(), "Export (zero rated)");
    kit_test::click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Tax code saved"));
    // The spaces in " EX " and "Exports " are sent untouched, unlike those around a rate, and a
    // new code goes out with a null id.
    EXPECT_EQ(lastBody(QStringLiteral("chart.saveTaxCode")),
              tk::Json::parse(R"({"id":null,"code":" EX ","name":"Exports ","rate":0.0,"category":"export","isActive":true})"));
}

TEST_F(TaxCodesTest, EditingKeepsTheTitleItOpenedWithAndAnArchivedCodeCanBeSwitchedBackOn)
{
    TaxCodeDialog *dialog = open(kStandard);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialog()->title(), "Edit SR");
    EXPECT_EQ(dialog->dialog()->subtitle(), "When a rate changes, archive this code and create a new one so past returns stay correct.");
    EXPECT_EQ(dialog->rateField()->text(), "5");
    QTest::keyClicks(dialog->codeField()->editor(), QStringLiteral("X"));
    // Shows that the keystroke landed; otherwise the unchanged title checked next would prove
    // nothing.
    EXPECT_EQ(dialog->codeField()->text(), "SRX");
    EXPECT_EQ(dialog->dialog()->title(), "Edit SR");
    closeAcDialog(dialog->dialog());
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000));

    // The archived code is drawn dimmed; a click on it opens it.
    EXPECT_GT(darkestInCode(1), darkestInCode(0) + 40);
    // The click goes to the viewport because `rowRect` gives its coordinates there. Row 1 is the
    // archived code, which the list still shows.
    QTest::mouseClick(list->table()->body()->viewport(), Qt::LeftButton, {}, list->table()->rowRect(1).center());
    dialog = waitForDialog<TaxCodeDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialog()->title(), "Edit S12");
    EXPECT_EQ(dialog->rateField()->text(), "12.5");
    ASSERT_NE(dialog->activeRow(), nullptr);
    EXPECT_FALSE(kit_test::switchedOn(dialog->activeRow()));
    kit_test::click(kit_test::switchOf(dialog->activeRow()));
    EXPECT_TRUE(kit_test::switchedOn(dialog->activeRow()));
    kit_test::click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Tax code saved"));
    // Apart from `isActive`, which went from false to true, the stored values come back unchanged,
    // and the id makes this a change to an existing code.
    EXPECT_EQ(lastBody(QStringLiteral("chart.saveTaxCode")),
              tk::Json::parse(R"({"id":"tc-old","code":"S12","name":"Old rate 12.5%","rate":12.5,"category":"standard","isActive":true})"));
}

TEST_F(TaxCodesTest, ARefusedSaveKeepsTheDialogAndWhatWasTyped)
{
    // Replaces the successful answer from the setup; the refusal's text is what the toast is
    // expected to show.
    books.refuse(QStringLiteral("chart.saveTaxCode"), "A tax code SR already exists.");
    TaxCodeDialog *dialog = open(std::nullopt);
    dialog->codeField()->setText(QStringLiteral("SR"));
    kit_test::click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("A tax code SR already exists."));
    EXPECT_EQ(waitForDialog<TaxCodeDialog>(), dialog);
    EXPECT_EQ(dialog->codeField()->text(), "SR");
    // The button must leave its busy state after a refusal so the user can correct the code and
    // save again.
    EXPECT_FALSE(dialog->saveButton()->isBusy());
}

} // namespace
} // namespace oz::accounting::tax_test
