/*
 * Drives the quotation section through its widgets and checks both ends: the labels, chips and
 * pills it shows, and the JSON it sends to the preview and to the task. A task handed in leads to
 * a price run of one request per piece, whose result fills the rows and the total; editing works
 * on drafts that reach the server on save. Handlers assigned to price delay, refuse or alter
 * answers to expose the order of runs. Counts of requests are compared with a baseline taken once
 * earlier runs have ended, since opening a panel may price a task more than once.
 */
#include "change_events/task_change_event.h"
#include "components/pill_switch.h"
#include "providers/auto_quote_provider.h"
#include "screens/task_panel/panel_badge.h"
#include "screens/task_panel/quote_option_pill.h"
#include "screens/task_panel/quote_product_picker.h"
#include "screens/task_panel/materials_field.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/task_panel/task_quotation_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QElapsedTimer>
#include <QLabel>

namespace oz::test {
namespace {

// Visibility is judged relative to root, so a label hidden inside the section is left out whatever
// the state of the window. The texts keep the order of findChildren, which is why expected lists
// can be compared row by row.
QStringList quoteTexts(const QWidget *root, const QString &name)
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>(name))
        if (label->isVisibleTo(root))
            texts << label->text();
    return texts;
}

QStringList quoteChips(const QWidget *root)
{
    QStringList texts;
    for (const PanelBadge *chip : root->findChildren<PanelBadge *>(QStringLiteral("quoteChip")))
        if (chip->isVisibleTo(root))
            texts << chip->label();
    return texts;
}

// Keys come in iteration order. The summary test compares them with a list that is not
// alphabetical, so it checks the order of the request's keys as well as their names.
QStringList quoteKeysOf(const tk::Json &object)
{
    QStringList keys;
    for (const auto &item : object.items())
        keys << QString::fromStdString(item.key());
    return keys;
}

std::vector<QString> quoteSelectedPills(const QWidget *root, const QString &name)
{
    std::vector<QString> labels;
    for (const QuoteOptionPill *pill : root->findChildren<QuoteOptionPill *>(name))
        if (pill->isVisibleTo(root) && pill->isSelected())
            labels.push_back(pill->text());
    return labels;
}

// The ref comes back as the request's only location tag, which lets a price handler tell pieces
// apart, and the size text comes back as widthCm and heightCm.
tk::Json quoteSpec(int id, const char *ref, const char *size, int quantity)
{
    return {{"id", id}, {"ref", ref}, {"size", size}, {"quantity", quantity}, {"attachmentId", nullptr}, {"taskId", 7}};
}

TEST_F(TaskQuotationTest, TheSummaryShowsTheProductItsOptionsChipsAndPrice)
{
    // The task has no print specs, so it is priced as one piece with its own quantity: 150000 * 3
    // = 450000 minor units, shown as one row and the total EUR 4,500.00.
    TaskQuotationSection *section =
        openQuotation(quotedTaskJson({{"quoteGroup", "Zone A"}, {"isReprint", true}, {"areaM2Override", 12}}));
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteProductName")), QStringList{"Banner"});
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteOptionLine")), QStringList{"Gloss"});
    EXPECT_EQ(quoteChips(section), (QStringList{"Under: Zone A", "Reprint", "Quoted as 12 m²"}));
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteRowDescription")), QStringList{"Banner, gloss"});
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteRowPrice")), QStringList{"EUR 1,500.00 × 3"});
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteTotal")), QStringList{"EUR 4,500.00"});
    EXPECT_TRUE(section->findChildren<PanelBadge *>(QStringLiteral("needsReviewChip")).isEmpty());

    // The panel's renders of the same task each price it again; every run asks alike.
    const std::vector<tk::Json> bodies = previewBodies();
    // An assertion that stops the test is needed here, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(bodies.empty());
    EXPECT_EQ(quoteKeysOf(bodies.back()["request"]), (QStringList{"saleProductId", "options", "params", "widthCm", "heightCm", "areaM2Override",
                                                         "quantity", "locationTags", "isReprint"}));
    EXPECT_EQ(bodies.back(), tk::Json::parse(R"({"request":{"saleProductId":"banner","options":{"finish":"gloss"},"params":{"width":120},)"
                                         R"("widthCm":null,"heightCm":null,"areaM2Override":12.0,"quantity":3,"locationTags":[],"isReprint":true}})"));
}

TEST_F(TaskQuotationTest, WithoutAProductInTheCatalogTheSummarySaysSoAndPricesNothing)
{
    struct Case {
        const char *name;
        tk::Json fields;
        QString text;
    };
    for (const Case &row : {Case{"not_quoted", {{"saleProductId", nullptr}}, "Not quoted yet. Choose the product this task is quoted as to price it."},
                            Case{"gone", {{"saleProductId", "retired"}}, "Its product is no longer in the catalog. Choose another."}}) {
        SCOPED_TRACE(row.name);
        // The server's record keeps growing over both rounds, so the baseline is taken anew before
        // each panel opens.
        const qsizetype before = requestsTo("POST", kQuotePreviewPath).size();
        TaskQuotationSection *section = openQuotation(quotedTaskJson(row.fields));
        EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteSummaryText")), QStringList{row.text});
        auto *setProduct = section->findChild<QAbstractButton *>(QStringLiteral("editQuote"));
        ASSERT_TRUE(setProduct);
        EXPECT_EQ(setProduct->text(), QStringLiteral("Set product"));
        EXPECT_FALSE(section->findChild<QWidget *>(QStringLiteral("quotePriceBlock"))->isVisibleTo(section));
        // A null product leaves nothing to ask about, so the count must stay put. The id "retired"
        // is still sent although the catalog doesn't list it, and only the summary tells the user
        // that it is gone.
        if (!row.fields["saleProductId"].is_null())
            EXPECT_GT(requestsTo("POST", kQuotePreviewPath).size(), before) << "a product id is priced even when it is gone";
        else
            EXPECT_EQ(requestsTo("POST", kQuotePreviewPath).size(), before);
        close();
    }
}

TEST_F(TaskQuotationTest, EachPieceIsPricedAfterTheLastAnswerAndAFailureLeavesThePricePartial)
{
    QList<qint64> arrivals;
    QElapsedTimer elapsed;
    elapsed.start();
    // The location tag decides the answer: A is held back for 150 ms, B is refused, and C comes
    // without an amount but with a review mark. One run thus covers a slow, a failed and a
    // doubtful piece.
    price = [&](const RecordedRequest &request) {
        arrivals << elapsed.elapsed();
        const tk::Json body = tk::Json::parse(request.body.toStdString());
        const tk::Json &tags = body["request"]["locationTags"];
        if (tags == tk::Json::array({"B"}))
            return ScriptedReply::json(422, R"({"message":"Size out of range"})");
        ScriptedReply reply = quotePriceOf(request);
        if (tags == tk::Json::array({"A"}))
            reply.delay = std::chrono::milliseconds(150);
        if (tags == tk::Json::array({"C"}))
            reply.body = R"({"result":{"unitPriceMinor":100,"description":"Rigid","breakdown":{"needsReview":true}}})";
        return reply;
    };
    // The three sizes are one size in different notations: 120x80 is taken as centimetres, 1200 *
    // 800 mm is divided by 10, and 1.2×0.8m is multiplied by 100. All of them must arrive as 120
    // by 80.
    const tk::Json task = quotedTaskJson(
        {{"printSpecs", tk::Json::array({quoteSpec(1, "A", "120x80", 2), quoteSpec(2, "B", "1200 * 800 mm", 1), quoteSpec(3, "C", "1.2×0.8m", 4)})}});
    TaskQuotationSection *section = openQuotation(task);
    // One run alone: the panel's first renders may have started runs side by side.
    arrivals.clear();
    const std::size_t before = previewBodies().size();
    section->setTask(taskRowOf(task));
    // Both conditions are needed: the third request is recorded before its answer has been
    // handled, and a count of 0 runs alone could be read before the new run starts.
    ASSERT_TRUE(oz::test::waitUntil([&] { return previewBodies().size() == before + 3 && section->runsInFlight() == 0; }, 5000));
    EXPECT_TRUE(runUntilIdle());

    const std::vector<tk::Json> all = previewBodies();
    const std::vector<tk::Json> bodies(all.end() - 3, all.end());
    ASSERT_EQ(arrivals.size(), 3);
    // Requests sent side by side would arrive almost together. A gap of at least the 150 ms that
    // A's answer is held back shows that B was sent only after it.
    EXPECT_GE(arrivals[1] - arrivals[0], 150) << "the second piece waits for the first answer";
    EXPECT_EQ(bodies[0]["request"]["locationTags"], tk::Json::array({"A"}));
    EXPECT_EQ(bodies[1]["request"]["locationTags"], tk::Json::array({"B"}));
    EXPECT_EQ(bodies[2]["request"]["locationTags"], tk::Json::array({"C"}));
    for (const tk::Json &body : bodies) {
        EXPECT_DOUBLE_EQ(body["request"]["widthCm"].get<double>(), 120);
        EXPECT_DOUBLE_EQ(body["request"]["heightCm"].get<double>(), 80);
    }
    EXPECT_EQ(bodies[0]["request"]["quantity"], 2);
    // The refused piece keeps its row with a placeholder text but has no price label, hence three
    // descriptions and two prices. C's price is still shown, from its unit price of 100 minor
    // units and its quantity of 4.
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteRowDescription")), (QStringList{"Banner, gloss", "Can't be priced yet", "Rigid"}));
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteRowPrice")), (QStringList{"EUR 1,500.00 × 2", "EUR 1.00 × 4"}));
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteRunError")), QStringList{"Size out of range"});
    // With B unpriced, the total is replaced by words, so an incomplete sum can't be taken for the
    // price of the whole task.
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteTotal")), QStringList{"Partly priced"});
    EXPECT_EQ(section->findChildren<PanelBadge *>(QStringLiteral("needsReviewChip")).size(), 1);
}

TEST_F(TaskQuotationTest, PricedByHandWithoutAUnitPrice)
{
    // The answer has an amount but no unitPriceMinor, so the row can't show a price times a
    // quantity. The total still comes from the amount: 9900 minor units are EUR 99.00.
    price = [](const RecordedRequest &) { return ScriptedReply::json(200, R"({"result":{"amountMinor":9900,"description":"Custom"}})"); };
    TaskQuotationSection *section = openQuotation(quotedTaskJson());
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteRowPrice")), QStringList{"Priced by hand"});
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteTotal")), QStringList{"EUR 99.00"});
}

TEST_F(TaskQuotationTest, ThePanelRenderingItsOwnCopyAgainPricesNothingNew)
{
    DetailPanel *shown = open(taskRowOf(quotedTaskJson()));
    shown->selectTab(PanelTab::costing);
    TaskQuotationSection *section = shown->costing()->quotationSection();
    settle(section);
    // Taken after settle, so the runs started by opening the panel are in the baseline and only
    // what follows is measured.
    const std::size_t before = previewBodies().size();
    shown->selectTab(PanelTab::costing); // renders the panel, its task unchanged
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(section->runsInFlight(), 0);
    EXPECT_EQ(previewBodies().size(), before);

    // One changed field is enough to price again, and the task is a single piece, so exactly one
    // more request is expected.
    shown->setTask(taskRowOf(quotedTaskJson({{"isReprint", true}})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return previewBodies().size() == before + 1 && section->runsInFlight() == 0; }, 5000));
    EXPECT_EQ(previewBodies().back()["request"]["isReprint"], true) << "the new copy is the one priced";
}

TEST_F(TaskQuotationTest, AnOvertakenRunIsNeverShown)
{
    int answered = 0;
    // The first request gets a price of its own and is held for 500 ms, so a second run started
    // meanwhile is answered before it. The differing description shows which run ended up on
    // screen.
    price = [&](const RecordedRequest &request) {
        ScriptedReply reply = quotePriceOf(request);
        if (++answered == 1) {
            reply.body = R"({"result":{"unitPriceMinor":1,"amountMinor":1,"description":"Old price"}})";
            reply.delay = std::chrono::milliseconds(500);
        }
        return reply;
    };
    DetailPanel *shown = open(taskRowOf(quotedTaskJson()));
    shown->selectTab(PanelTab::costing);
    TaskQuotationSection *section = shown->costing()->quotationSection();
    // The first request has to reach the server before the second run starts, or the slow answer
    // could go to the wrong run.
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("POST", kQuotePreviewPath).size() == 1; }, 5000));
    section->setTask(taskRowOf(quotedTaskJson())); // the same task again prices again, at once
    ASSERT_TRUE(oz::test::waitUntil([section] { return section->run().has_value(); }, 5000));
    // The overtaken run has to end as well before the label is read. Checked while the old answer
    // is still held back, the label would be right even if late answers were shown.
    ASSERT_TRUE(oz::test::waitUntil([section] { return section->runsInFlight() == 0; }, 5000));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteRowDescription")), QStringList{"Banner, gloss"})
        << "the first run's late answer is dropped";
}

TEST_F(TaskQuotationTest, TypingQuicklyStartsOneRunAfterTheLastKeystroke)
{
    fixture.container.read(quoteCatalogProvider);
    // Time for the typing delay moves only through advance, so the delay can be checked to the
    // millisecond whatever the speed of the machine.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    // The section is built on its own, without a panel whose renders would price the task too.
    // That makes the requests countable: one on showing and one on opening the form, the 2 awaited
    // below.
    auto section = std::make_unique<TaskQuotationSection>(fixture.container.ref(), taskRowOf(quotedTaskJson()));
    section->resize(420, 700);
    section->show();
    clock.advance(std::chrono::milliseconds(0));
    settle(section.get());
    click(section.get(), QStringLiteral("editQuote"));
    clock.advance(std::chrono::milliseconds(0));
    ASSERT_TRUE(oz::test::waitUntil([&] { return section->runsInFlight() == 0 && previewBodies().size() == 2; }, 5000));

    QLineEdit *width = section->paramField(QStringLiteral("width"));
    ASSERT_TRUE(width);
    width->setFocus();
    // With the old text selected, the first key replaces 120; otherwise the digits would be added
    // to it.
    width->selectAll();
    // Each key is followed by 100 ms, too short for a run to start, and the next key starts the
    // wait again. After the loop 100 ms have already passed since the last key, so 349 more make
    // 449 and the final 1 reaches 450, when the run begins.
    for (const char key : std::string("25000")) {
        QTest::keyClick(width, key);
        clock.advance(std::chrono::milliseconds(100));
    }
    clock.advance(std::chrono::milliseconds(349));
    EXPECT_EQ(section->runsInFlight(), 0) << "449 ms after the last keystroke";
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(section->runsInFlight(), 1);
    ASSERT_TRUE(oz::test::waitUntil([&] { return section->runsInFlight() == 0; }, 5000));
    const std::vector<tk::Json> bodies = previewBodies();
    // Two requests came before the typing, so a third and last one means that five keystrokes led
    // to a single run, carrying the finished number.
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[2]["request"]["params"], tk::Json::parse(R"({"width":25000.0})"));
    EXPECT_TRUE(width->hasFocus()) << "a published run keeps the field being typed in";
}

TEST_F(TaskQuotationTest, OptionPillsAndChoosingTheProductAgain)
{
    TaskQuotationSection *section = openQuotation(quotedTaskJson());
    click(section, QStringLiteral("editQuote"));
    ASSERT_TRUE(section->isEditing());
    EXPECT_EQ(quoteSelectedPills(section, QStringLiteral("quoteOptionPill")), std::vector<QString>{"Gloss"});
    // A click on the selected pill means different things by group: Finish is required and stays
    // on gloss, while Eyelets, clicked twice further down, is dropped from the draft altogether.
    click(section, QStringLiteral("quoteOptionPill"), QStringLiteral("Gloss"));
    EXPECT_EQ(section->draftOptions().at("finish"), "gloss") << "a required group keeps its choice";
    click(section, QStringLiteral("quoteOptionPill"), QStringLiteral("Matte"));
    click(section, QStringLiteral("quoteOptionPill"), QStringLiteral("Corners"));
    EXPECT_EQ(quoteSelectedPills(section, QStringLiteral("quoteOptionPill")), (std::vector<QString>{"Matte", "Corners"}));
    click(section, QStringLiteral("quoteOptionPill"), QStringLiteral("Corners"));
    EXPECT_FALSE(section->draftOptions().contains("eyelets")) << "an optional group's choice clears";

    // The note is typed but not saved. Choosing the product again resets the options to their
    // defaults yet keeps the parameters, so this text and the width of 120 must both survive.
    section->paramField(QStringLiteral("note"))->setText(QStringLiteral("hemmed"));
    click(section, QStringLiteral("quoteProductButton"));
    QuoteProductPicker *picker = nullptr;
    // The picker lives in the navigator's overlay and not below the section, so it is searched for
    // there, by type.
    ASSERT_TRUE(oz::test::waitUntil([&] { return (picker = fixture.navigator->overlay()->findChild<QuoteProductPicker *>()) != nullptr; }, 2000));
    EXPECT_TRUE(picker->search()->hasFocus());
    for (QAbstractButton *row : picker->findChildren<QAbstractButton *>(QStringLiteral("quoteProductRow")))
        if (row->text() == QStringLiteral("Banner"))
            QTest::mouseClick(row, Qt::LeftButton);
    // The draft held matte before the picker opened, so its change to gloss is the sign that the
    // choice has been applied. Eyelets has no default and must be missing from the map.
    ASSERT_TRUE(oz::test::waitUntil([&] { return section->draftOptions().at("finish") == QStringLiteral("gloss"); }, 2000));
    EXPECT_EQ(section->draftOptions(), (std::map<QString, QString>{{"finish", "gloss"}}));
    EXPECT_EQ(section->paramField(QStringLiteral("note"))->text(), QStringLiteral("hemmed"));
    EXPECT_EQ(section->paramField(QStringLiteral("width"))->text(), QStringLiteral("120"));
}

TEST_F(TaskQuotationTest, ThePickerFiltersSortsAndSaysWhenNothingMatches)
{
    TaskQuotationSection *section = openQuotation(quotedTaskJson({{"saleProductId", nullptr}}));
    click(section, QStringLiteral("editQuote"));
    click(section, QStringLiteral("quoteProductButton"));
    QuoteProductPicker *picker = nullptr;
    ASSERT_TRUE(oz::test::waitUntil([&] { return (picker = fixture.navigator->overlay()->findChild<QuoteProductPicker *>()) != nullptr; }, 2000));
    // The rows are looked up afresh at each call because the filter changes them. Visibility is
    // not considered, so a product that doesn't match must have no row at all, not a hidden one.
    const auto rows = [picker] {
        QStringList names;
        for (QAbstractButton *row : picker->findChildren<QAbstractButton *>(QStringLiteral("quoteProductRow")))
            names << row->text();
        return names;
    };
    // Rigid sorts before Textile, and Flag, without a category, closes the list.
    EXPECT_EQ(rows(), (QStringList{"Acrylic sign", "Banner", "Flag"})) << "by category, no category last";
    // The filter looks beyond the name: FLG is Flag's code, and the lower-case textile below
    // matches Banner's category.
    QTest::keyClicks(picker->search(), QStringLiteral("FLG"));
    EXPECT_EQ(rows(), QStringList{"Flag"});
    picker->search()->setText(QStringLiteral("textile"));
    EXPECT_EQ(rows(), QStringList{"Banner"});
    picker->search()->setText(QStringLiteral("nothing like it"));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(quoteTexts(picker, QStringLiteral("noQuoteProducts")), QStringList{"No products match."});
    // Escape closes the picker without a choice, so the draft of this unquoted task must still
    // have no product.
    QTest::keyClick(picker->search(), Qt::Key_Escape);
    ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.navigator->overlay()->findChild<QuoteProductPicker *>(); }, 2000));
    EXPECT_FALSE(section->draftProductId());
}

TEST_F(TaskQuotationTest, SaveSendsTheSixKeysAndTheSummaryFollows)
{
    TaskQuotationSection *section = openQuotation(quotedTaskJson());
    click(section, QStringLiteral("editQuote"));
    section->paramField(QStringLiteral("note"))->setText(QStringLiteral(" front "));
    // The area switch is turned on before the area is typed, and the saved number depends on both:
    // the second save turns the switch off and sends null.
    section->areaSwitch()->click();
    section->findChild<QLineEdit *>(QStringLiteral("quoteArea"))->setText(QStringLiteral("2.5"));
    section->reprintSwitch()->click();
    section->findChild<QLineEdit *>(QStringLiteral("quoteHeading"))->setText(QStringLiteral("  Zone B "));
    click(section, QStringLiteral("saveQuote"));
    ASSERT_TRUE(oz::test::waitUntil([section] { return !section->isEditing(); }, 5000));
    EXPECT_TRUE(runUntilIdle());
    const QList<RecordedRequest> puts = requestsTo("PUT", QStringLiteral("/tasks/7"));
    ASSERT_EQ(puts.size(), 1);
    // The whole body is compared, so a key too many or too few fails as well. Outer spaces are
    // gone from the note and the heading, and the width loaded with the task is sent along
    // unchanged.
    EXPECT_EQ(tk::Json::parse(puts[0].body.toStdString()),
              tk::Json::parse(R"({"saleProductId":"banner","productOptions":{"finish":"gloss"},"productParams":{"width":120.0,"note":"front"},)"
                              R"("areaM2Override":2.5,"quoteGroup":"Zone B","isReprint":true})"));
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Quotation details saved"));
    EXPECT_EQ(quoteChips(section), (QStringList{"Under: Zone B", "Reprint", "Quoted as 2.5 m²"}));

    click(section, QStringLiteral("editQuote"));
    settle(section);
    click(section, QStringLiteral("removeQuoteProduct"));
    // The price must go as soon as the product is removed in the form, before anything is saved.
    EXPECT_FALSE(section->run()) << "the price goes with the product";
    section->areaSwitch()->click();
    click(section, QStringLiteral("saveQuote"));
    ASSERT_TRUE(oz::test::waitUntil([section] { return !section->isEditing(); }, 5000));
    EXPECT_TRUE(runUntilIdle());
    // Index 1 is the second save. Without a product, its options and parameters are sent as null
    // too, while the heading and the reprint mark don't depend on it and keep their values.
    EXPECT_EQ(tk::Json::parse(requestsTo("PUT", QStringLiteral("/tasks/7"))[1].body.toStdString()),
              tk::Json::parse(R"({"saleProductId":null,"productOptions":null,"productParams":null,)"
                              R"("areaM2Override":null,"quoteGroup":"Zone B","isReprint":true})"));
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quoteSummaryText")),
              QStringList{"Not quoted yet. Choose the product this task is quoted as to price it."});
}

TEST_F(TaskQuotationTest, SavingAGoneProductOrAnEmptyAreaAndAFailedSave)
{
    // The product is not in the catalog, so nothing there describes its option or its width.
    // Saving keeps the id but sends null for both.
    TaskQuotationSection *section = openQuotation(quotedTaskJson({{"saleProductId", "retired"}, {"productOptions", {{"size", "xl"}}}}));
    click(section, QStringLiteral("editQuote"));
    section->areaSwitch()->click(); // on, with no area typed
    // Replaces the fixture's 200 answer just before the save, so the section loads normally and
    // only the save is refused.
    routes.set("PUT", QStringLiteral("/tasks/7"), ScriptedReply::json(423, R"({"message":"Locked"})"));
    click(section, QStringLiteral("saveQuote"));
    // Waits for the save to end, not for the form to close as after a successful save, since here
    // the form must stay open.
    ASSERT_TRUE(oz::test::waitUntil([section] { return !section->isSaving(); }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Locked"));
    EXPECT_TRUE(section->isEditing()) << "the form stays open with its drafts";
    EXPECT_TRUE(section->areaSwitch()->isChecked());
    EXPECT_EQ(tk::Json::parse(requestsTo("PUT", QStringLiteral("/tasks/7"))[0].body.toStdString()),
              tk::Json::parse(R"({"saleProductId":"retired","productOptions":null,"productParams":null,)"
                              R"("areaM2Override":null,"quoteGroup":null,"isReprint":false})"));
    auto *save = section->findChild<QAbstractButton *>(QStringLiteral("saveQuote"));
    ASSERT_TRUE(save);
    // The button must be usable again and have its normal text back, so that the user can retry.
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(save->text(), QStringLiteral("Save"));
}

TEST_F(TaskQuotationTest, AFailedCatalogShowsTheNote)
{
    // The route is replaced before the panel opens, so the catalog load itself fails. settle can't
    // be used in this test, as it waits for the quote card, which must stay hidden.
    routes.set("POST", QStringLiteral("/accounting/rpc/catalog.products"), ScriptedReply::json(500, R"({"message":"Accounts not set up"})"));
    DetailPanel *shown = open(taskRowOf(quotedTaskJson()));
    shown->selectTab(PanelTab::costing);
    TaskQuotationSection *section = shown->costing()->quotationSection();
    ASSERT_TRUE(oz::test::waitUntil([section] { return !quoteTexts(section, QStringLiteral("quotationNote")).isEmpty(); }, 5000));
    EXPECT_EQ(quoteTexts(section, QStringLiteral("quotationNote")),
              QStringList{"The quotation catalog isn't available. Set up Accounts and import the product catalog to quote tasks."});
    EXPECT_FALSE(section->findChild<QWidget *>(QStringLiteral("quoteCard"))->isVisibleTo(section));
}

TEST_F(TaskQuotationTest, RealtimeChangesOfThisTaskMoveThePiecesButNotTheDrafts)
{
    TaskQuotationSection *section = openQuotation(quotedTaskJson());
    click(section, QStringLiteral("editQuote"));
    // Opening the form may start a run of its own. Letting it end first means the request awaited
    // further down comes from the realtime change.
    settle(section);
    section->findChild<QLineEdit *>(QStringLiteral("quoteHeading"))->setText(QStringLiteral("Draft heading"));
    const auto changeOf = [](int id, const tk::Json &task) {
        return TaskChangeEvent::fromJson(tk::Json{{"type", "updated"}, {"taskId", id}, {"timestamp", "2026-03-07T10:00:00Z"}, {"task", task}});
    };
    // The event for task 8 carries a quantity of 40, so applying it by mistake would show in the
    // section's task, which must stay at 3.
    emit feed->taskChanges(changeOf(8, withFields(taskJson(8), {{"quantity", 40}})));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(section->task().quantity, 3) << "another task changes nothing";

    emit feed->taskChanges(changeOf(7, quotedTaskJson({{"quantity", 5}, {"quoteGroup", "Server heading"}})));
    // A preview asking for 5 pieces shows that the change reached the pricing and not just the
    // stored task.
    ASSERT_TRUE(oz::test::waitUntil([&] { return previewBodies().back()["request"]["quantity"] == 5; }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([section] { return section->runsInFlight() == 0; }, 5000));
    EXPECT_TRUE(section->isEditing());
    // The server's heading goes into the task while the field keeps the typed one: a change from
    // outside must not overwrite what the user is editing.
    EXPECT_EQ(section->findChild<QLineEdit *>(QStringLiteral("quoteHeading"))->text(), QStringLiteral("Draft heading"));
    EXPECT_EQ(section->task().quoteGroup, QStringLiteral("Server heading"));
}

TEST_F(TaskQuotationTest, KnownHeadingsOfTheProject)
{
    tk::Json tasks = tk::Json::array();
    int id = 20;
    // Three headings belong to p1 and one to p2, given out of order, so both the choice by project
    // and the sorting can be seen.
    for (const auto &[project, heading] : std::vector<std::pair<const char *, const char *>>{{"p1", "zone b"}, {"p1", "Zone A"}, {"p2", "Other"}, {"p1", "apex"}})
        tasks.push_back(withFields(taskJson(id++, "pending", project), {{"quoteGroup", heading}}));
    routes.set("GET", QStringLiteral("/tasks"), ScriptedReply::json(200, bodyOf(tasks)));
    // The tasks must be loaded before the panel opens, because the suggested headings are drawn
    // from them.
    waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
    TaskQuotationSection *section = openQuotation(quotedTaskJson({{"quoteGroup", " apex "}}));
    click(section, QStringLiteral("editQuote"));
    QStringList pills;
    for (const QuoteOptionPill *pill : section->findChildren<QuoteOptionPill *>(QStringLiteral("knownHeadingPill")))
        pills << pill->text();
    // Capitals sort before small letters, so Zone A comes first and zone b last; ignoring case
    // would put apex first. Other belongs to another project and is left out.
    EXPECT_EQ(pills, (QStringList{"Zone A", "apex", "zone b"}));
    // The task's heading is " apex " with spaces, yet it selects the plain apex pill and adds no
    // second one.
    EXPECT_EQ(quoteSelectedPills(section, QStringLiteral("knownHeadingPill")), std::vector<QString>{"apex"});
    click(section, QStringLiteral("knownHeadingPill"), QStringLiteral("Zone A"));
    EXPECT_EQ(section->findChild<QLineEdit *>(QStringLiteral("quoteHeading"))->text(), QStringLiteral("Zone A"));
    // Clicking a pill fills the heading field, and the selection follows the field, so apex is no
    // longer selected.
    EXPECT_EQ(quoteSelectedPills(section, QStringLiteral("knownHeadingPill")), std::vector<QString>{"Zone A"});
}

TEST_F(TaskQuotationTest, Snapshots)
{
    // Waits for animations first, so that no picture is taken halfway through a transition.
    const auto shoot = [this](const QString &name, const QString &suffix) {
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/quotation/") + name + suffix).isEmpty());
    };
    for (const bool dark : {false, true}) {
        // The look is set before a panel is opened and lasts for the whole round, so all of the
        // round's pictures share it.
        const PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        // The first round leaves its own handler in price, so the default is put back before the
        // quoted summary is drawn again.
        price = &quotePriceOf;
        TaskQuotationSection *section = openQuotation(quotedTaskJson({{"quoteGroup", "Zone A"}, {"isReprint", true}}));
        shoot(QStringLiteral("summary_quoted"), suffix);
        click(section, QStringLiteral("editQuote"));
        settle(section);
        shoot(QStringLiteral("form"), suffix);
        click(section, QStringLiteral("quoteProductButton"));
        shoot(QStringLiteral("picker"), suffix);
        // The picker is taken off the navigator before the panel below it is closed.
        fixture.navigator->pop();
        close();

        // Gives one block three kinds of row: A priced, B refused, and C answered without any
        // price but marked for review.
        price = [](const RecordedRequest &request) {
            const tk::Json tags = tk::Json::parse(request.body.toStdString())["request"]["locationTags"];
            if (tags == tk::Json::array({"B"}))
                return ScriptedReply::json(422, R"({"message":"Size out of range"})");
            if (tags == tk::Json::array({"C"}))
                return ScriptedReply::json(200, R"({"result":{"description":"Custom cut","breakdown":{"needsReview":true}}})");
            return quotePriceOf(request);
        };
        openQuotation(quotedTaskJson(
            {{"printSpecs", tk::Json::array({quoteSpec(1, "A", "120x80", 2), quoteSpec(2, "B", "90x60", 1), quoteSpec(3, "C", "1x1m", 1)})}}));
        shoot(QStringLiteral("block_partly_priced"), suffix);
        close();
        openQuotation(quotedTaskJson({{"saleProductId", nullptr}}));
        shoot(QStringLiteral("summary_not_quoted"), suffix);
        close();
        openQuotation(quotedTaskJson({{"saleProductId", "retired"}}));
        shoot(QStringLiteral("summary_missing_product"), suffix);
        close();
    }
}

} // namespace
} // namespace oz::test
