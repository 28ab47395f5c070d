/*
 * Covers the choice of a project's client, from the functions that build and search the list to
 * the dialog that saves it. The dialog tests open the projects page, feed it companies through a
 * signal, show the dialog and wait for its list to fill. From there they choose, search and save,
 * and check the request sent, the dialog's state and the routes left on the navigator.
 */
#include "screens/projects/project_clients_dialog.h"

#include "components/role_button.h"
#include "components/row_list_model.h"
#include "providers/company_provider.h"
#include "tests/app/screens/projects/projects_screen_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace oz::test {
namespace {

QStringList namesOf(const std::vector<Company> &companies)
{
    QStringList names;
    for (const Company &company : companies)
        names.append(company.name);
    return names;
}

TEST(ProjectClientChoices, CustomersAndTheCurrentClientsSortedByName)
{
    // Paper Supply drops out as a supplier. Sup Co is one too, but stays because it is a current
    // client, and Acme, both live and current, is listed once.
    const std::vector<Company> live{makeCompany({"c1", "zenith"}), makeCompany({"c2", "Acme", "customer"}),
                                    makeCompany({"c3", "Paper Supply", "supplier"}), makeCompany({"c4", "banner Co"})};
    const std::vector<Company> choices = projectClientChoices(live, {makeCompany({"c9", "Sup Co", "supplier"}), makeCompany({"c2", "Acme"})});
    // Sorted without regard to case; a plain comparison would put "Sup Co" before "banner Co".
    EXPECT_EQ(namesOf(choices), (QStringList{"Acme", "banner Co", "Sup Co", "zenith"}));
    // The search text is trimmed and matched without case anywhere in the name. Text that is blank
    // after trimming hides nothing.
    EXPECT_EQ(namesOf(matchingClientChoices(choices, "  CO ")), (QStringList{"banner Co", "Sup Co"}));
    EXPECT_EQ(namesOf(matchingClientChoices(choices, "   ")), namesOf(choices));
}

// The clients the dialog's list shows, in order, as its model hands them to the view.
const std::vector<Company> &shownChoices(const ProjectClientsDialog *dialog)
{
    // The cast is unchecked, so it must change along with the type of the dialog's model. The rows
    // belong to the model and change with the search; read them afresh after each key.
    return static_cast<const RowListModel<Company, QString> *>(dialog->list()->model())->rows();
}

class ProjectClientsDialogTest : public ProjectsScreenTest
{
protected:
    ProjectClientsDialog *showFor(const ProjectSpec &spec)
    {
        open({spec});
        // The supplier is sent along so that a test can tell whether it was filtered out.
        emit companies->companyList({makeCompany({"c1", "Acme"}), makeCompany({"c2", "Zenith"}), makeCompany({"c3", "Paper Supply", "supplier"})});
        (void)showProjectClientsDialog(page, fixture.container.ref(), makeProject(spec));
        ProjectClientsDialog *dialog = nullptr;
        EXPECT_TRUE(oz::test::waitUntil([&] {
            dialog = fixture.navigator->findChild<ProjectClientsDialog *>();
            // Two rows are what the customers alone give, so this holds whether or not the project
            // has a supplier as its client.
            return dialog && shownChoices(dialog).size() >= 2;
        }));
        // Null if the dialog never appeared: the failed expectation does not stop this function,
        // so callers assert the pointer before using it.
        return dialog;
    }
};

TEST_F(ProjectClientsDialogTest, SavesTheChosenClientEvenWhenTheSearchHidesIt)
{
    // The reply must be in place before Save is pressed.
    server().route("PUT", QStringLiteral("/projects/p1/clients"),
                   ScriptedReply::json(200, bodyOf(projectJson({.id = "p1", .name = "Shop front", .clients = {{"c2", "Zenith"}}}))));
    ProjectClientsDialog *dialog = showFor({.id = "p1", .name = "Shop front"});
    ASSERT_TRUE(dialog);
    EXPECT_EQ(namesOf(shownChoices(dialog)), (QStringList{"Acme", "Zenith"})) << "no supplier";
    EXPECT_FALSE(dialog->selectedId());
    EXPECT_FALSE(dialog->saveButton()->isEnabled()) << "nothing chosen yet";
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("lead"))->text(), "Choose the client Shop front is for.");

    QListView *list = dialog->list();
    // Row 1 is Zenith, after Acme. The click goes to the viewport because visualRect is given in
    // its coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(dialog->selectedId(), "c2");
    QTest::keyClicks(dialog->searchField(), "acm");
    EXPECT_EQ(namesOf(shownChoices(dialog)), QStringList{"Acme"});
    // Added to what is already typed, so the search is now "acmx" and matches no one, not even the
    // chosen Zenith.
    QTest::keyClicks(dialog->searchField(), "x");
    EXPECT_TRUE(dialog->findChild<QLabel *>(QStringLiteral("noCustomers"))->isVisible());
    EXPECT_TRUE(dialog->saveButton()->isEnabled()) << "the hidden choice stands";
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    // Read straight after the press, before the wait below lets the reply in; these are the texts
    // and states of a save under way.
    EXPECT_EQ(dialog->saveButton()->text(), "Saving…");
    EXPECT_FALSE(dialog->cancelButton()->isEnabled());
    // Success closes the dialog, leaving only the projects page.
    ASSERT_TRUE(fixture.waitForRoutes({"/projects"}));
    const RecordedRequest &sent = server().requests().last();
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.path, "/projects/p1/clients");
    // Both sides are parsed, so spacing in the body does not matter.
    EXPECT_EQ(tk::Json::parse(sent.body.toStdString()), tk::Json::parse(R"({"clients":["c2"]})"));
}

TEST_F(ProjectClientsDialogTest, ASupplierClientIsListedAndOn)
{
    ProjectClientsDialog *dialog = showFor({.id = "p1", .name = "Shop front", .clients = {{"c3", "Paper Supply", "supplier"}}});
    ASSERT_TRUE(dialog);
    // The same supplier is left out in the test above; being the project's client is what brings
    // it in here and selects it from the start.
    EXPECT_EQ(namesOf(shownChoices(dialog)), (QStringList{"Acme", "Paper Supply", "Zenith"}));
    EXPECT_EQ(dialog->selectedId(), "c3");
    EXPECT_TRUE(dialog->saveButton()->isEnabled());
}

TEST_F(ProjectClientsDialogTest, AFailedSaveShowsItsLineAndKeepsTheChoice)
{
    server().route("PUT", QStringLiteral("/projects/p1/clients"), ScriptedReply::json(500, "oops"));
    ProjectClientsDialog *dialog = showFor({.id = "p1", .name = "Shop front", .clients = {{"c1", "Acme"}}});
    ASSERT_TRUE(dialog);
    // Save can be pressed at once, because the project's own client is already selected.
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->errorLine()->isVisible(); }));
    EXPECT_EQ(dialog->errorLine()->text(), "Couldn't save the client. Please try again.");
    EXPECT_EQ(dialog->selectedId(), "c1");
    // The button must come back from its saving state, with the choice kept and the dialog still
    // on the stack, so that the user can try again without choosing anew.
    EXPECT_EQ(dialog->saveButton()->text(), "Save");
    EXPECT_TRUE(dialog->saveButton()->isEnabled());
    EXPECT_EQ(fixture.navigator->routeNames(), (QStringList{"/projects", "projectClientsDialog"}));
}

} // namespace
} // namespace oz::test
