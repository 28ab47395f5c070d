/*
 * Exercises the forms that create and edit a material, from key presses and clicks to the JSON
 * body the server receives. The fixture signs in a user, scripts the material list and opens a
 * form through the page's own buttons; its helpers type into fields, pick a measure type and
 * collect the bodies sent. Replies are routed before the save button is pressed, and a test then
 * waits for the toast or the request that marks the outcome. Where nothing may be sent, a round
 * trip comes before the count, so that a stray request would have had time to arrive.
 */
#include "components/toast/toast_manager.h"
#include "screens/materials/material_create_panel.h"
#include "screens/materials/material_edit_panel.h"

#include "components/form_kit/num_field.h"
#include "components/form_kit/ozmi_field.h"
#include "components/role_button.h"
#include "core/api/http_transport.h"
#include "core/models/current_user.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_details_fields.h"
#include "screens/materials/material_drawer_header.h"
#include "screens/materials/material_form_footer.h"
#include "screens/materials/material_form_rules.h"
#include "screens/materials/measure_type_picker.h"
#include "screens/materials/stock_thresholds_card.h"
#include "tests/app/screens/materials/material_detail_fixture.h"
#include "tests/app/screens/materials/materials_table_reading.h"
#include "tests/support/wait_for.h"
#include "tests/app/screens/testing/shown_label.h"

#include <QImage>
#include <QLineEdit>

namespace oz::test {
namespace {

// The name is stored in lower case and shown with a capital, and the minimum of 10 is shown as
// "10.0". The tests on editing lean on both differences.
const MaterialSpec kStoredVinyl{.id = "m1", .name = "vinyl gloss", .stock = 12, .minimum = 10, .type = "running_meter", .description = "Cast"};

// Adds a signed-in user and form helpers to the detail panel's fixture, whose page, drawer and
// server it goes on using.
class MaterialFormsTest : public MaterialDetailPanelTest
{
protected:
    MaterialFormsTest()
    {
        // The current user is shared by the whole process and not part of the fixture, so the
        // destructor clears it; otherwise the next test would start with Ada signed in.
        CurrentUser::set(User::fromJson(tk::Json::parse(
            R"({"id":"u1","name":"Ada","role":"admin","email":"ada@print.example","organization":{"id":"o1"},"createdAt":"2024-01-02T03:04:05.000Z"})")));
        server().route("GET", kTransactionsPath, [this](const RecordedRequest &) { return transactionsReply; });
    }
    ~MaterialFormsTest() override { CurrentUser::clear(); }

    // Opens the edit form for m1 by whichever way the layout offers. The list is scripted anew on
    // each call, so a second opening in one test again starts from the stored material.
    MaterialEditPanel *openEdit(QSize size = {1280, 720})
    {
        setMaterials({kStoredVinyl});
        if (!open(size))
            return nullptr;
        // Ends any drawer movement at once, so the clicks below land on a table that is standing
        // still.
        page->drawer()->finish();
        // An empty rectangle means the row has no edit button to hit at this size. The row itself
        // is then tapped, which opens the details, and the edit button there leads to the same
        // form.
        const QRect target = actionRect(page->table(), QStringLiteral("m1"), RowAction::edit);
        if (!target.isEmpty()) {
            QTest::mouseClick(tableRows(page->table())->viewport(), Qt::LeftButton, {}, target.center());
        } else {
            const QRect row = rowRect(page->table(), QStringLiteral("m1"));
            QTest::mouseClick(tableRows(page->table())->viewport(), Qt::LeftButton, {}, row.center());
            page->panel()->findChild<RoleButton *>(QStringLiteral("editMaterial"))->click();
        }
        EXPECT_TRUE(drawerSettled());
        return qobject_cast<MaterialEditPanel *>(page->panel());
    }

    MaterialCreatePanel *openCreate(QSize size = {1280, 720})
    {
        if (!open(size))
            return nullptr;
        page->header()->addButton()->click();
        EXPECT_TRUE(drawerSettled());
        return qobject_cast<MaterialCreatePanel *>(page->panel());
    }

    // Creates "Banner" in square metres against `reply`; the form, once the failure is shown.
    MaterialCreatePanel *submitBanner(ScriptedReply reply)
    {
        // The route is set before the form opens, so it is ready well before the save.
        server().route("POST", QStringLiteral("/material/materials"), std::move(reply));
        MaterialCreatePanel *form = openCreate();
        if (!form)
            return nullptr;
        type(form->fields()->nameField(), QStringLiteral("Banner"));
        choose(form->fields()->picker(), MeasureType::square_meter);
        form->footer()->saveButton()->click();
        // The toast marks the failure as handled. If it does not come in time the result is null,
        // so a caller's check of the form also covers the toast.
        const bool failed = oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Failed to create material"; }, 5000);
        return failed ? form : nullptr;
    }

    // Replaces a field's text with real key presses, so the form reacts as it would to a user. An
    // empty text sends no keys and simply leaves the field cleared.
    static void type(BoxedField *field, const QString &text)
    {
        field->input()->clear();
        QTest::keyClicks(field->input(), text);
    }

    // Chips are found by object name, for example "typeChip_square_meter". The length is passed
    // along with the characters, so the name need not end in a null.
    static QWidget *chipOf(const MeasureTypePicker *picker, MeasureType type)
    {
        return picker->findChild<QWidget *>(QStringLiteral("typeChip_") + QString::fromLatin1(nameOf(type).data(), qsizetype(nameOf(type).size())));
    }

    static void choose(MeasureTypePicker *picker, MeasureType type) { QTest::mouseClick(chipOf(picker, type), Qt::LeftButton); }

    // The colour a chip's frame is painted in once its change has eased (a paint starts the
    // easing): down the middle of the chip's top quarter (above its label), the pixel least
    // like the ground above the chip.
    static QColor frameOf(const MeasureTypePicker *picker, MeasureType type)
    {
        // This first picture is thrown away; it is taken only for the paint that starts the
        // easing. The second one, after the wait, holds the final colour.
        static_cast<void>(chipOf(picker, type)->grab());
        EXPECT_TRUE(waitForAnimationsToEnd(*picker));
        const QImage image = chipOf(picker, type)->grab().toImage();
        const int x = image.width() / 2;
        const QRgb ground = image.pixel(x, 0);
        // Adds up the differences in red, green and blue: 0 for the same colour, 765 between black
        // and white.
        const auto distance = [ground](QRgb pixel) {
            return std::abs(qRed(pixel) - qRed(ground)) + std::abs(qGreen(pixel) - qGreen(ground)) + std::abs(qBlue(pixel) - qBlue(ground));
        };
        QRgb frame = ground;
        // Stops at a quarter of the height so that the label's ink cannot win. If no pixel differs
        // from the ground, the ground itself is returned and the comparison in the test fails.
        for (int y = 0; y < image.height() / 4; ++y)
            if (distance(image.pixel(x, y)) > distance(frame))
                frame = image.pixel(x, y);
        return QColor::fromRgba(frame);
    }

    // Bodies come back in the order the requests were recorded, so front() is the first one sent
    // and back() the latest.
    [[nodiscard]] std::vector<tk::Json> bodiesOf(const QByteArray &method, const QString &path) const
    {
        std::vector<tk::Json> bodies;
        for (const RecordedRequest &request : fixture.transport.server.requests()) {
            if (request.method == method && request.path == path)
                bodies.push_back(tk::Json::parse(request.body.toStdString()));
        }
        return bodies;
    }
};

TEST(MaterialFormRules, ReadTheMinimumAndTheUnit)
{
    // An empty or blank minimum means 0, while text that is no number gives no value at all. The
    // two must stay apart: the first may be saved, the second must stop the save. A point at
    // either end is accepted, so "5." is 5 and ".5" is 0.5.
    const struct {
        const char *text;
        std::optional<double> level;
    } rows[] = {{"", 0.0}, {"  ", 0.0}, {"25", 25.0}, {"2.5", 2.5}, {"5.", 5.0}, {".5", 0.5}, {"1.2.3", std::nullopt}, {".", std::nullopt}};
    for (const auto &row : rows) {
        // Adds the text being read to a failure message, since the rows share one check.
        SCOPED_TRACE(row.text);
        EXPECT_EQ(minimumLevelOf(QString::fromLatin1(row.text)), row.level);
    }
    // Whole numbers keep one decimal, so 10 becomes "10.0".
    EXPECT_EQ(decimalText(10), "10.0");
    EXPECT_EQ(decimalText(2.5), "2.5");
    EXPECT_EQ(decimalText(0), "0.0");
    EXPECT_EQ(measureUnitText(MeasureType::square_meter), "square meter");
    EXPECT_EQ(measureUnitText(MeasureType::liters), "liters");
    QStringList labels;
    // Joining label and badge into one list checks the wording, the pairing and the order of the
    // choices together.
    for (const MeasureTypeChoice &choice : measureTypeChoices())
        labels << choice.label + QLatin1Char(' ') + choice.badge;
    EXPECT_EQ(labels, (QStringList{"Running Meter rm", "Square Meter sqm", "Item / Qty pcs", "Liters L", "Kilograms kg"}));
}

TEST_F(MaterialFormsTest, CreateValidatesFromTheFirstPress)
{
    MaterialCreatePanel *form = openCreate();
    ASSERT_TRUE(form);
    OzmiField *name = form->fields()->nameField();
    MeasureTypePicker *picker = form->fields()->picker();
    EXPECT_FALSE(name->error()) << "nothing shows before the first press";
    form->footer()->saveButton()->click();
    EXPECT_EQ(name->error(), "Name is required");
    EXPECT_TRUE(picker->showsError());
    // With no type chosen the chips are framed in the danger colour. Liters is the one read
    // because it is chosen further down, so the same chip is seen to turn from danger to primary.
    EXPECT_EQ(frameOf(picker, MeasureType::liters), QColor::fromRgba(colours::kDanger));

    // From here the errors follow the typing without another press of save.
    type(name, QStringLiteral("Vinyl"));
    EXPECT_FALSE(name->error());
    EXPECT_TRUE(picker->showsError()) << "a name and no type: only the type's error";
    // The type is chosen before the name is blanked, which leaves the name as the only thing
    // wrong. Three spaces count as no name.
    choose(picker, MeasureType::liters);
    type(name, QStringLiteral("   "));
    EXPECT_EQ(name->error(), "Name is required") << "a type and no name: only the name's";
    EXPECT_FALSE(picker->showsError());
    EXPECT_EQ(frameOf(picker, MeasureType::liters), QColor::fromRgba(colours::kPrimary));

    // Name and type are both valid again, so in the loop the minimum alone can hold back the save.
    type(name, QStringLiteral("Vinyl"));
    for (const char *bad : {"1.2.3", "."}) {
        type(form->thresholds()->minimumField(), QString::fromLatin1(bad));
        form->footer()->saveButton()->click();
        EXPECT_EQ(form->thresholds()->minimumField()->error(), "Enter a valid number") << bad;
    }
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(bodiesOf("POST", "/material/materials").empty()) << "nothing is sent";
}

TEST_F(MaterialFormsTest, CreateSendsTheMaterialAndRefusesATakenName)
{
    // The handler adds the new material to the list as it answers, so the reload that follows
    // finds m9 there.
    server().route("POST", QStringLiteral("/material/materials"), [this](const RecordedRequest &) {
        setMaterials({{.id = "m9", .name = "vinyl gloss", .type = "running_meter"}});
        return ScriptedReply::json(201, QByteArray::fromStdString(materialJsonOf({.id = "m9", .name = "vinyl gloss", .type = "running_meter"}).dump()));
    });
    MaterialCreatePanel *form = openCreate();
    ASSERT_TRUE(form);
    type(form->fields()->nameField(), QStringLiteral("Vinyl Gloss"));
    choose(form->fields()->picker(), MeasureType::running_meter);
    // The unit behind the minimum comes from the chip just chosen.
    EXPECT_EQ(oz::test::shownLabel(form->thresholds()->minimumField(), "suffix"), "running meter");
    type(form->thresholds()->minimumField(), QStringLiteral("5"));
    form->footer()->saveButton()->click();
    // Read straight after the click, before the event loop can deliver the reply, so this sees the
    // button while the request is under way. It guards against a second press sending the material
    // twice.
    EXPECT_FALSE(form->footer()->saveButton()->isEnabled());
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Material created"; }, 5000));
    const std::vector<tk::Json> bodies = bodiesOf("POST", "/material/materials");
    ASSERT_EQ(bodies.size(), 1u);
    // The name typed as "Vinyl Gloss" goes out in lower case, the untouched description goes as
    // null and not as an empty string, and the initial stock is 0.
    EXPECT_EQ(bodies[0], tk::Json::parse(R"({"name":"vinyl gloss","description":null,"measureType":"running_meter","initialStock":0,"minStockLevel":5})"));
    EXPECT_FALSE(page->viewState().drawerOpen());
    // The second form can only refuse the name once the page holds the new material, so the reload
    // must be complete before it opens.
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("GET", "/material/materials") == 2 && page->visible().size() == 1; }, 5000));

    form = openCreate();
    ASSERT_TRUE(form);
    // Other capitals, outer spaces and a different measure type do not make it a new name. The
    // message quotes the name as it is shown, with its capital.
    type(form->fields()->nameField(), QStringLiteral("  VINYL GLOSS "));
    choose(form->fields()->picker(), MeasureType::liters);
    form->footer()->saveButton()->click();
    EXPECT_EQ(form->fields()->nameField()->error(), "A material named \"Vinyl gloss\" already exists");
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(bodiesOf("POST", "/material/materials").size(), 1u) << "nothing more is sent";
    EXPECT_TRUE(page->viewState().drawerOpen());
}

TEST_F(MaterialFormsTest, ACreateTheServerRefusesKeepsTheForm)
{
    // The body is no JSON, so the form has to cope with a failure that carries no readable
    // message.
    MaterialCreatePanel *form = submitBanner(ScriptedReply::json(500, "boom"));
    ASSERT_TRUE(form);
    EXPECT_EQ(bodiesOf("POST", "/material/materials").front()["minStockLevel"], 0) << "an empty minimum is 0";
    EXPECT_EQ(form->fields()->nameField()->text(), "Banner");
    // The save button was switched off while the request ran and must come back, or the user could
    // not try again.
    EXPECT_TRUE(form->footer()->saveButton()->isEnabled());
    EXPECT_TRUE(page->viewState().drawerOpen());
}

// The material may have been created all the same: the user hears so, and it is not sent
// again behind their back.
TEST_F(MaterialFormsTest, ACreateWhoseConnectionDropsIsSentOnceAndSaysItMayHaveBeenMade)
{
    MaterialCreatePanel *form = submitBanner(ScriptedReply::dropped());
    ASSERT_TRUE(form);
    // The subtitle says that the outcome is unknown, which a plain failure would not tell.
    EXPECT_EQ(ToastManager::instance().current()->subtitle, QString::fromUtf8(HttpTransport::kOutcomeUnknown));
    EXPECT_TRUE(fixture.transport.roundTrip());
    // One request in all: creating twice could leave two materials, so the transport must not
    // repeat it on its own.
    EXPECT_EQ(bodiesOf("POST", "/material/materials").size(), 1u);
    EXPECT_TRUE(form->footer()->saveButton()->isEnabled()) << "the user may send it again";
}

TEST_F(MaterialFormsTest, EditSendsAllFourFields)
{
    // Answers with the stored material and takes over only the measure type that was sent. The
    // other fields in the reply stay as stored, whatever the form asked for.
    server().route("PUT", QStringLiteral("/material/materials/m1"), [](const RecordedRequest &request) {
        tk::Json reply = materialJsonOf(kStoredVinyl);
        const tk::Json sent = tk::Json::parse(request.body.toStdString());
        reply["measureType"] = sent["measureType"];
        return ScriptedReply::json(200, QByteArray::fromStdString(reply.dump()));
    });
    MaterialEditPanel *form = openEdit();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->minimumField()->text(), "10.0");
    EXPECT_EQ(form->fields()->nameField()->text(), "Vinyl gloss");
    form->footer()->saveButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Material updated"; }, 5000));
    // Unlike the create form, this one sends the name with its capital, just as it stands in the
    // field.
    EXPECT_EQ(bodiesOf("PUT", "/material/materials/m1").front(),
              tk::Json::parse(R"({"name":"Vinyl gloss","description":"Cast","measureType":"running_meter","minStockLevel":10})"))
        << "unchanged, all four go";
    EXPECT_EQ(page->viewState().drawerMode(), DrawerMode::details);
    // Waits for the reload that follows a save, so it cannot run into the second opening.
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("GET", "/material/materials") == 2; }, 5000));

    form = openEdit();
    ASSERT_TRUE(form);
    // The name is trimmed and gets its capital before it is sent, so "  vinyl gloss " goes out as
    // "Vinyl gloss".
    type(form->fields()->nameField(), QStringLiteral("  vinyl gloss "));
    // Clears the description, which must reach the server as null so that the stored text is
    // removed.
    type(form->fields()->descriptionField(), QString());
    choose(form->fields()->picker(), MeasureType::square_meter);
    type(form->minimumField(), QStringLiteral("25"));
    form->footer()->saveButton()->click();
    // Counts the requests and does not look at the toast, because the one from the first save
    // could still be showing the same words.
    ASSERT_TRUE(oz::test::waitUntil([this] { return bodiesOf("PUT", "/material/materials/m1").size() == 2; }, 5000));
    EXPECT_EQ(bodiesOf("PUT", "/material/materials/m1").back(),
              tk::Json::parse(R"({"name":"Vinyl gloss","description":null,"measureType":"square_meter","minStockLevel":25})"));
}

TEST_F(MaterialFormsTest, ARefusedEditKeepsWhatWasTyped)
{
    server().route("PUT", QStringLiteral("/material/materials/m1"), ScriptedReply::json(500, "boom"));
    MaterialEditPanel *form = openEdit();
    ASSERT_TRUE(form);
    // The three attempts fail at different points: an empty name and a malformed minimum are
    // stopped in the form, and the third is valid but refused by the server.
    type(form->fields()->nameField(), QString());
    form->footer()->saveButton()->click();
    EXPECT_EQ(form->fields()->nameField()->error(), "Name is required");
    type(form->fields()->nameField(), QStringLiteral("Vinyl matt"));
    type(form->minimumField(), QStringLiteral("1.2.3"));
    form->footer()->saveButton()->click();
    EXPECT_EQ(form->minimumField()->error(), "Enter a valid number") << "a slip does not wipe the stored minimum";
    EXPECT_TRUE(fixture.transport.roundTrip());
    // Neither of the first two presses may have sent anything.
    EXPECT_TRUE(bodiesOf("PUT", "/material/materials/m1").empty());
    type(form->minimumField(), QStringLiteral("3"));
    form->footer()->saveButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Failed to update material"; }, 5000));
    EXPECT_EQ(form->fields()->nameField()->text(), "Vinyl matt");
    EXPECT_TRUE(form->footer()->saveButton()->isEnabled());
    EXPECT_TRUE(form->footer()->cancelButton()->isEnabled());
    // After a refusal the drawer stays in edit mode; only a successful save goes back to the
    // details.
    EXPECT_EQ(page->viewState().drawerMode(), DrawerMode::edit);
}

// The warning depends on the chosen type differing from the stored one, not on a chip having been
// touched, so going back to running metre takes it away.
TEST_F(MaterialFormsTest, TheTypeWarningAndUnitFollowTheChosenChip)
{
    MaterialEditPanel *form = openEdit();
    ASSERT_TRUE(form);
    MaterialDetailsFields *fields = form->fields();
    EXPECT_FALSE(isShown(fields, "typeWarning"));
    EXPECT_EQ(oz::test::shownLabel(form->minimumField(), "suffix"), "running meter");
    choose(fields->picker(), MeasureType::kilograms);
    EXPECT_TRUE(isShown(fields, "typeWarning"));
    EXPECT_EQ(oz::test::shownLabel(form->minimumField(), "suffix"), "kilograms");
    // The chips act as a choice of one: a second tap must not leave the material without a type.
    choose(fields->picker(), MeasureType::kilograms);
    EXPECT_EQ(fields->picker()->value(), MeasureType::kilograms) << "tapping the chosen chip keeps it";
    choose(fields->picker(), MeasureType::running_meter);
    EXPECT_FALSE(isShown(fields, "typeWarning"));
}

// Whether deletion is offered depends on the transactions held in the app at that moment, and the
// open form must follow when they change.
TEST_F(MaterialFormsTest, TheDeleteBoxFollowsTheHeldBatches)
{
    MaterialEditPanel *form = openEdit();
    ASSERT_TRUE(form);
    EXPECT_EQ(shownLabel(form, "deleteText"), MaterialEditPanel::kDeleteFree);
    ASSERT_TRUE(form->deleteButton()->isEnabled()) << "no transaction of the material is held yet";
    form->deleteButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return confirmDialog(); }, 2000));
    // Cancels, so that the material is still there for the second half, and waits for the dialog
    // to go before moving on.
    confirmDialog()->findChild<RoleButton *>(QStringLiteral("cancelButton"))->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return !confirmDialog(); }, 2000));

    // A used-up batch arrives in the holder.
    setTransactions({{.id = "b1", .quantity = 5, .consumed = 5, .barcode = "B"}});
    // Loads through the shared notifier and not through the form, to show that the form listens to
    // what is held. The batch is used up, 5 of 5, and still locks deletion.
    auto load = fixture.container.notifier(materialNotifierProvider).fetchMaterialTransactions(QStringLiteral("m1"));
    ASSERT_TRUE(oz::test::waitUntil([form] { return !form->deleteButton()->isEnabled(); }, 5000));
    EXPECT_EQ(shownLabel(form, "deleteText"), MaterialEditPanel::kDeleteLocked);
}

// The parameter is the width of the window in pixels.
class MaterialFormHeaders : public MaterialFormsTest, public testing::WithParamInterface<int>
{
};

TEST_P(MaterialFormHeaders, BackAtTheStartOnAPhoneCloseAtTheEndWide)
{
    // Up to 700 pixels counts as a phone, so 390 expects the back button and 1280 the close
    // button. Exactly one of the two may show at either width.
    const bool phone = GetParam() <= 700;
    MaterialEditPanel *edit = openEdit({GetParam(), 800});
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->header()->backButton()->isVisible(), phone);
    EXPECT_EQ(edit->header()->closeButton()->isVisible(), !phone);
    // Leaves the first page before the create form opens a new one at the same width.
    fixture.navigator->pop();
    MaterialCreatePanel *create = openCreate({GetParam(), 800});
    ASSERT_TRUE(create);
    EXPECT_EQ(create->header()->backButton()->isVisible(), phone);
    EXPECT_EQ(create->header()->closeButton()->isVisible(), !phone);
}

// The width goes into the case's name, as in "width_390", so a failure tells which layout broke.
INSTANTIATE_TEST_SUITE_P(Widths, MaterialFormHeaders, testing::Values(390, 1280),
                         [](const testing::TestParamInfo<int> &info) { return "width_" + std::to_string(info.param); });

} // namespace
} // namespace oz::test
