/*
 * Drives the return view and its filing and payment dialogs as a user would, against scripted
 * answers from the books and a scripted host for saving files. A test sets any special answers
 * first, opens the view on a period, waits for the loading to end, then reads widgets by object
 * name, clicks, and checks the texts, toasts and request bodies. Several tests go on to give the
 * same view another period, which checks that nothing of the previous one lingers. Others fix the
 * width, to check what scrolls and what stays readable in a narrow space.
 */
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/tax/boxes_table.h"
#include "accounting/src/ui/screens/tax/file_dialog.h"
#include "accounting/src/ui/screens/tax/pay_return_dialog.h"
#include "accounting/src/ui/screens/tax/return_view.h"
#include "tests/app/accounting/ui/kit/painted_texts.h"
#include "tests/app/accounting/ui/screens/tax/tax_fixture.h"
#include "tests/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>

#include <set>

namespace oz::accounting::tax_test {
namespace {

class ReturnViewTest : public TaxFixture
{
protected:
    // The view of `period`, once its return has come.
    ReturnView *openReturn(const TaxPeriod &period, int width = 1280)
    {
        view = new ReturnView(container.ref(), period, settings);
        show(view, width);
        // Waits only for the spinner to go, so a view that ends in an error also counts as come;
        // tests check which of the two they got. A timeout is reported here, but the view is still
        // returned.
        EXPECT_TRUE(oz::test::waitUntil([this] { return view->async()->shown() != AcAsync::Shown::spinner; }, 5000));
        return view;
    }

    // Looked up afresh on each call, so after setPeriod a test reads the panel now present; null
    // while there is none, which the waits below allow for.
    [[nodiscard]] AcPanel *returnPanel() const { return view->findChild<AcPanel *>(QStringLiteral("returnPanel")); }
    // Null when the period offers no action, which is how tests check that nothing can be done.
    [[nodiscard]] RoleButton *action() const { return view->findChild<RoleButton *>(QStringLiteral("returnAction")); }

    // Joins each of the four figures as "label=value", so one comparison covers both the wording
    // and the order; place 2 is the net and place 3 the status.
    [[nodiscard]] QStringList figures() const
    {
        QStringList texts;
        for (int place = 0; place < 4; ++place)
            texts << labelText(view, QStringLiteral("returnFigureLabel_%1").arg(place)) + QLatin1Char('=') +
                         labelText(view, QStringLiteral("returnFigureValue_%1").arg(place));
        return texts;
    }

    // Set by openReturn, which must run before the helpers above, as they use it unchecked.
    ReturnView *view = nullptr;
};

TEST_F(ReturnViewTest, AnEndedUnfiledPeriodOffersFilingAndAnOpenOneNothing)
{
    openReturn(endedQuarter());
    EXPECT_EQ(panelTitle(returnPanel()), "VAT 201 · Jan–Mar 2026");
    EXPECT_EQ(returnPanel()->subtitle(), "Due 28/04/2026 – review the figures, then file with Federal Tax Authority (FTA)");
    ASSERT_NE(action(), nullptr);
    EXPECT_EQ(action()->text(), "Mark as filed");
    // The net is 1,500.00 - 300.00 = 1,200.00.
    EXPECT_EQ(figures(), (QStringList{"OUTPUT TAX=AED 1,500.00", "INPUT TAX=AED 300.00", "NET PAYABLE=AED 1,200.00", "STATUS=Overdue"}));
    // The prepared form: sections as bands, the total in whole units.
    const auto *boxes = view->findChild<BoxesTable *>();
    ASSERT_NE(boxes, nullptr);
    // A band is a row with its title alone, other rows join box, label, net and tax with bars.
    // Payable tax has no net, hence the two bars together, and its whole-unit amount shows no
    // decimals.
    EXPECT_EQ(boxes->rowTexts(), (QStringList{"SALES", "1a|Standard rated supplies|30,000.00|1,500.00", "PURCHASES",
                                              "9|Recoverable tax|6,000.00|300.00", "14|Payable tax||1,200"}));
    EXPECT_EQ(view->findChild<AcBanner *>(QStringLiteral("returnChangedBanner")), nullptr);

    view->setPeriod(openPeriod(), settings);
    // The new period has to load, and the panel may be missing meanwhile, so the null check comes
    // first. The old subtitle starts with "Due", so it can't end the wait early.
    ASSERT_TRUE(oz::test::waitUntil([this] { return returnPanel() && returnPanel()->subtitle().startsWith("Period"); }, 5000));
    EXPECT_EQ(returnPanel()->subtitle(), "Period still open – figures update as you post");
    EXPECT_EQ(action(), nullptr);
    EXPECT_EQ(labelText(view, QStringLiteral("returnFigureValue_3")), "Open");
}

TEST_F(ReturnViewTest, AFiledReturnShowsItsFiledFiguresAndWarnsWhenPostingsMovedSince)
{
    // Filed at 1,100.00 while the books now give 1,200.00, so the figures must stay at the filed
    // ones and the banner must name the new net.
    openReturn(filedQuarter(110000));
    EXPECT_EQ(returnPanel()->subtitle(), "Filed 10/04/2026 · not yet paid");
    EXPECT_EQ(action()->text(), "Record payment");
    EXPECT_EQ(figures(), (QStringList{"OUTPUT TAX=AED 1,500.00", "INPUT TAX=AED 400.00", "NET PAYABLE=AED 1,100.00", "STATUS=Filed"}));
    // The snapshot: no bands, no totals, and decimals where the prepared line had whole units.
    EXPECT_EQ(view->findChild<BoxesTable *>()->rowTexts(),
              (QStringList{"1a|Standard rated supplies|30,000.00|1,500.00", "14|Payable tax||1,200.67"}));
    const auto *changed = view->findChild<AcBanner *>(QStringLiteral("returnChangedBanner"));
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->tone(), AcTone::negative);
    // Only the beginning is compared, enough to pin the current net; the rest of the message is
    // left free.
    EXPECT_TRUE(changed->message().startsWith("Posted figures for this period no longer match the filed return (now AED 1,200.00). "))
        << changed->message().toStdString();

    // A net of -5000 shows as a positive 50.00, with the label alone telling that it is a refund.
    TaxPeriod refund = filedQuarter(-5000);
    refund.filed->reference = QStringLiteral("FTA-77");
    view->setPeriod(refund, settings);
    EXPECT_EQ(returnPanel()->subtitle(), "Filed 10/04/2026 · ref FTA-77 · not yet refunded");
    EXPECT_EQ(action()->text(), "Record refund");
    EXPECT_EQ(labelText(view, QStringLiteral("returnFigureLabel_2")), "NET REFUNDABLE");
    EXPECT_EQ(labelText(view, QStringLiteral("returnFigureValue_2")), "AED 50.00");

    // The filed net equals the 1,200.00 in the books, so the banner from the earlier periods has
    // to disappear, and the payment entry takes the action away.
    TaxPeriod settled = filedQuarter(120000);
    settled.filed->paymentEntryId = QStringLiteral("je-9");
    view->setPeriod(settled, settings);
    EXPECT_EQ(returnPanel()->subtitle(), "Filed 10/04/2026 · settled");
    EXPECT_EQ(action(), nullptr);
    EXPECT_EQ(view->findChild<AcBanner *>(QStringLiteral("returnChangedBanner")), nullptr);

    view->setPeriod(filedQuarter(0), settings);
    EXPECT_EQ(returnPanel()->subtitle(), "Filed 10/04/2026 · not yet paid");
    EXPECT_EQ(action(), nullptr);
}

TEST_F(ReturnViewTest, FiledBoxesThatDoNotReadFailTheViewRatherThanShowingPartOfIt)
{
    // The first box reads well and the second lacks its label: one bad element must fail the whole
    // snapshot, so no table may appear with the first row alone.
    openReturn(filedQuarter(120000, QStringLiteral(R"([{"box":"1a","label":"Sales","net":1,"tax":2},{"box":"2"}])")));
    EXPECT_EQ(view->async()->shown(), AcAsync::Shown::error);
    EXPECT_EQ(view->async()->errorMessage(), "The boxes kept with this filed return can't be read.");
    EXPECT_EQ(view->findChild<BoxesTable *>(), nullptr);

    // The view comes back from the failure, and fails again, as the period changes.
    view->setPeriod(endedQuarter(), settings);
    ASSERT_EQ(view->async()->shown(), AcAsync::Shown::content);
    EXPECT_NE(view->findChild<BoxesTable *>(), nullptr);
    view->setPeriod(filedQuarter(120000, QStringLiteral("not json")), settings);
    EXPECT_EQ(view->async()->shown(), AcAsync::Shown::error);
    // A readable snapshot for the same quarter must clear the error, so the failure belongs to the
    // filed boxes and not to the view.
    view->setPeriod(filedQuarter(120000), settings);
    ASSERT_EQ(view->async()->shown(), AcAsync::Shown::content);
    EXPECT_EQ(returnPanel()->subtitle(), "Filed 10/04/2026 · not yet paid");
}

TEST_F(ReturnViewTest, TheSupportingTransactionsShowOnDemandAndExportWhetherShownOrNot)
{
    openReturn(endedQuarter());
    auto *panel = view->findChild<AcPanel *>(QStringLiteral("returnTransactionsPanel"));
    EXPECT_EQ(panel->subtitle(), "2 taxed postings in the period");
    // The table doesn't exist until asked for, so the export that follows can't depend on its rows
    // being on screen.
    EXPECT_EQ(view->findChild<QWidget *>(QStringLiteral("returnTransactions")), nullptr);

    const QString path = QDir(host.documentsPath()).filePath(QStringLiteral("tax-20260101-20260331.csv"));
    // Set before the click, so that the export has a path to write to.
    host.setSavePath(path);
    kit_test::click(view->findChild<RoleButton *>(QStringLiteral("returnExport")));
    ASSERT_TRUE(waitForToast("Exported to " + path));
    EXPECT_EQ(host.fileDialogs().at(0).suggestedName, "tax-20260101-20260331.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file starts with a UTF-8 byte order mark, ends its lines with CRLF and has no line end
    // after the last row. The missing contact leaves two commas together, and dates follow the day
    // format in force, here day first.
    EXPECT_EQ(file.readAll(), "\xEF\xBB\xBF"
                              "Date,Entry,Narration,Contact,Tax code,Direction,Net,Tax\r\n"
                              "05/03/2026,INV-0001,Shop front banner,Gulf Print Co,SR,sales,30000.00,1500.00\r\n"
                              "10/03/2026,BILL-0004,Vinyl rolls,,SR,purchases,6000.00,300.00");

    auto *toggle = view->findChild<RoleButton *>(QStringLiteral("returnToggleTransactions"));
    EXPECT_EQ(toggle->text(), "Show");
    kit_test::click(toggle);
    auto *table = waitForChild<AcTable<TaxTransaction>>(view, QStringLiteral("returnTransactions"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows().size(), 2u);
    // Found again by name, so the check doesn't rest on the button clicked above still being the
    // one in the panel.
    toggle = view->findChild<RoleButton *>(QStringLiteral("returnToggleTransactions"));
    EXPECT_EQ(toggle->text(), "Hide");

    // The choice stays with the view when it shows another period.
    view->setPeriod(openPeriod(), settings);
    ASSERT_TRUE(oz::test::waitUntil([this] { return returnPanel() && returnPanel()->subtitle().startsWith("Period"); }, 5000));
    EXPECT_TRUE(view->transactionsShown());
    EXPECT_NE(view->findChild<QWidget *>(QStringLiteral("returnTransactions")), nullptr);
    kit_test::click(view->findChild<RoleButton *>(QStringLiteral("returnToggleTransactions")));
    // Hiding removes the table from the view rather than making it invisible, so the wait looks
    // for its absence.
    ASSERT_TRUE(oz::test::waitUntil([this] { return view->findChild<QWidget *>(QStringLiteral("returnTransactions")) == nullptr; }, 5000));
}

TEST_F(ReturnViewTest, BesideThePeriodListTheTransactionsKeepTheirWidthAndShowDatesAndAmountsWhole)
{
    // The room the tax screen leaves the view at 1280 beside the shell's navigation and the periods.
    openReturn(endedQuarter(), 660);
    kit_test::click(view->findChild<RoleButton *>(QStringLiteral("returnToggleTransactions")));
    auto *table = waitForChild<AcTable<TaxTransaction>>(view, QStringLiteral("returnTransactions"));
    ASSERT_NE(table, nullptr);
    oz::test::runUntilIdle();
    // The table stays at its minimum width instead of shrinking into the narrow view; the scroll
    // area around it takes up the difference.
    EXPECT_EQ(table->width(), table->minimumTableWidth());
    const auto *sideways = view->findChild<QScrollArea *>(QStringLiteral("returnTransactionsSideways"));
    ASSERT_NE(sideways, nullptr);
    EXPECT_GE(sideways->viewport()->height(), table->height()) << "the scroll bar sits under the rows";
    // Collects the full texts of the date, net and tax columns, to pick out below the painted
    // texts that must not be shortened.
    std::set<QString> whole;
    for (const int column : {0, 5, 6})
        for (int row = 0; row < int(table->rows().size()); ++row)
            whole.insert(table->shownCells(row)[std::size_t(column)].content);
    int checked = 0;
    for (const tk::PaintedTextProbe::Drawn &text : drawnOn(table->body()->viewport())) {
        // Texts of other columns, such as a long narration, may be cut to fit and are left out.
        if (!whole.contains(text.whole))
            continue;
        // The probe gives both the full text and what was really drawn; a shortened date or amount
        // would make them differ.
        EXPECT_EQ(text.shown, text.whole);
        ++checked;
    }
    // Guards against a loop that matched nothing and so passed: two rows with three such columns
    // need at least 6 painted texts.
    EXPECT_GE(checked, 3 * int(table->rows().size())) << "every date and amount was painted";
}

TEST_F(ReturnViewTest, APeriodWithoutTaxedPostingsSaysSoAndShowsTheEmptyTable)
{
    // Must replace the fixture's answer before the view opens, as the view asks for the
    // transactions while loading.
    books.answer(QStringLiteral("tax.transactions"), "[]");
    openReturn(endedQuarter());
    EXPECT_EQ(view->findChild<AcPanel *>(QStringLiteral("returnTransactionsPanel"))->subtitle(), "0 taxed postings in the period");
    kit_test::click(view->findChild<RoleButton *>(QStringLiteral("returnToggleTransactions")));
    auto *table = waitForChild<AcTable<TaxTransaction>>(view, QStringLiteral("returnTransactions"));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->rows().empty());
    EXPECT_FALSE(table->showsCountLine());
}

TEST_F(ReturnViewTest, OnAPhoneTheBoxesKeepTheirWidthAndScrollSideways)
{
    openReturn(endedQuarter(), 390);
    oz::test::runUntilIdle();
    const auto *boxes = view->findChild<BoxesTable *>();
    ASSERT_NE(boxes, nullptr);
    // The grid keeps its fixed width and the viewport is narrower, so the boxes scroll inside
    // their own area while the page stays within 390.
    EXPECT_EQ(boxes->grid()->width(), BoxesTable::kPhoneWidth);
    EXPECT_LT(boxes->scroll()->viewport()->width(), BoxesTable::kPhoneWidth);
    EXPECT_LE(view->width(), 390) << "the page itself does not widen";
}

TEST_F(ReturnViewTest, FilingSendsATrimmedReferenceOrNullAndClosesOnlyOnceTheBooksFiledIt)
{
    // The refusal is in place before the first attempt; the same dialog is then used for a second
    // one that succeeds.
    books.refuse(QStringLiteral("tax.file"), "The books are locked.");
    openReturn(endedQuarter());
    kit_test::click(action());
    auto *dialog = waitForDialog<FileDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialog()->title(), "Mark return as filed");
    EXPECT_EQ(dialog->dialog()->subtitle(), "01/01/2026 – 31/03/2026");
    const auto *explanation = dialog->dialog()->findChild<QLabel *>(QStringLiteral("fileReturnExplanation"));
    // The authority comes with the book settings.
    EXPECT_TRUE(oz::test::waitUntil([explanation] {
        return explanation->text().startsWith("Once you've submitted this return to Federal Tax Authority (FTA), record it here.");
    }, 5000)) << explanation->text().toStdString();
    EXPECT_TRUE(explanation->text().contains("  • lock the books up to 31/03/2026 so the filed figures can't change,"));

    // Three spaces trim to nothing, which must be sent as null and not as an empty string.
    QTest::keyClicks(dialog->referenceField()->editor(), QStringLiteral("   "));
    kit_test::click(dialog->fileButton());
    ASSERT_TRUE(waitForToast("The books are locked."));
    // Days travel as whole numbers in year, month, day order, so 1 January 2026 is 20260101.
    EXPECT_EQ(lastBody(QStringLiteral("tax.file")), tk::Json::parse(R"({"span":{"start":20260101,"end":20260331},"reference":null})"));
    EXPECT_EQ(waitForDialog<FileDialog>(), dialog) << "a refusal keeps the dialog";
    // The field keeps exactly what was typed, as trimming applies to the request only, and the
    // button is free again so that filing can be retried.
    EXPECT_EQ(dialog->referenceField()->text(), "   ");
    EXPECT_FALSE(dialog->fileButton()->isBusy());

    // Success is answered with the filed return itself, written by the same serializer the wire
    // uses; it replaces the refusal set above.
    books.answer(QStringLiteral("tax.file"), QByteArray::fromStdString(filedQuarter(120000).filed->toJson(wireSerializer()).dump()));
    dialog->referenceField()->setText(QStringLiteral("  FTA-77 "));
    kit_test::click(dialog->fileButton());
    ASSERT_TRUE(waitForToast("Return filed and period locked"));
    EXPECT_EQ(lastBody(QStringLiteral("tax.file"))["reference"], "FTA-77");
    // The toast may come before the dialog is gone, so the closing gets its own wait.
    EXPECT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000));
}

TEST_F(ReturnViewTest, ThePaymentStartsOnTheDefaultBankAndRecordsTheReturnOnTheChosenDay)
{
    books.answer(QStringLiteral("tax.recordPayment"), "null");
    openReturn(filedQuarter(120000));
    ASSERT_TRUE(oz::test::waitUntil([this] { return action() != nullptr; }, 5000));
    kit_test::click(action());
    auto *dialog = waitForDialog<PayReturnDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialog()->title(), "Record tax payment");
    EXPECT_EQ(dialog->dialog()->subtitle(), "AED 1,200.00");
    // The account is filled in once the accounts have come, so the test waits for it; stopping on
    // failure also protects the next line, which reads the value.
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->accountField()->value().has_value(); }, 5000));
    EXPECT_EQ(dialog->accountField()->value()->code, "1100");
    oz::test::runUntilIdle();
    EXPECT_TRUE(kit_test::sideBySide(dialog->accountField(), dialog->dateField())) << "the 460-wide dialog keeps its two fields in a row";

    dialog->dateField()->input()->setFocus();
    // Selects the date already in the field, so that typing replaces it instead of adding to it;
    // Return then commits the text.
    dialog->dateField()->input()->selectAll();
    QTest::keyClicks(dialog->dateField()->input(), QStringLiteral("30/04/2026"));
    QTest::keyClick(dialog->dateField()->input(), Qt::Key_Return);
    kit_test::click(dialog->recordButton());
    ASSERT_TRUE(waitForToast("Payment recorded"));
    // The body names the account by id, not by the code 1100 shown above, and carries the typed
    // day as 20260430.
    EXPECT_EQ(lastBody(QStringLiteral("tax.recordPayment")),
              tk::Json::parse(R"({"returnId":"tr-1","bankAccountId":"acc-1100","date":20260430})"));
    EXPECT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000));
}

TEST_F(ReturnViewTest, WithoutADefaultBankRecordWaitsForAnAccountAndARefundSaysSo)
{
    // Must come before the view opens, so that the accounts arrive without a default bank among
    // them.
    serveAccounts(false);
    books.answer(QStringLiteral("tax.recordPayment"), "null");
    openReturn(filedQuarter(-5000));
    kit_test::click(action());
    auto *dialog = waitForDialog<PayReturnDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialog()->title(), "Record tax refund");
    EXPECT_EQ(dialog->dialog()->subtitle(), "AED 50.00");
    // Waits until the accounts are really there: an empty field before that would prove nothing
    // about the missing default.
    ASSERT_TRUE(oz::test::waitUntil([this] { return container.read(accountsProvider).value() != nullptr; }, 5000));
    oz::test::runUntilIdle();
    EXPECT_FALSE(dialog->accountField()->value().has_value());

    kit_test::click(dialog->recordButton());
    // Gives a wrongly sent request the time to go out, so that the count of zero below means
    // something.
    oz::test::runUntilIdle();
    EXPECT_EQ(books.sent(QStringLiteral("tax.recordPayment")), 0);
    EXPECT_EQ(waitForDialog<PayReturnDialog>(), dialog);

    // Choosing an account is all that was missing: the same button now records, and the id sent is
    // the chosen account's.
    pick(dialog->accountField(), QStringLiteral("Petty"));
    kit_test::click(dialog->recordButton());
    ASSERT_TRUE(waitForToast("Refund recorded"));
    EXPECT_EQ(lastBody(QStringLiteral("tax.recordPayment"))["bankAccountId"], "acc-1110");
}

} // namespace
} // namespace oz::accounting::tax_test
