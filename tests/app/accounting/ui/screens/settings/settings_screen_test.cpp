/*
 * Checks the settings page through its widgets, with the server's replies played by the fixture's
 * books: the order of the sections, loading and failing to load, switching tabs, and saving. A
 * test that needs a held or refused reply arranges it before it opens the page, so that the
 * request already meets it. Replies arrive asynchronously, so the tests wait for a state with a
 * time limit and don't expect it straight after a click.
 */
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/screens/settings/audit_log.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/screens/settings/settings_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::accounting::settings_test {
namespace {

using SettingsScreenTest = SettingsFixture;

TEST_F(SettingsScreenTest, TheGeneralTabShowsTheSectionsInOrderUnderTheHeaderAndTabs)
{
    // Waits until the form is in; the positions below are measured against that form.
    openScreen();
    QStringList texts;
    // The header's texts are painted labels without a meta-object of their own.
    for (const QWidget *view : part(QStringLiteral("settingsHeader"))->findChildren<QWidget *>())
        if (const auto *label = dynamic_cast<const AcClampedLabel *>(view))
            texts << label->text();
    EXPECT_TRUE(texts.contains("Settings"));
    EXPECT_TRUE(texts.contains("Company, tax registration, period controls, numbering and data"));
    EXPECT_EQ(screen->tabs()->selectedIndex(), 0);

    QStringList order;
    for (const char *name : {"settingsOrganisation", "settingsTax", "settingsDates", "settingsControls", "settingsInvoiceDefaults",
                             "settingsNumbering", "settingsSave", "settingsQuotation", "settingsData"})
        order << QString::fromLatin1(name);
    // Starting at -1 lets a first section at y = 0 pass. Tops are mapped into the form's
    // coordinates because positions relative to different parents can't be compared, and a section
    // level with or above the one before fails.
    int lastTop = -1;
    for (const QString &name : order) {
        SCOPED_TRACE(name.toStdString());
        QWidget *view = part(name);
        ASSERT_TRUE(view);
        const int top = view->mapTo(shownForm(), QPoint()).y();
        EXPECT_GT(top, lastTop);
        lastTop = top;
    }
}

TEST_F(SettingsScreenTest, TheFormWaitsForTheSettingsAndAFailedLoadShowsTheBanner)
{
    // With the reply held the load never ends, so the spinner can be checked without racing the
    // form.
    books.hold(QStringLiteral("settings.load"));
    screen = new SettingsScreen(container.ref());
    show(screen);
    EXPECT_EQ(screen->general()->shown(), AcAsync::Shown::spinner);
    EXPECT_EQ(shownForm(), nullptr);
    navigator.pop();
    oz::test::runUntilIdle();

    // A container of its own gives the second page a fresh load that meets the refusal; the
    // fixture's container has already been used for the held one.
    tk::ProviderContainer failing{{sessionProvider.overrideWithValue(books.session())}};
    books.refuse(QStringLiteral("settings.load"), "The settings could not be read.");
    screen = new SettingsScreen(failing.ref());
    show(screen);
    ASSERT_TRUE(oz::test::waitUntil([this] { return screen->general()->shown() == AcAsync::Shown::error; }, 5000));
    EXPECT_EQ(screen->general()->errorMessage(), "The settings could not be read.");
    EXPECT_EQ(shownForm(), nullptr);
}

TEST_F(SettingsScreenTest, ALookAtTheAuditTrailKeepsWhatIsBeingTyped)
{
    openScreen();
    // Kept to compare by identity later: the same object after the round trip shows that the form
    // was only hidden, while the audit trail is built and removed with its tab.
    BookSettingsForm *form = shownForm();
    type(QStringLiteral("settingsCompany"), QStringLiteral("Acme Signs (draft)"));
    kit_test::click(kit_test::tabAt(screen->tabs(), 1));
    EXPECT_EQ(screen->tab(), SettingsTab::audit);
    ASSERT_NE(shownAuditLog(), nullptr);
    EXPECT_FALSE(screen->general()->isVisible());

    kit_test::click(kit_test::tabAt(screen->tabs(), 0));
    EXPECT_EQ(screen->tab(), SettingsTab::general);
    EXPECT_EQ(shownAuditLog(), nullptr);
    EXPECT_EQ(shownForm(), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(textOf(QStringLiteral("settingsCompany")), "Acme Signs (draft)");
}

TEST_F(SettingsScreenTest, AFailedSaveKeepsTheEditsAndTheButtonPressable)
{
    books.refuse(QStringLiteral("settings.save"), "The lock date can't move back.");
    openScreen();
    type(QStringLiteral("settingsCompany"), QStringLiteral("Acme Signs FZ-LLC"));
    save();
    // save() returns when the form stops saving, which says nothing about the toast, so that gets
    // a wait of its own.
    ASSERT_TRUE(waitForToast(QStringLiteral("The lock date can't move back.")));
    EXPECT_EQ(textOf(QStringLiteral("settingsCompany")), "Acme Signs FZ-LLC");
    EXPECT_FALSE(shownForm()->saveButton()->isBusy());
    EXPECT_TRUE(shownForm()->saveButton()->isEnabled());
}

TEST_F(SettingsScreenTest, SaveIsBusyWhileTheSaveRunsAndTakesNoSecondPress)
{
    books.hold(QStringLiteral("settings.save"));
    openScreen();
    RoleButton *button = shownForm()->saveButton();
    kit_test::click(button);
    EXPECT_TRUE(shownForm()->isSaving());
    EXPECT_TRUE(button->isBusy());
    ASSERT_TRUE(oz::test::waitUntil([this] { return saves() == 1; }, 5000));
    kit_test::click(button);
    // Calling save() directly goes past the button, so the form itself must turn down a second
    // save while one runs.
    shownForm()->save();
    // A second request would have come before the settings' own reload does.
    ASSERT_TRUE(books.emitChanged({QStringLiteral("settings")}));
    const int loads = books.sent(QStringLiteral("settings.load"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return books.sent(QStringLiteral("settings.load")) > loads; }, 5000));
    EXPECT_EQ(saves(), 1);
}

} // namespace
} // namespace oz::accounting::settings_test
