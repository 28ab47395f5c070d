/*
 * Drives the project dialog through its own widgets while canned replies stand in for the books'
 * server. A test sets or holds replies, opens a page, shows the dialog over it, then types, clicks
 * and compares either the widgets' state or the body of the request that was sent. Contacts,
 * customer links and the project list arrive asynchronously, so the checks that depend on them
 * come after a bounded wait. A reply changed after a provider has already asked takes effect once
 * that provider is invalidated.
 */
#include "accounting/src/data/dates.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_field_button.h"
#include "accounting/src/ui/kit/ac_icon_buttons.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/projects/project_customer_chip.h"
#include "accounting/src/ui/screens/projects/project_dialog.h"
#include "tests/app/accounting/ui/screens/projects/projects_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::accounting {
namespace {

using kit_test::click;
using projects_test::project;

class ProjectDialogTest : public projects_test::ProjectsFixture
{
protected:
    // Without a project the dialog opens for a new one, with a project it opens as an edit of it.
    // The tests call open() first and assert the result, since the wait can end without a dialog.
    ProjectDialog *openDialog(const std::optional<Project> &edited = std::nullopt)
    {
        showProjectDialog(page, edited);
        return waitForDialog<ProjectDialog>();
    }

    // Polls instead of checking once, because the dialog may still be shown right after a close or
    // a saved reply. The result is false if it is still there after five seconds.
    [[nodiscard]] bool waitForClosed() const
    {
        return oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000);
    }

    // The projects list as loaded, kept loaded by the test.
    void loadProjects(std::size_t count)
    {
        std::vector<Project> projects;
        // The codes run J0, J1 and so on, unlike the PRJ form the dialog proposes, so a proposed
        // number can come from the count of projects but not from parsing their codes.
        for (std::size_t each = 0; each < count; ++each)
            projects.push_back(project(QStringLiteral("p%1").arg(each), QStringLiteral("J%1").arg(each)));
        serveProjects(projects);
        container.invalidate(projectsProvider);
        // Checks the size as well as the presence of a value, because an earlier list may still be
        // held while the new one is on its way.
        ASSERT_TRUE(oz::test::waitUntil([&] {
            const auto &loaded = container.ref().read(projectsProvider);
            return loaded.value() && loaded.value()->size() == count;
        }, 10000));
    }

    // Reads the picker's items directly, so the names are available without opening its popup.
    static QStringList offeredNames(const ProjectDialog *dialog)
    {
        QStringList names;
        for (const Contact &contact : dialog->customerPicker()->items())
            names << contact.name;
        return names;
    }

    // The chip container can be null, which counts as no chips. The names come in the order of the
    // child widgets, which lets a test check the order in which customers were added.
    static QStringList chipNames(const ProjectDialog *dialog)
    {
        QStringList names;
        if (dialog->chips())
            for (const ProjectCustomerChip *chip : dialog->chips()->findChildren<ProjectCustomerChip *>())
                names << chip->name();
        return names;
    }

    // Takes a non-empty picker as the sign that contacts have arrived. Call it before choosing
    // customers: once all of them are chosen the picker is empty again and the wait would time
    // out.
    [[nodiscard]] bool waitForContacts(const ProjectDialog *dialog) const
    {
        return oz::test::waitUntil([dialog] { return !dialog->customerPicker()->items().empty(); }, 5000);
    }
};

TEST_F(ProjectDialogTest, ANewProjectsCodeCountsTheProjectsLoadedOfEveryStatus)
{
    // Keeps the project list from arriving, so the first dialog has nothing to count and proposes
    // number 1.
    books.hold(QStringLiteral("directory.projects"));
    open();
    ProjectDialog *first = openDialog();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->dialog()->title(), "New project");
    EXPECT_EQ(first->codeField()->text(), "PRJ-001") << "before the list has loaded";
    EXPECT_EQ(first->deleteButton(), nullptr);
    closeAcDialog(first->dialog());
    ASSERT_TRUE(waitForClosed());

    struct Case {
        std::size_t loaded;
        const char *code;
    };
    // The proposed number is the loaded count plus one, padded to three digits but never cut: 9
    // loaded give 010, and 999 loaded give 1000 with four digits.
    for (const Case &each : {Case{9, "PRJ-010"}, Case{999, "PRJ-1000"}}) {
        SCOPED_TRACE(each.code);
        loadProjects(each.loaded);
        ProjectDialog *dialog = openDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->codeField()->text(), each.code);
        closeAcDialog(dialog->dialog());
        ASSERT_TRUE(waitForClosed());
    }
}

TEST_F(ProjectDialogTest, AChosenCustomerLeavesThePickerUntilItsChipIsRemovedAndSuppliersNeverShow)
{
    open();
    ProjectDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitForContacts(dialog));
    // Of the three contacts the fixture serves, the supplier is left out while Dune Retail, which
    // is both customer and supplier, is offered.
    EXPECT_EQ(offeredNames(dialog), QStringList({"Gulf Print Co", "Dune Retail"}));
    EXPECT_EQ(dialog->customerPicker()->button()->shownText(), "Select…");
    EXPECT_TRUE(chipNames(dialog).isEmpty());

    // Added in the reverse of the served order, so the chip order below can't be mistaken for the
    // order of the contacts.
    dialog->addCustomer(QStringLiteral("c2"));
    dialog->addCustomer(QStringLiteral("c1"));
    EXPECT_EQ(offeredNames(dialog), QStringList());
    EXPECT_EQ(chipNames(dialog), QStringList({"Dune Retail", "Gulf Print Co"})) << "in the order they were added";
    EXPECT_EQ(dialog->customerPicker()->button()->shownText(), "Add another customer…");

    // The front chip is Dune Retail, the first one added, so c2 goes back to the picker and c1
    // stays chosen.
    click(dialog->chips()->findChildren<ProjectCustomerChip *>().front()->removeButton());
    EXPECT_EQ(offeredNames(dialog), QStringList({"Dune Retail"}));
    EXPECT_EQ(chipNames(dialog), QStringList({"Gulf Print Co"}));
    EXPECT_EQ(dialog->contactIds(), QStringList({"c1"}));
}

TEST_F(ProjectDialogTest, ASaveSendsEveryKeyInOrderWithTextsAsTypedAndUnreadableBudgetsAsZero)
{
    open();
    ProjectDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->startField()->value(), std::optional(today())) << "a new project starts today";
    EXPECT_EQ(dialog->statusDropdown()->shownText(), "Active");
    // The texts are padded with spaces to show which ones are trimmed: code and name go out as
    // typed, the reference loses its spaces and a blank description becomes null.
    dialog->codeField()->setText(" PRJ-7 ");
    dialog->nameField()->setText(" Fascia ");
    dialog->addCustomer(QStringLiteral("c1"));
    // A text that is no amount goes out as 0, while 1,250.50 is read with its thousands separator
    // and becomes 125050 minor units.
    dialog->budgetRevenueField()->setText("abc");
    dialog->budgetCostField()->setText("1,250.50");
    dialog->referenceField()->setText(" JOB-1 ");
    dialog->descriptionField()->setText("   ");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Project saved"));
    EXPECT_TRUE(waitForClosed());
    // A null id marks a new project. The bodies are compared as dumped text, so a null differs
    // from a key that was left out.
    const tk::Json expected{{"id", nullptr},
                            {"code", " PRJ-7 "},
                            {"name", " Fascia "},
                            {"contactIds", {"c1"}},
                            {"status", "active"},
                            {"startDate", dayKey(today())},
                            {"endDate", nullptr},
                            {"budgetRevenueMinor", 0},
                            {"budgetCostMinor", 125050},
                            {"description", nullptr},
                            {"reference", "JOB-1"}};
    EXPECT_EQ(lastBody("directory.saveProject").dump(), expected.dump());
}

TEST_F(ProjectDialogTest, AClearedStartSendsNoDateAndARefusedSaveKeepsTheDialog)
{
    open();
    ProjectDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    // A new project starts with today's date, so the field has to be cleared to show that an empty
    // start goes out as null instead of falling back to today.
    click(dialog->startField()->clearButton());
    EXPECT_EQ(dialog->startField()->value(), std::nullopt);
    // The refusal has to be in place before the click. Its message is what the toast shows.
    books.refuse(QStringLiteral("directory.saveProject"), "Code already used");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Code already used"));
    EXPECT_TRUE(lastBody("directory.saveProject")["startDate"].is_null());
    // After a refusal the same dialog is still up, with its save button enabled and no longer
    // busy, so the user can correct the entry and try again.
    EXPECT_EQ(shownDialog(), dialog->dialog());
    EXPECT_TRUE(dialog->saveButton()->isEnabled());
    EXPECT_FALSE(dialog->saveButton()->isBusy());
}

TEST_F(ProjectDialogTest, AnEditKeepsAnUnknownCustomerAndAZeroBudgetReopensEmpty)
{
    // The revenue budget is 0 and the cost budget 50000 minor units, so the fields below read as
    // empty and as 500.00.
    Project edited = project(QStringLiteral("p1"), QStringLiteral("PRJ-004"), ProjectStatus::onHold, 0, 50000);
    edited.reference = QStringLiteral("JOB-9");
    // No served contact has the id "gone". It gets a chip named Unknown, and its id must still be
    // in the saved body, or saving an unrelated change would drop the link.
    serveLinks(R"({"p1":["c1","gone"]})");
    open();
    ProjectDialog *dialog = openDialog(edited);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitForContacts(dialog));
    // The save button waits for the customer links, which arrive apart from the contacts that give
    // the chips their names. Both waits are needed before the chips are compared.
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->saveButton()->isEnabled(); }, 5000));
    EXPECT_EQ(dialog->dialog()->title(), "Edit PRJ-004");
    EXPECT_EQ(chipNames(dialog), QStringList({"Gulf Print Co", "Unknown"}));
    EXPECT_EQ(dialog->budgetRevenueField()->text(), "");
    EXPECT_EQ(dialog->budgetCostField()->text(), "500.00");
    EXPECT_EQ(dialog->statusDropdown()->shownText(), "On hold");
    EXPECT_EQ(dialog->startField()->value(), std::nullopt) << "an edit keeps the project's missing start";
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Project saved"));
    const tk::Json sent = lastBody("directory.saveProject");
    EXPECT_EQ(sent["id"].dump(), R"("p1")");
    EXPECT_EQ(sent["contactIds"].dump(), R"(["c1","gone"])");
    EXPECT_EQ(sent["status"].dump(), R"("onHold")");
    // The revenue field that reopened empty goes back as 0, so an untouched edit leaves the budget
    // as it was.
    EXPECT_EQ(sent["budgetRevenueMinor"].get<qint64>(), 0);
}

TEST_F(ProjectDialogTest, AnEditOpenedBeforeTheLinksLoadCannotSaveUntilTheyArrive)
{
    books.hold(QStringLiteral("directory.projectContacts"));
    open();
    ProjectDialog *dialog = openDialog(project(QStringLiteral("p1"), QStringLiteral("PRJ-004")));
    ASSERT_TRUE(dialog);
    // Waits until the links have been asked for, so the disabled button is checked while a reply
    // is truly pending.
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.sent(QStringLiteral("directory.projectContacts")) > 0; }, 5000));
    EXPECT_FALSE(dialog->saveButton()->isEnabled());
    click(dialog->saveButton());
    // Lets queued work run first. Otherwise the count of zero could be read before a wrongly sent
    // request had gone out.
    oz::test::runUntilIdle();
    EXPECT_EQ(books.sent(QStringLiteral("directory.saveProject")), 0);

    // Answers the links at last and makes the provider ask again. The button is then enabled and
    // the dialog holds c2, so a save sends the links that were loaded and not an empty list.
    serveLinks(R"({"p1":["c2"]})");
    container.invalidate(projectContactsProvider);
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->saveButton()->isEnabled(); }, 5000));
    EXPECT_EQ(dialog->contactIds(), QStringList({"c2"}));
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Project saved"));
    EXPECT_EQ(lastBody("directory.saveProject")["contactIds"].dump(), R"(["c2"])");
}

TEST_F(ProjectDialogTest, DeleteAsksNothingAndClosesOnlyWhenTheServerAgrees)
{
    open();
    ProjectDialog *dialog = openDialog(project(QStringLiteral("p1"), QStringLiteral("PRJ-004")));
    ASSERT_TRUE(dialog);
    // The refused delete comes first: the dialog must stay and its button must stop being busy, so
    // the second click below can go through on the same dialog.
    books.refuse(QStringLiteral("directory.deleteProject"), "The project has postings");
    click(dialog->deleteButton());
    ASSERT_TRUE(waitForToast("The project has postings"));
    EXPECT_EQ(shownDialog(), dialog->dialog());
    EXPECT_FALSE(dialog->deleteButton()->isBusy());
    books.answer(QStringLiteral("directory.deleteProject"), "null");
    // Removes the refusal's toast, so the next wait looks at what the second click brings.
    ToastManager::instance().clear();
    click(dialog->deleteButton());
    ASSERT_TRUE(waitForToast("Project deleted"));
    EXPECT_TRUE(waitForClosed());
    EXPECT_EQ(lastBody("directory.deleteProject").dump(), R"({"id":"p1"})");
}

TEST_F(ProjectDialogTest, Pictures)
{
    inEveryProjectLook([this](int width, const QString &look) {
        open(width);
        ProjectDialog *dialog = openDialog();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(waitForContacts(dialog));
        dialog->nameField()->setText("Mall fascia");
        dialog->addCustomer(QStringLiteral("c1"));
        dialog->addCustomer(QStringLiteral("c2"));
        // Lets the layout come to rest after the chips were added, before the picture is taken.
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/project_dialog_" + look).isEmpty());
        closeAcDialog(dialog->dialog());
        // Returns to the first page, so the next look starts from the same stack of pages.
        navigator.popUntilFirst();
    });
}

} // namespace
} // namespace oz::accounting
