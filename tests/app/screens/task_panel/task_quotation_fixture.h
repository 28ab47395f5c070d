/*
 * Scripts the routes a quotation section calls, then opens the section and waits until its prices
 * have arrived. The constructor sets the routes before a panel opens, and openQuotation selects
 * the tab and passes the section to settle, so a test starts from a priced state. Preview requests
 * go through the price member, and previewBodies reads back what the server recorded, so a test
 * can change answers and check questions in one place. Tests that need to catch a run midway open
 * the panel themselves and skip settle.
 */
#pragma once
// The Quotation section of a task panel's Costing tab over the loopback server: the catalog's
// three procedures answered (Banner with a width and a note and two option groups, Flag with
// none, in EUR), every price preview answered by a handler a test can change and recorded, and
// PUT "/tasks/7" answered 200; the Materials used section beside it has its materials.
#include "screens/task_panel/costing_tab.h"
#include "screens/task_panel/panel_memory.h"
#include "screens/task_panel/task_quotation_section.h"
#include "tests/app/screens/task_panel/detail_panel_fixture.h"
#include "tests/app/screens/task_panel/task_materials_fixture.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace oz::test {

inline const QString kQuotePreviewPath = QStringLiteral("/accounting/rpc/catalog.preview");

// The products are listed in neither name nor category order, and Flag has no category, so a
// picker that kept this order would be told apart from one that sorts.
inline tk::Json quoteProductsJson()
{
    return tk::Json::parse(R"([
        {"id":"banner","code":"BAN","name":"Banner","category":"Textile",
         "params":[{"code":"width","label":"Width","required":true},{"code":"note","label":"Note","type":"text"}]},
        {"id":"flag","code":"FLG","name":"Flag","params":[]},
        {"id":"acrylic","code":"ACR","name":"Acrylic sign","category":"Rigid","params":[]}])");
}

// Gloss is the default though matte comes first, so taking the default differs from taking the
// first option. Eyelets is not required and has no default, so its choice may be absent from a
// draft.
inline tk::Json quoteOptionGroupsJson()
{
    return tk::Json::parse(R"([
        {"saleProductId":"banner","code":"finish","label":"Finish","required":true,
         "options":[{"code":"matte","label":"Matte"},{"code":"gloss","label":"Gloss","isDefault":true}]},
        {"saleProductId":"banner","code":"eyelets","label":"Eyelets",
         "options":[{"code":"corners","label":"Corners"},{"code":"every50","label":"Every 50 cm"}]}])");
}

// A preview of 1,500.00 a piece, its amount the quantity's.
inline ScriptedReply quotePriceOf(const RecordedRequest &request)
{
    const tk::Json body = tk::Json::parse(request.body.toStdString());
    // Amounts are in minor units: a quantity of 3 gives 150000 * 3 = 450000, which at two decimals
    // reads EUR 4,500.00.
    const int quantity = body["request"]["quantity"].get<int>();
    const tk::Json result{{"unitPriceMinor", 150000}, {"amountMinor", 150000 * quantity}, {"description", "Banner, gloss"},
                          {"breakdown", tk::Json::object()}};
    return ScriptedReply::json(200, bodyOf(tk::Json{{"result", result}}));
}

class TaskQuotationTest : public DetailPanelTest
{
protected:
    TaskQuotationTest()
    {
        routes.set("POST", QStringLiteral("/accounting/rpc/catalog.products"),
                   ScriptedReply::json(200, bodyOf(tk::Json{{"result", quoteProductsJson()}})));
        routes.set("POST", QStringLiteral("/accounting/rpc/catalog.optionGroups"),
                   ScriptedReply::json(200, bodyOf(tk::Json{{"result", quoteOptionGroupsJson()}})));
        routes.set("POST", QStringLiteral("/accounting/rpc/settings.load"),
                   ScriptedReply::json(200, R"({"result":{"currencyCode":"EUR","currencyDecimals":2}})"));
        // The handler looks up price through this at each request instead of copying it, so a
        // function assigned later answers the next preview.
        server().route("POST", kQuotePreviewPath, [this](const RecordedRequest &request) { return price(request); });
        routes.set("PUT", QStringLiteral("/tasks/7"), ScriptedReply::json(200, "{}"));
        routes.set("GET", QStringLiteral("/tasks/7/materials"), ScriptedReply::json(200, bodyOf(materialsJson())));
    }
    // The last tab is kept outside the fixture object, so it is put back here; otherwise the
    // choice of Costing would outlive the test.
    ~TaskQuotationTest() override { PanelMemory::setLastTab(PanelTab::overview); }

    // Task 7's panel on Costing, once its first price run has ended.
    TaskQuotationSection *openQuotation(const tk::Json &task, int width = 1280, int height = 900)
    {
        DetailPanel *shown = open(taskRowOf(task), width, height);
        shown->selectTab(PanelTab::costing);
        TaskQuotationSection *section = shown->costing()->quotationSection();
        EXPECT_TRUE(section);
        settle(section);
        return section;
    }

    // Waits until the catalog shows and no price run is pending or waiting.
    static void settle(TaskQuotationSection *section)
    {
        EXPECT_TRUE(oz::test::waitUntil([section] { return section->findChild<QWidget *>(QStringLiteral("quoteCard"))->isVisibleTo(section); },
                                    5000));
        // Work already queued may start a run, so the loop is emptied before the count is read; a
        // count of 0 taken earlier could just mean that nothing had begun. The second pass lets
        // the results reach the widgets.
        EXPECT_TRUE(runUntilIdle());
        EXPECT_TRUE(oz::test::waitUntil([section] { return section->runsInFlight() == 0; }, 5000));
        EXPECT_TRUE(runUntilIdle());
    }

    // Holds the bodies since the test began, so tests take its size beforehand and compare, or
    // look at the last entries.
    [[nodiscard]] std::vector<tk::Json> previewBodies() const
    {
        std::vector<tk::Json> bodies;
        for (const RecordedRequest &request : requestsTo("POST", kQuotePreviewPath))
            bodies.push_back(tk::Json::parse(request.body.toStdString()));
        return bodies;
    }

    // Several buttons can share an object name, as the option pills do, so label picks one by its
    // text; left empty, the first visible button is taken. It returns right after the click,
    // without touching the rest of the list, and a missing button fails the test without stopping
    // it.
    static void click(TaskQuotationSection *section, const QString &name, const QString &label = {})
    {
        for (QAbstractButton *button : section->findChildren<QAbstractButton *>(name))
            if (button->isVisibleTo(section) && (label.isEmpty() || button->text() == label)) {
                QTest::mouseClick(button, Qt::LeftButton);
                EXPECT_TRUE(runUntilIdle());
                return;
            }
        ADD_FAILURE() << "no button " << name.toStdString() << " " << label.toStdString();
    }

    std::function<ScriptedReply(const RecordedRequest &)> price = &quotePriceOf;
};

// The given fields are laid over the quoted ones last, so {"saleProductId", nullptr} turns the
// quoted banner into an unquoted task.
inline tk::Json quotedTaskJson(const tk::Json &fields = tk::Json::object())
{
    return withFields(withFields(taskJson(7), {{"quantity", 3}, {"saleProductId", "banner"}, {"productOptions", {{"finish", "gloss"}}},
                                               {"productParams", {{"width", 120}}}}),
                      fields);
}

} // namespace oz::test
