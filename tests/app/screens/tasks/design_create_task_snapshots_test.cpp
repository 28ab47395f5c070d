#include "components/phone_kit/phone_look.h"
#include "components/role_button.h"
#include "screens/tasks/create_task/create_task_phone_bar.h"
#include "screens/tasks/create_task/print_specs_section.h"
#include "screens/tasks/create_task/quote_fields.h"
#include "screens/tasks/create_task/spec_card.h"
#include "screens/tasks/create_task/spec_input.h"
#include "tests/app/components/phone_kit/options_sheet_probe.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/tasks/create_task_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::test {
namespace {

class CreateTaskSnapshots : public CreateTaskTest
{
protected:
    void shoot(const QString &name)
    {
        QCoreApplication::processEvents();
        EXPECT_FALSE(snapshot(&fixture.window, "create_task/" + name + "_light").isEmpty());
        const PlatformLookScope dark(true);
        QCoreApplication::processEvents();
        EXPECT_FALSE(snapshot(&fixture.window, "create_task/" + name + "_dark").isEmpty());
    }

    // Name, two specs, a product with its parameters and a heading.
    void fill()
    {
        typeName(QString::fromUtf8("Banner 3×6m – Grand Opening"));
        ASSERT_TRUE(waitForCatalog());
        ASSERT_TRUE(oz::test::waitUntil([this] { return showsQuoteFields(); }));
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(page->specs()->addButton(), Qt::LeftButton);
        typeText(page->specs()->cards()[0]->refInput(), QString::fromUtf8("Front banner – matte"));
        QTest::keyClicks(page->specs()->cards()[0]->widthInput(), "300");
        QTest::keyClicks(page->specs()->cards()[0]->heightInput(), "600");
        QTest::keyClicks(page->specs()->cards()[0]->quantityInput(), "2");
        QTest::keyClicks(page->specs()->cards()[1]->refInput(), "Side flags");
        page->quoteFields()->pickProduct(fixture.container.read(quoteCatalogProvider).value()->byId(QStringLiteral("sp1")));
        QTest::keyClicks(page->quoteFields()->paramInput("w"), "300");
        QTest::keyClicks(page->quoteFields()->paramInput("h"), "600");
        QTest::keyClicks(page->quoteFields()->headingInput(), "Brand A");
    }
};

TEST_F(CreateTaskSnapshots, ThePanel)
{
    server().route("POST", kCreateP1Path, ScriptedReply::silent());
    fixture.window.resize(1280, 820);
    open();
    shoot("panel_empty");
    page->submit();
    shoot("panel_errors");
    ASSERT_TRUE(chooseInMenu(page->projectPicker(), "Shop front"));
    QTest::mouseClick(page->priorityPicker()->box(), Qt::LeftButton);
    ASSERT_TRUE(page->priorityPicker()->menu());
    shoot("panel_priority_menu");
    page->priorityPicker()->menu()->choose(1);
    fill();
    shoot("panel_filled");
    page->submit();
    ASSERT_TRUE(page->isSaving());
    shoot("panel_saving");
}

TEST_F(CreateTaskSnapshots, ThePhonePageInBothLooks)
{
    server().route("POST", kCreateP1Path, ScriptedReply::silent());
    for (const PhoneLook look : {PhoneLook::apple, PhoneLook::material}) {
        const PhoneLookOverride pinned(look);
        const QString name = look == PhoneLook::apple ? QStringLiteral("phone_apple") : QStringLiteral("phone_material");
        open(std::nullopt, 390, 844);
        ASSERT_TRUE(page->isPhone());
        shoot(name + "_empty");
        page->submit();
        shoot(name + "_errors");
        fill();
        shoot(name + "_filled");
        QTest::mouseClick(page->projectPicker()->box(), Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([this] { return optionsList(*fixture.navigator); }));
        shoot(name + "_project_sheet");
        ASSERT_TRUE(chooseOption(*fixture.navigator, "Shop front"));
        ASSERT_TRUE(oz::test::waitUntil([this] { return page->project() != nullptr; }));
        page->submit();
        ASSERT_TRUE(page->isSaving());
        shoot(name + "_saving");
        fixture.navigator->pop();
        ASSERT_TRUE(runUntilIdle());
    }
}

} // namespace
} // namespace oz::test
