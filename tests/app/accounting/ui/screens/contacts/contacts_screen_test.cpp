/*
 * Exercises the contacts directory, the contact dialog and the contact detail page as live widgets
 * against a scripted backend. A test first sets the answers the books will give, then shows the
 * widget, waits for its asynchronous load, and drives it through method calls, typed keys or mouse
 * clicks. Results are read back from what the widgets show, from the requests the books recorded,
 * and from the navigator or toasts. Each fixture's opening helper bundles the serve, show and wait
 * steps, because a check made before the load has landed would see an unfilled widget.
 */
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/contact_dialog.h"
#include "accounting/src/ui/screens/contacts/contact_detail_screen.h"
#include "accounting/src/ui/screens/contacts/contacts_screen.h"
#include "components/screen_placeholder.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/screens/contacts/contacts_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/completer.h>
#include <toolkit/async/launch.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRect>

namespace oz::accounting {
namespace {

// The titles of the empty states a page shows, and the labels of the contact page's actions as
// shown (none while it shows no contact).
QStringList shownTexts(const QWidget *page, const QList<QWidget *> &found, QString (*text)(const QWidget *))
{
    // Hidden widgets are found too, since findChildren walks the whole object tree. isVisibleTo
    // drops those hidden themselves or through a parent below the page, and it doesn't depend on
    // the page itself being on screen. Texts keep the order in which the widgets were found, so
    // comparisons with a list are order-sensitive.
    QStringList texts;
    for (const QWidget *widget : found)
        if (widget->isVisibleTo(page))
            texts << text(widget);
    return texts;
}
QStringList shownEmptyTitles(const QWidget *page)
{
    // The search is by object name alone and the cast to QLabel is unchecked, so a widget named
    // emptyTitle must be a QLabel.
    return shownTexts(page, page->findChildren<QWidget *>(QStringLiteral("emptyTitle")),
                      [](const QWidget *title) { return static_cast<const QLabel *>(title)->text(); });
}
QStringList shownActions(const QWidget *page)
{
    // Same precondition as for the titles: whatever carries the name contactAction has to be a
    // QAbstractButton.
    return shownTexts(page, page->findChildren<QWidget *>(QStringLiteral("contactAction")),
                      [](const QWidget *action) { return static_cast<const QAbstractButton *>(action)->text(); });
}

using contacts_test::contactOf;
using documents_test::document;

// Opens the directory with a given set of contacts and reads back which ones its table lists, in
// table order.
class ContactsDirectoryTest : public contacts_test::ContactsFixture
{
protected:
    // Answers are set before the screen is built, so its first load already finds them. The wait
    // compares row count with contact count, which means a contact the default view leaves out
    // would make it time out. EXPECT is used rather than ASSERT because ASSERT returns without a
    // value and can't compile in a function that returns a pointer.
    ContactsScreen *open(const std::vector<Contact> &contacts)
    {
        serveContacts(contacts);
        auto *screen = new ContactsScreen(container.ref());
        show(screen);
        EXPECT_TRUE(oz::test::waitUntil([&] { return screen->table()->rows().size() == contacts.size(); }, 5000));
        return screen;
    }

    static QStringList listedIds(const ContactsScreen *screen)
    {
        QStringList ids;
        for (const Contact &contact : screen->table()->rows())
            ids << contact.id;
        return ids;
    }
};

TEST_F(ContactsDirectoryTest, FiguresCountABothContactAmongCustomersAndSuppliers)
{
    // With no payments on account, the balance expected below is the invoice amount alone.
    books.answer(QStringLiteral("payments.onAccount"), "[]");
    TradeDocument owed = document("1", DocumentKind::invoice, DocumentStatus::awaitingPayment, 50'00);
    // Ties the invoice to the contact that is both customer and supplier, so the same contact
    // feeds the head counts and the owed figure.
    owed.contactId = QStringLiteral("b");
    serveSides({owed}, {});
    ContactsScreen *screen = open({contactOf("c", "Customer One", ContactKind::customer),
                                   contactOf("s", "Supplier One", ContactKind::supplier),
                                   contactOf("b", "Both Ways", ContactKind::both)});
    // Balances load separately from the contact rows, so the row wait in open() doesn't cover
    // them. Running until idle afterwards lets the strip pick up the new figure before its cells
    // are read.
    ASSERT_TRUE(oz::test::waitUntil([&] { return container.read(contactBalancesProvider).value("b") == 50'00; }, 5000));
    oz::test::runUntilIdle();
    const auto &cells = screen->figures()->cells();
    ASSERT_EQ(cells.size(), 4u);
    // The "both" contact counts twice: customers are c and b, giving 2, and suppliers are s and b,
    // also 2, although only three contacts exist. The amounts follow the two served lists: 50'00
    // from the invoice in the first, 0 from the empty second.
    EXPECT_EQ(cells[0]->kpi().value, "2");
    EXPECT_EQ(cells[1]->kpi().value, "2");
    EXPECT_EQ(cells[2]->kpi().value, container.read(moneyProvider).compact(50'00));
    EXPECT_EQ(cells[3]->kpi().value, container.read(moneyProvider).compact(0));
}

TEST_F(ContactsDirectoryTest, CustomerFiltersHideUnderAllContactsAndReturnWithClear)
{
    ContactsScreen *screen = open({contactOf("c", "Customer One", ContactKind::customer),
                                   contactOf("s", "Supplier One", ContactKind::supplier)});
    EXPECT_FALSE(screen->customerFilters()->isVisibleTo(screen));
    screen->setKind(ContactKind::customer);
    EXPECT_TRUE(screen->customerFilters()->isVisibleTo(screen));
    // Choosing a kind doesn't count as a filter to clear; the button waits for a filter within the
    // customers.
    EXPECT_FALSE(screen->clearButton()->isVisibleTo(screen));
    // No invoice is set up in this test, so nobody owes anything and the filter empties the table.
    // The checks follow without a wait, so filtering has to take effect within the setter call.
    screen->setBalanceFilter(ContactBalanceFilter::owes);
    EXPECT_TRUE(screen->table()->rows().empty());
    EXPECT_EQ(shownEmptyTitles(screen), QStringList{"No customers match these filters"});
    EXPECT_TRUE(screen->clearButton()->isVisibleTo(screen));

    // No kind means all contacts. The balance filter stops applying while its controls are hidden,
    // otherwise this list would be empty as well, yet the screen still remembers it.
    screen->setKind(std::nullopt);
    EXPECT_FALSE(screen->customerFilters()->isVisibleTo(screen));
    EXPECT_EQ(listedIds(screen), QStringList({"c", "s"}));

    // Returning to customers brings the remembered filter back into force, so the table is empty
    // again until it is cleared.
    screen->setKind(ContactKind::customer);
    EXPECT_TRUE(screen->table()->rows().empty());
    EXPECT_TRUE(screen->clearButton()->isVisibleTo(screen));
    QTest::mouseClick(screen->clearButton(), Qt::LeftButton);
    // Clear resets the balance filter but leaves the kind alone: c returns, while the supplier s
    // stays out.
    EXPECT_EQ(listedIds(screen), QStringList({"c"}));
    EXPECT_FALSE(screen->clearButton()->isVisibleTo(screen));
}

TEST_F(ContactsDirectoryTest, AnEmptyArchiveSaysNoContactsHere)
{
    ContactsScreen *screen = open({contactOf("c", "Customer One", ContactKind::customer)});
    // The one contact is active, so the archive has no rows. Its message differs from the one
    // shown when filters exclude everything.
    screen->setArchived(true);
    EXPECT_EQ(shownEmptyTitles(screen), QStringList{"No contacts here"});
    screen->setArchived(false);
    // Search ignores case: "CUSTOMER" finds "Customer One". It also shows that leaving the archive
    // brings the active contact back.
    screen->setQuery(QStringLiteral("CUSTOMER"));
    EXPECT_EQ(listedIds(screen), QStringList({"c"}));
}

// Outside the module's shell the contact's page is a link nobody filled in: its placeholder.
TEST_F(ContactsDirectoryTest, ARowOpensTheContactsPage)
{
    ContactsScreen *screen = open({contactOf("c7", "Gulf Print Co", ContactKind::customer)});
    // Lets pending layout work finish, so that the row rectangle used for the click is the final
    // one.
    oz::test::runUntilIdle();
    // Item views take mouse input on their viewport, so the click goes there and not to the view
    // itself.
    QTest::mouseClick(screen->table()->body()->viewport(), Qt::LeftButton, {}, screen->table()->rowRect(0).center());
    const auto *page = qobject_cast<const ScreenPlaceholder *>(section->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), acLinkTitle(AcLink::contact));
}

TEST_F(ContactsDirectoryTest, SalesAndQuotesLoadOnlyUnderCustomers)
{
    ContactsScreen *screen = open({contactOf("c", "Customer One", ContactKind::customer)});
    oz::test::runUntilIdle();
    // The zero means something only after the idle run above, which gives a stray request the
    // chance to go out.
    EXPECT_EQ(books.sent(QStringLiteral("quotes.list")), 0);
    screen->setKind(ContactKind::customer);
    EXPECT_TRUE(oz::test::waitUntil([&] { return books.sent(QStringLiteral("quotes.list")) == 1; }, 5000));
}

// Opens the dialog through showContactDialog, as a caller would, and fills its fields by simulated
// typing.
class ContactDialogTest : public contacts_test::ContactsFixture
{
protected:
    // Returns null if the dialog never appears, hence the null checks in tests. The awaited value
    // is written to result only once the dialog closes, so a pointer passed here must stay valid
    // until then.
    ContactDialog *openDialog(ContactDialogArgs args, std::optional<QString> *result = nullptr)
    {
        auto *page = new QWidget;
        show(page);
        // Everything the coroutine needs is passed as a parameter, because parameters are copied
        // into its frame. Captures would live in the temporary lambda, which is gone by the time
        // the coroutine resumes after its first suspension.
        tk::launch(page, [](QWidget *context, ContactDialogArgs args, std::optional<QString> *result) -> QCoro::Task<> {
            const std::optional<QString> saved = co_await showContactDialog(context, std::move(args));
            if (result)
                *result = saved;
        }(page, std::move(args), result));
        EXPECT_TRUE(oz::test::waitUntil([&] { return navigator.findChild<ContactDialog *>() != nullptr; }, 5000));
        oz::test::runUntilIdle();
        return navigator.findChild<ContactDialog *>();
    }

    static void type(AcTextField *field, const QString &text)
    {
        // Single-line editors get real key events, so validators and edit signals run as they do
        // for a user. Selecting everything first makes the typed text replace a default or
        // prefilled value instead of being added to it.
        if (auto *line = qobject_cast<QLineEdit *>(field->editor())) {
            line->setFocus();
            line->selectAll();
            QTest::keyClicks(line, text);
            // Typing an empty string sends no keys and would leave the selected text in place, so
            // it is cleared explicitly.
            if (text.isEmpty())
                line->clear();
        } else if (auto *lines = qobject_cast<QPlainTextEdit *>(field->editor())) {
            lines->setPlainText(text);
        }
    }

    // Looks for the dialog in the navigator's object tree, so it turns false only once the dialog
    // has left that tree, not when it is merely hidden.
    [[nodiscard]] bool dialogOpen() const { return navigator.findChild<ContactDialog *>() != nullptr; }
};

TEST_F(ContactDialogTest, ANewSupplierHasNoPriceListUntilItBecomesACustomer)
{
    ContactDialog *dialog = openDialog({.kind = ContactKind::supplier});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialog()->title(), "New supplier");
    EXPECT_FALSE(dialog->priceListDropdown()->isVisibleTo(dialog->dialog()));
    // Switching kind inside the open dialog must update the title and the price list together,
    // with no reopening.
    dialog->setKind(ContactKind::customer);
    EXPECT_EQ(dialog->dialog()->title(), "New customer");
    EXPECT_TRUE(dialog->priceListDropdown()->isVisibleTo(dialog->dialog()));
    EXPECT_EQ(dialog->priceListDropdown()->shownText(), "Standard prices");
}

TEST_F(ContactDialogTest, TermsAreReadAsWholeDaysAndANegativeTermSendsNothing)
{
    books.answer(QStringLiteral("directory.saveContact"), "\"c-new\"");
    // Text that isn't a plain whole number falls back to 30 days and isn't cut short: "14.5" gives
    // 30, not 14, and "1,000" gives 30, not 1 or 1000. "45" is taken as it stands.
    const struct {
        const char *typed;
        int days;
    } cases[] = {{"", 30}, {"14.5", 30}, {"1,000", 30}, {"45", 45}};
    for (const auto &each : cases) {
        ContactDialog *dialog = openDialog({.kind = ContactKind::customer});
        ASSERT_NE(dialog, nullptr);
        type(dialog->nameField(), QStringLiteral("Acme"));
        type(dialog->termsField(), QString::fromUtf8(each.typed));
        // The request count runs on across the rounds, so each round checks for exactly one more
        // than before.
        const int before = books.sent(QStringLiteral("directory.saveContact"));
        dialog->save();
        ASSERT_TRUE(oz::test::waitUntil([&] { return !dialogOpen(); }, 5000)) << each.typed;
        ASSERT_EQ(books.sent(QStringLiteral("directory.saveContact")), before + 1);
        EXPECT_EQ(sentParameters(QStringLiteral("directory.saveContact")).last().value("paymentTermsDays").toInt(), each.days)
            << each.typed;
        // The toast manager is a single shared instance; clearing it keeps one round's toast out
        // of the next.
        ToastManager::instance().clear();
    }

    ContactDialog *refused = openDialog({.kind = ContactKind::customer});
    type(refused->termsField(), QStringLiteral("-5"));
    const int sent = books.sent(QStringLiteral("directory.saveContact"));
    refused->save();
    // Gives a wrongly sent request time to be recorded before the count is compared. A refused
    // save leaves the dialog open with the error on the field at fault.
    oz::test::runUntilIdle();
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(kit_test::shownError(refused->termsField()), "Must not be negative");
    EXPECT_EQ(books.sent(QStringLiteral("directory.saveContact")), sent);
}

TEST_F(ContactDialogTest, SavingSendsEveryKeyAsTypedAndClosesWithTheId)
{
    // The answer is JSON text, hence the inner quotes. This string is the id the dialog hands back
    // to its caller.
    books.answer(QStringLiteral("directory.saveContact"), "\"c-9\"");
    std::optional<QString> result;
    ContactDialog *dialog = openDialog({.kind = ContactKind::supplier}, &result);
    // The stray spaces are deliberate: the request must carry them unchanged, so the dialog does
    // no trimming of its own.
    type(dialog->nameField(), QStringLiteral(" Gulf Print "));
    type(dialog->emailField(), QStringLiteral("ap@gulf.example "));
    type(dialog->taxNumberField(), QStringLiteral("100 200"));
    dialog->save();
    ASSERT_TRUE(oz::test::waitUntil([&] { return result.has_value(); }, 5000));
    EXPECT_EQ(*result, "c-9");
    EXPECT_EQ(toastText(), "Contact saved");
    const QJsonObject sent = sentParameters(QStringLiteral("directory.saveContact")).last();
    // QJsonObject returns its keys sorted, so this list is alphabetical and a new key has to be
    // inserted in its sorted place.
    EXPECT_EQ(sent.keys(), QStringList({"address", "email", "id", "isActive", "kind", "name", "notes", "paymentTermsDays",
                                        "phone", "priceListId", "taxNumber"}));
    EXPECT_EQ(sent.value("name").toString(), " Gulf Print ");
    EXPECT_EQ(sent.value("email").toString(), "ap@gulf.example ");
    EXPECT_EQ(sent.value("kind").toString(), "supplier");
    // A missing key would read as undefined, for which isNull is false. The check therefore proves
    // that an explicit null is sent for a new contact's id and for an unchosen price list.
    EXPECT_TRUE(sent.value("id").isNull());
    EXPECT_TRUE(sent.value("priceListId").isNull());
    EXPECT_TRUE(sent.value("isActive").toBool());
}

TEST_F(ContactDialogTest, APrefillFillsOnlyWhatTheContactLacks)
{
    // The contact has a name and an email but no tax number. Of the three scanned values only
    // "TRN-1" gets in; the other two lose to what is already known.
    Contact known = contactOf("c1", "Known Name", ContactKind::supplier);
    known.email = QStringLiteral("known@example.com");
    ContactDialog *dialog = openDialog({.contact = known,
                                        .prefill = {.name = QStringLiteral("Scanned Name"),
                                                    .taxNumber = QStringLiteral("TRN-1"),
                                                    .email = QStringLiteral("scanned@example.com")}});
    EXPECT_EQ(dialog->dialog()->title(), "Edit contact");
    EXPECT_EQ(dialog->dialog()->subtitle(), "Known Name");
    EXPECT_EQ(dialog->nameField()->text(), "Known Name");
    EXPECT_EQ(dialog->emailField()->text(), "known@example.com");
    EXPECT_EQ(dialog->taxNumberField()->text(), "TRN-1");
    EXPECT_EQ(dialog->notesField()->text(), "");
}

TEST_F(ContactDialogTest, SaveDuringASaveDoesNothing)
{
    // Holding the reply keeps the first save in flight, which is the state the repeated attempts
    // have to meet.
    books.hold(QStringLiteral("directory.saveContact"));
    ContactDialog *dialog = openDialog({});
    type(dialog->nameField(), QStringLiteral("Acme"));
    dialog->save();
    ASSERT_TRUE(oz::test::waitUntil([&] { return books.sent(QStringLiteral("directory.saveContact")) == 1; }, 5000));
    EXPECT_TRUE(dialog->saveButton()->isBusy());
    // Tries both ways in, the direct call and the button, since blocking just the button would
    // leave save() open to a second request.
    dialog->save();
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    oz::test::runUntilIdle();
    EXPECT_EQ(books.sent(QStringLiteral("directory.saveContact")), 1);
}

TEST_F(ContactDialogTest, DeletingToastsAndClosesWithoutAResult)
{
    books.answer(QStringLiteral("directory.deleteContact"), "null");
    // Starts with a value so that an empty result can only come from the dialog's own answer.
    // Because that answer is empty, has_value can't signal completion as in the saving test, and
    // the finished flag does so instead.
    std::optional<QString> result = QStringLiteral("untouched");
    bool finished = false;
    auto *page = new QWidget;
    show(page);
    tk::launch(page, [](QWidget *context, Contact contact, std::optional<QString> *result, bool *finished) -> QCoro::Task<> {
        // Named: a braced temporary inside co_await is destroyed twice by this compiler.
        ContactDialogArgs args{.contact = std::move(contact)};
        *result = co_await showContactDialog(context, std::move(args));
        *finished = true;
    }(page, contactOf("c1", "Gulf Print Co", ContactKind::customer), &result, &finished));
    ASSERT_TRUE(oz::test::waitUntil([&] { return navigator.findChild<ContactDialog *>() != nullptr; }, 5000));
    ContactDialog *dialog = navigator.findChild<ContactDialog *>();
    ASSERT_NE(dialog->deleteButton(), nullptr);
    dialog->remove();
    ASSERT_TRUE(oz::test::waitUntil([&] { return finished; }, 5000));
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(toastText(), "Contact deleted");
    EXPECT_EQ(sentParameters(QStringLiteral("directory.deleteContact")).last().value("id").toString(), "c1");
}

TEST_F(ContactDialogTest, DeleteStandsAtTheFootersLeftApartFromCancelAndSave)
{
    ContactDialog *dialog = openDialog({.contact = contactOf("c1", "Gulf Print Co", ContactKind::customer)});
    ASSERT_NE(dialog, nullptr);
    QWidget *footer = dialog->dialog()->footer();
    // Positions are mapped into the footer's coordinates, so the rectangles compare correctly even
    // if buttons sit inside nested containers. The lookup isn't null-checked: each object name
    // passed must exist in the footer.
    const auto placeOf = [footer](const char *name) {
        const auto *button = footer->findChild<QWidget *>(QString::fromLatin1(name));
        return QRect(button->mapTo(footer, QPoint(0, 0)), button->size());
    };
    const QRect remove = placeOf("contactDelete");
    const QRect cancel = placeOf("contactCancel");
    const QRect save = placeOf("contactSave");
    EXPECT_EQ(remove.left(), footer->layout()->contentsMargins().left());
    // QRect::right() is left + width - 1, hence the extra 1. In a footer 400 wide with a margin of
    // 20, a button 80 wide at 300 ends at 379, which is 400 - 1 - 20.
    EXPECT_EQ(save.right(), footer->width() - 1 - footer->layout()->contentsMargins().right());
    EXPECT_LT(cancel.right(), save.left());
    EXPECT_GT(cancel.left() - remove.right(), save.left() - cancel.right()) << "a flexible gap parts Delete from the rest";
}

TEST_F(ContactDialogTest, TheTaxHintFollowsTheBooksRegime)
{
    BookSettings settings;
    settings.setupComplete = true;
    settings.regimeId = QStringLiteral("sa");
    // Set before the dialog opens, so the settings it loads already name the regime the hint
    // depends on.
    books.answer(QStringLiteral("settings.load"), test::settingsResult(settings));
    ContactDialog *dialog = openDialog({});
    ASSERT_TRUE(oz::test::waitUntil([&] { return container.read(settingsProvider).value() != nullptr; }, 5000));
    oz::test::runUntilIdle();
    // Starts and ends with 3 but has only 14 digits, so the hint describes the expected form.
    type(dialog->taxNumberField(), QStringLiteral("30000000000003"));
    EXPECT_EQ(oz::test::shownLabel(dialog->taxNumberField(), "acFieldHelp"), "Expected a 15-digit VAT number that starts and ends with 3 – fine for foreign contacts");
    // Grouped 4 + 4 + 4 + 3, this has 15 digits; the hyphen and spaces don't count, and the
    // ordinary help text returns.
    type(dialog->taxNumberField(), QStringLiteral("3000-0000 0000 003"));
    EXPECT_EQ(oz::test::shownLabel(dialog->taxNumberField(), "acFieldHelp"), "Printed on tax invoices");
}

// Opens the detail page for one contact, optionally with callbacks standing behind its actions.
class ContactPageTest : public contacts_test::ContactsFixture
{
protected:
    // Action buttons appear only when the contact has loaded, so their presence serves as the sign
    // that the page is ready. An id the books don't serve would run into the timeout.
    ContactDetailScreen *open(const Contact &contact, ContactPageLinks links = {})
    {
        serveContacts({contact});
        auto *screen = new ContactDetailScreen(container.ref(), contact.id, std::move(links));
        show(screen);
        EXPECT_TRUE(oz::test::waitUntil([&] { return !shownActions(screen).isEmpty(); }, 5000));
        oz::test::runUntilIdle();
        return screen;
    }
};

TEST_F(ContactPageTest, ActionsFollowTheRelationship)
{
    const struct {
        ContactKind kind;
        QStringList actions;
    } cases[] = {{ContactKind::both, {"Edit", "Customer receipt", "Supplier payment", "New bill", "New invoice"}},
                 {ContactKind::supplier, {"Edit", "Supplier payment", "New bill"}},
                 {ContactKind::customer, {"Edit", "Customer receipt", "New invoice"}}};
    // Starts as a customer and goes through both, supplier and customer again, so each round
    // changes the buttons. Were customer the first case, its wait would pass at once without
    // proving any refresh.
    ContactDetailScreen *screen = open(contactOf("c1", "Gulf Print Co", ContactKind::customer));
    for (const auto &each : cases) {
        // The page follows the books: an edited relationship brings its own buttons.
        serveContacts({contactOf("c1", "Gulf Print Co", each.kind)});
        // The new answer has to be in place before the change is announced, since the announcement
        // makes the page read the contacts again.
        ASSERT_TRUE(books.emitChanged({QStringLiteral("contacts")}));
        EXPECT_TRUE(oz::test::waitUntil([&] { return shownActions(screen) == each.actions; }, 5000))
            << shownActions(screen).join(", ").toStdString();
    }
}

TEST_F(ContactPageTest, OpenAndOverdueDocumentsShowInTheFigures)
{
    const QDate now = today();
    TradeDocument late = document("1", DocumentKind::invoice, DocumentStatus::awaitingPayment, 100'00);
    // Due yesterday counts as past due, while the second invoice, due today, does not yet.
    late.dueDate = QDateTime(now.addDays(-1), QTime());
    TradeDocument current = document("2", DocumentKind::invoice, DocumentStatus::partiallyPaid, 80'00, 30'00);
    current.dueDate = QDateTime(now, QTime());
    // A draft is listed in the table but isn't an open document: three rows, yet the note says 2.
    TradeDocument bill = document("3", DocumentKind::bill, DocumentStatus::draft, 10'00);
    serveSides({late, current}, {bill});
    ContactDetailScreen *screen = open(contactOf("c1", "Gulf Print Co", ContactKind::both));
    ASSERT_TRUE(oz::test::waitUntil([&] { return screen->table()->rows().size() == 3; }, 5000));
    const auto &cells = screen->figures()->cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->kpi().note, "2 open documents");
    EXPECT_EQ(cells[1]->kpi().note, "1 past due");
    EXPECT_EQ(cells[1]->kpi().tone, AcTone::negative);
    // Only the late invoice's 100'00 is overdue; nothing from the invoice due today is added.
    EXPECT_EQ(cells[1]->kpi().value, container.read(moneyProvider).format(100'00));
}

TEST_F(ContactPageTest, ADeletedContactLeavesThePageBlank)
{
    ContactDetailScreen *screen = open(contactOf("c1", "Gulf Print Co", ContactKind::customer));
    // open() has already seen buttons on the page, so their absence afterwards is a real change
    // and not a page still loading.
    serveContacts({});
    ASSERT_TRUE(books.emitChanged({QStringLiteral("contacts")}));
    EXPECT_TRUE(oz::test::waitUntil([&] { return !!shownActions(screen).isEmpty(); }, 5000));
    EXPECT_TRUE(shownActions(screen).isEmpty());
}

TEST_F(ContactPageTest, ActionsReachTheLinksWithTheContact)
{
    // The callbacks below hold references to both lists, so these are declared before the screen
    // and outlive the clicks.
    std::vector<std::pair<DocumentKind, QString>> started;
    std::vector<std::pair<bool, QString>> payments;
    ContactDetailScreen *screen = open(contactOf("c1", "Gulf Print Co", ContactKind::both),
                                       {.recordPayment = [&](const QWidget *, bool received, const QString &id) {
                                            payments.emplace_back(received, id);
                                        },
                                        .newDocument = [&](const QWidget *, DocumentKind kind, const QString &id) {
                                            started.emplace_back(kind, id);
                                        }});
    // A "both" contact offers every action, so one pass clicks them all. Records follow button
    // order: receipt (true) before payment (false), and bill before invoice, each with the
    // contact's id. Edit has no callback here and is checked last, by the dialog it opens.
    for (RoleButton *button : screen->header()->findChildren<RoleButton *>(QStringLiteral("contactAction")))
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(started, (std::vector<std::pair<DocumentKind, QString>>{{DocumentKind::bill, "c1"}, {DocumentKind::invoice, "c1"}}));
    EXPECT_EQ(payments, (std::vector<std::pair<bool, QString>>{{true, "c1"}, {false, "c1"}}));
    EXPECT_TRUE(oz::test::waitUntil([&] { return navigator.findChild<ContactDialog *>() != nullptr; }, 5000));
}

} // namespace
} // namespace oz::accounting
