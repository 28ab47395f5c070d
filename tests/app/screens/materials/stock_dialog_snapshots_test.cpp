// Pictures of the stock dialogs in both looks, for a developer to look at: "Stock In" and
// "Write Off Stock" empty and with their errors, a reason chosen, at 1280 × 720 and at 390, and
// a batch's info card in its three expiry states.
#include "components/form_kit/dialog_ghost_button.h"
#include "components/form_kit/num_field.h"
#include "components/role_button.h"
#include "screens/materials/batch_meta_card.h"
#include "screens/materials/stock_adjust_dialog.h"
#include "screens/materials/write_off_dialog.h"
#include "screens/materials/write_off_reason_chip.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/materials/material_detail_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QVBoxLayout>

namespace oz::test {
namespace {

// Finds an open dialog by its class among all the application's widgets. Hidden ones are passed
// over, so a dialog that has closed but not yet been deleted counts as gone.
template<class Dialog>
Dialog *shownStockDialog()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *dialog = qobject_cast<Dialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Each test runs per pair of look and window width.
class StockDialogSnapshots : public MaterialDetailPanelTest, public testing::WithParamInterface<std::tuple<bool, int>>
{
protected:
    [[nodiscard]] bool dark() const { return std::get<0>(GetParam()); }
    [[nodiscard]] int width() const { return std::get<1>(GetParam()); }

    // Takes the widget to picture, so the same helper serves the whole window and a bare card
    // host. Look and width go into the name, as in "materials/stock_in_dark_1280".
    void snap(QWidget *widget, const char *picture)
    {
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(widget, QStringLiteral("materials/%1_%2_%3").arg(QString::fromLatin1(picture), dark() ? "dark" : "light").arg(width()))
                         .isEmpty());
    }

    // GetParam() is already valid while the fixture is being constructed, so the look is set
    // before the test body creates any widget.
    PlatformLookScope look{dark()};
};

TEST_P(StockDialogSnapshots, ReceiveAndWriteOff)
{
    // 50 received less 12 consumed leaves 38, the same stock the material is opened with below, so
    // the panel's figures agree.
    setTransactions({{.id = "b1", .quantity = 50, .consumed = 12, .barcode = "VIN-0102"}});
    // The height follows the width: 1280 gets 720 and 390 gets 844.
    MaterialDetailPanel *panel =
        openDetails({.id = "m1", .name = "vinyl gloss white", .stock = 38, .minimum = 20, .type = "running_meter"}, {width(), width() > 700 ? 720 : 844});
    ASSERT_TRUE(panel);
    // The drawer must have come to rest before its buttons are used and pictured.
    ASSERT_TRUE(drawerSettled());
    panel->receiveButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return shownStockDialog<StockAdjustDialog>(); }, 2000));
    snap(&fixture.window, "stock_in");
    // Confirming with nothing filled in must show the errors and keep the dialog open; the next
    // lines look it up again to picture and cancel it.
    shownStockDialog<StockAdjustDialog>()->confirmButton()->click();
    snap(&fixture.window, "stock_in_errors");
    shownStockDialog<StockAdjustDialog>()->cancelButton()->click();
    // Waits until the first dialog is off the screen, so that it cannot appear in the write-off
    // pictures.
    ASSERT_TRUE(oz::test::waitUntil([] { return !shownStockDialog<StockAdjustDialog>(); }, 2000));

    // One transaction was set, so the first tile is batch b1.
    open(panel->tiles()[0])->writeOffButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return shownStockDialog<WriteOffDialog>(); }, 2000));
    // The pointer is kept for the rest of the test, which relies on the refused confirm below
    // leaving this same dialog open.
    WriteOffDialog *dialog = shownStockDialog<WriteOffDialog>();
    snap(&fixture.window, "write_off");
    dialog->confirmButton()->click();
    snap(&fixture.window, "write_off_errors");
    QTest::mouseClick(dialog->findChild<WriteOffReasonChip *>(QStringLiteral("reason_wastage")), Qt::LeftButton);
    QTest::keyClicks(dialog->quantityField()->input(), QStringLiteral("2.5"));
    // The chip's check mark fades in. Waiting for full opacity keeps the picture from depending on
    // how far the fade has got.
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->findChild<WriteOffReasonChip *>(QStringLiteral("reason_wastage"))->checkOpacity() == 1.0; }, 2000));
    snap(&fixture.window, "write_off_reason");
}

TEST_P(StockDialogSnapshots, ExpiryStates)
{
    // Of the two widths, this skips 390, leaving one picture per look at 1280.
    if (width() <= 700)
        GTEST_SKIP() << "the card is the same at any width";
    // Lives on the stack and owns what is added to its layout, so the cards made with new are
    // deleted along with it.
    QWidget host;
    host.setObjectName(QStringLiteral("cardHost"));
    auto *column = new QVBoxLayout(&host);
    // Expiry dates are counted from the current day, because fixed dates would drift from one
    // state into another as time passes. The three cards expire today, in 30 days and in 200 days.
    const QDate today = QDate::currentDate();
    const auto iso = [](QDate day) { return day.toString(Qt::ISODate); };
    for (const QString &expiry : {iso(today), iso(today.addDays(30)), iso(today.addDays(200))})
        column->addWidget(new BatchMetaCard({.supplier = QStringLiteral("Acme, Inc"), .po = QStringLiteral("PO-77"), .cost = QStringLiteral("12.5"),
                                             .expiry = expiry},
                                            QStringLiteral("m"), ScreenTheme::current()));
    // The host is not part of the fixture's window, so it needs a size of its own.
    host.resize(440, 420);
    host.setAutoFillBackground(true);
    snap(&host, "batch_info_expiry");
}

// Two looks times two widths make four runs. The generator names them, for example, "dark_1280"
// and "light_390"; GoogleTest requires such names to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Looks, StockDialogSnapshots, testing::Combine(testing::Bool(), testing::Values(1280, 390)),
                         [](const testing::TestParamInfo<std::tuple<bool, int>> &info) {
                             return std::string(std::get<0>(info.param) ? "dark_" : "light_") + std::to_string(std::get<1>(info.param));
                         });

} // namespace
} // namespace oz::test
