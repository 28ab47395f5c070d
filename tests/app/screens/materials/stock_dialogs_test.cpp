/*
 * Drives the receive and write-off dialogs as a user would, from a material's drawer or a table
 * row, against scripted server replies. A flow test sets the reply first, opens the dialog with a
 * click, looks it up among the application's widgets, types and confirms. It then waits for the
 * toast, which shows that the reply has been handled, and only after that reads the recorded
 * request bodies and counts the reloads. The failure tests turn this round: the same dialog must
 * still be there with its input, and no reload may follow.
 */
#include "components/toast/toast_manager.h"
#include "screens/materials/stock_adjust_dialog.h"
#include "screens/materials/write_off_dialog.h"

#include "components/form_kit/num_field.h"
#include "components/form_kit/ozmi_field.h"
#include "components/role_button.h"
#include "screens/materials/write_off_reason.h"
#include "screens/materials/write_off_reason_chip.h"
#include "tests/app/screens/materials/material_detail_fixture.h"
#include "tests/app/screens/materials/materials_table_reading.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace oz::test {
namespace {

// Picks the visible dialog of the given type, or null. allWidgets() also lists hidden widgets, so
// without isVisible() a dialog that has closed but still exists would be found. The list has no
// useful order, so at most one dialog of the type should be open.
template<class Dialog>
Dialog *shownDialog()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *dialog = qobject_cast<Dialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

class StockDialogsTest : public MaterialDetailPanelTest
{
protected:
    // Parses the bodies of matching requests in the order the server recorded them. The path is
    // compared as a whole and in its encoded form, so a barcode with a slash must be given with
    // %2F. Callers use front(), which needs at least one match, so they wait for the toast first.
    [[nodiscard]] std::vector<tk::Json> bodiesOf(const QByteArray &method, const QString &path) const
    {
        std::vector<tk::Json> bodies;
        for (const RecordedRequest &request : fixture.transport.server.requests()) {
            if (request.method == method && request.path == path)
                bodies.push_back(tk::Json::parse(request.body.toStdString()));
        }
        return bodies;
    }

    // Replaces the field's text key by key, so that its input filter sees each character as it
    // would from a keyboard. keyClicks() adds to what is there, hence the clear(); an empty text
    // just leaves the field cleared.
    static void type(BoxedField *field, const QString &text)
    {
        field->input()->clear();
        QTest::keyClicks(field->input(), text);
    }

    // Opens the drawer, presses its receive button and waits up to two seconds for the dialog. The
    // expectation inside can't stop the calling test, since ASSERT macros need a void function, so
    // callers assert that the result isn't null.
    StockAdjustDialog *receiveFromDrawer(MaterialSpec material)
    {
        MaterialDetailPanel *panel = openDetails(material);
        if (!panel)
            return nullptr;
        panel->receiveButton()->click();
        EXPECT_TRUE(oz::test::waitUntil([] { return shownDialog<StockAdjustDialog>(); }, 2000));
        return shownDialog<StockAdjustDialog>();
    }

    // The id goes into the path as it is, without percent-encoding, which suits plain ids such as
    // m1.
    static QString stockInPath(const char *id) { return QStringLiteral("/material/materials/%1/stock-in").arg(QLatin1String(id)); }
};

TEST(WriteOffReason, EncodeTagsTheNote)
{
    // One blank parts the tag from the note. With no note or an empty one the tag stands alone,
    // with no blank after it.
    EXPECT_EQ(encodeWriteOff(WriteOffReason::damaged, QStringLiteral("torn edge")), "[WRITEOFF:DAMAGED] torn edge");
    EXPECT_EQ(encodeWriteOff(WriteOffReason::wastage, QStringLiteral("off-cuts from the 3 m job")), "[WRITEOFF:WASTAGE] off-cuts from the 3 m job");
    EXPECT_EQ(encodeWriteOff(WriteOffReason::correction, std::nullopt), "[WRITEOFF:CORRECTION]");
    EXPECT_EQ(encodeWriteOff(WriteOffReason::other, QString()), "[WRITEOFF:OTHER]");
}

TEST_F(StockDialogsTest, ReceivingSendsTheQuantityAndTheTrimmedNote)
{
    // The reply is set before the dialog opens, so it is in place whenever the request is sent.
    server().route("POST", stockInPath("m1"), ScriptedReply::json(201, QByteArray::fromStdString(transactionJsonOf({.id = "b9", .quantity = 0.5, .barcode = "N"}).dump())));
    StockAdjustDialog *dialog = receiveFromDrawer({.id = "m1", .name = "vinyl gloss", .stock = 12, .type = "running_meter"});
    ASSERT_TRUE(dialog);
    EXPECT_EQ(oz::test::shownLabel(dialog->quantityField(), "suffix"), "m");
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("currentStock"))->text(), "12 m");
    // Each of these must still be invalid when confirmed. For "1.5.2" that means the second point
    // stays in the text: dropping it would leave 1.52, a proper quantity.
    for (const char *bad : {"", "0", "1.5.2"}) {
        type(dialog->quantityField(), QString::fromLatin1(bad));
        dialog->confirmButton()->click();
        EXPECT_EQ(dialog->quantityField()->error(), StockAdjustDialog::kQuantityError) << bad;
    }
    type(dialog->quantityField(), QStringLiteral("0.5ab"));
    EXPECT_EQ(dialog->quantityField()->text(), "0.5") << "letters cannot be typed";
    EXPECT_FALSE(dialog->quantityField()->error()) << "the error goes as the text becomes valid";
    // The round trip lets a request wrongly sent by the three refused clicks reach the server, so
    // that the empty list proves something.
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(bodiesOf("POST", stockInPath("m1")).empty());

    type(dialog->noteField(), QStringLiteral("  x  "));
    dialog->confirmButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Batch received – 0.50 m added"; }, 5000));
    // Parsed JSON is compared, so key order and spacing don't matter. The quantity goes out as the
    // number 0.5, while the toast shows it with two decimals as 0.50.
    EXPECT_EQ(bodiesOf("POST", stockInPath("m1")).front(), tk::Json::parse(R"({"quantity":0.5,"notes":"x"})"));
    EXPECT_TRUE(oz::test::waitUntil([] { return !shownDialog<StockAdjustDialog>(); }, 2000)) << "it closes once received";
    // One load came from opening the page and drawer, the second follows the receipt. Both lists
    // reload, since the drawer shows the batches as well.
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("GET", "/material/materials") == 2 && requestsTo("GET", kTransactionsPath) == 2; }, 5000));
}

TEST_F(StockDialogsTest, ABlankNoteIsNullAndLitersHaveNoUnit)
{
    server().route("POST", stockInPath("m1"), ScriptedReply::json(201, QByteArray::fromStdString(transactionJsonOf({.id = "b9", .quantity = 2}).dump())));
    StockAdjustDialog *dialog = receiveFromDrawer({.id = "m1", .name = "ink cyan", .stock = 1, .type = "liters"});
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(oz::test::shownLabel(dialog->quantityField(), "suffix").isEmpty());
    EXPECT_TRUE(StockAdjustDialog::quantityLabel(MeasureType::liters).isEmpty());
    EXPECT_EQ(StockAdjustDialog::quantityLabel(MeasureType::kilograms), "Kilogram");
    type(dialog->quantityField(), QStringLiteral("2"));
    type(dialog->noteField(), QStringLiteral("   "));
    dialog->confirmButton()->click();
    // The two blanks are expected: liters have no unit, so the blanks on either side of it meet. A
    // whole quantity shows without decimals.
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Batch received – 2  added"; }, 5000));
    EXPECT_EQ(bodiesOf("POST", stockInPath("m1")).front(), tk::Json::parse(R"({"quantity":2,"notes":null})"));
}

TEST_F(StockDialogsTest, AFailedReceiptKeepsTheDialogAndItsInput)
{
    server().route("POST", stockInPath("m1"), ScriptedReply::json(500, "store closed"));
    StockAdjustDialog *dialog = receiveFromDrawer({.id = "m1", .name = "vinyl gloss", .type = "running_meter"});
    ASSERT_TRUE(dialog);
    type(dialog->quantityField(), QStringLiteral("4"));
    dialog->confirmButton()->click();
    // This holds only because no events run between the click and the check, so the reply can't
    // have been handled yet.
    EXPECT_FALSE(dialog->confirmButton()->isEnabled()) << "busy while the request runs";
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Couldn't receive stock"; }, 5000));
    EXPECT_EQ(ToastManager::instance().current()->subtitle, "Stock in failed: store closed");
    EXPECT_EQ(shownDialog<StockAdjustDialog>(), dialog);
    EXPECT_EQ(dialog->quantityField()->text(), "4");
    EXPECT_TRUE(dialog->confirmButton()->isEnabled());
    // A reload would have been sent by now, so counts still at 1 show that none was.
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("GET", "/material/materials"), 1) << "no reload follows";
    EXPECT_EQ(requestsTo("GET", kTransactionsPath), 1);
}

TEST_F(StockDialogsTest, ARowReceivesAndReloads)
{
    server().route("POST", stockInPath("m1"), ScriptedReply::json(201, QByteArray::fromStdString(transactionJsonOf({.id = "b9", .quantity = 25}).dump())));
    setMaterials({{.id = "m1", .name = "vinyl gloss", .type = "running_meter"}});
    ASSERT_TRUE(open());
    // The row's action is hit by its rectangle, in the coordinates of the table's viewport, so the
    // click must go to the viewport and not to the table itself.
    const QRect target = actionRect(page->table(), QStringLiteral("m1"), RowAction::receive);
    QTest::mouseClick(tableRows(page->table())->viewport(), Qt::LeftButton, {}, target.center());
    ASSERT_TRUE(oz::test::waitUntil([] { return shownDialog<StockAdjustDialog>(); }, 2000));
    StockAdjustDialog *dialog = shownDialog<StockAdjustDialog>();
    type(dialog->quantityField(), QStringLiteral("25"));
    dialog->confirmButton()->click();
    // From a row the amount stands in the subtitle, while the drawer's toast carries it in its
    // main text.
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Batch received"; }, 5000));
    EXPECT_EQ(ToastManager::instance().current()->subtitle, "25 m added");
    EXPECT_EQ(ToastManager::instance().current()->icon, ToastIcon::addCircle);
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("GET", "/material/materials") == 2; }, 5000));
    // The click on the action must not also count as choosing the row.
    EXPECT_FALSE(page->viewState().selected);
}

TEST_F(StockDialogsTest, WritingOffTheOpenBatch)
{
    // The batch is addressed by its barcode B/7?x, percent-encoded. A bare slash would split the
    // path and a bare question mark would begin a query.
    const QString path = QStringLiteral("/material/materials/B%2F7%3Fx/stock-out");
    server().route("POST", path,
                   ScriptedReply::json(201, QByteArray::fromStdString(
                                                transactionJsonOf({.id = "o9", .type = "stock_out", .quantity = 3, .barcode = "B/7?x"}).dump())));
    // Of 2 received 1 is consumed, so 1 is left, and the 3 written off below is more than that.
    setTransactions({{.id = "b1", .quantity = 2, .consumed = 1, .barcode = "B/7?x"}});
    MaterialDetailPanel *panel = openDetails({.id = "m1", .name = "vinyl gloss", .stock = 1, .type = "running_meter"});
    ASSERT_TRUE(panel);
    BatchTile *tile = open(panel->tiles()[0]);
    tile->writeOffButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return shownDialog<WriteOffDialog>(); }, 2000));
    WriteOffDialog *dialog = shownDialog<WriteOffDialog>();
    // Nothing is chosen or typed yet, so this click must raise both errors in one go.
    dialog->confirmButton()->click();
    EXPECT_TRUE(isShown(dialog, "reasonError"));
    EXPECT_EQ(dialog->quantityField()->error(), WriteOffDialog::kQuantityError) << "both show together";

    QTest::mouseClick(dialog->findChild<WriteOffReasonChip *>(QStringLiteral("reason_damaged")), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<WriteOffReasonChip *>(QStringLiteral("reason_damaged")), Qt::LeftButton);
    EXPECT_EQ(dialog->reason(), WriteOffReason::damaged) << "tapping the chosen chip keeps it";
    EXPECT_TRUE(dialog->findChild<WriteOffReasonChip *>(QStringLiteral("reason_damaged"))->isSelected());
    EXPECT_FALSE(isShown(dialog, "reasonError"));
    type(dialog->quantityField(), QStringLiteral("3"));
    type(dialog->noteField(), QStringLiteral(" torn edge "));
    dialog->confirmButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Write-off recorded – 3 m removed"; }, 5000));
    // The chosen reason travels as a tag inside the notes, before the trimmed text, and projectId
    // is sent as an explicit null.
    EXPECT_EQ(bodiesOf("POST", path).front(), tk::Json::parse(R"({"quantity":3,"notes":"[WRITEOFF:DAMAGED] torn edge","projectId":null})"))
        << "more than is left is sent as typed";
    EXPECT_TRUE(oz::test::waitUntil([] { return !shownDialog<WriteOffDialog>(); }, 2000));
}

TEST_F(StockDialogsTest, AFailedWriteOffKeepsTheDialog)
{
    // The path carries the batch's barcode VIN-1, not its id b1.
    server().route("POST", QStringLiteral("/material/materials/VIN-1/stock-out"), ScriptedReply::json(500, "no"));
    setTransactions({{.id = "b1", .quantity = 10, .barcode = "VIN-1"}});
    MaterialDetailPanel *panel = openDetails();
    ASSERT_TRUE(panel);
    open(panel->tiles()[0])->writeOffButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return shownDialog<WriteOffDialog>(); }, 2000));
    WriteOffDialog *dialog = shownDialog<WriteOffDialog>();
    QTest::mouseClick(dialog->findChild<WriteOffReasonChip *>(QStringLiteral("reason_expired")), Qt::LeftButton);
    type(dialog->quantityField(), QStringLiteral("1"));
    dialog->confirmButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Couldn't write off stock"; }, 5000));
    // The same pointer shows that the dialog stayed open and wasn't replaced by a new one, which
    // would have lost the reason and quantity.
    EXPECT_EQ(shownDialog<WriteOffDialog>(), dialog);
    EXPECT_EQ(dialog->reason(), WriteOffReason::expired);
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("GET", "/material/materials"), 1) << "no reload follows";
}

} // namespace
} // namespace oz::test
