/*
 * Renders the contacts directory, the contact dialog and one contact's page to pictures, in three
 * combinations of window width and colour scheme. SetUp serves four contacts, a price list and
 * five documents; inEachContactsLook runs a test's steps once per look, and snap takes the picture
 * after settle has let the screen come to rest. The container and the served data are shared by
 * the three looks of a test, so a step that changes shared state has to undo it before the next
 * look begins.
 */
#include "accounting/src/data/dates.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/contact_dialog.h"
#include "accounting/src/ui/screens/contacts/contact_detail_screen.h"
#include "accounting/src/ui/screens/contacts/contacts_screen.h"
#include "tests/app/accounting/ui/screens/contacts/contacts_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>

namespace oz::accounting {
namespace {

using contacts_test::contactOf;

// The samples differ in kind and in which optional fields are filled, so full rows stand beside
// sparse ones. Their count is the row count the directory test waits for, the first is the contact
// the dialog edits, and c4 refers to the price list pl-1 that SetUp serves.
std::vector<Contact> contactSamples()
{
    Contact gulf = contactOf("c1", "Gulf Print Co", ContactKind::customer, 30);
    gulf.email = QStringLiteral("accounts@gulfprint.example");
    gulf.taxNumber = QStringLiteral("100234567800003");
    gulf.phone = QStringLiteral("+971 4 555 0142");
    gulf.address = QStringLiteral("Warehouse 12, Al Quoz 3, Dubai");
    gulf.notes = QStringLiteral("Prefers banners delivered before 9 am; invoices to the finance inbox.");
    Contact marina = contactOf("c2", "Marina Signs LLC", ContactKind::both, 45);
    marina.email = QStringLiteral("hello@marinasigns.example");
    Contact vinyl = contactOf("c3", "Vinyl Supply FZE", ContactKind::supplier, 60);
    vinyl.taxNumber = QStringLiteral("100998877600003");
    Contact rose = contactOf("c4", "Desert Rose Events", ContactKind::customer, 14);
    rose.priceListId = QStringLiteral("pl-1");
    return {gulf, marina, vinyl, rose};
}

// Dates are counted from the current day, so a document with dueInDays of -6 is past its due date
// whenever the test runs. A draft gets no number.
TradeDocument contactSnapshotDocument(const QString &id, DocumentKind kind, DocumentStatus status, qint64 total, qint64 paid,
                                      int issuedDaysAgo, int dueInDays)
{
    TradeDocument made = documents_test::document(id, kind, status, total, paid);
    made.number = status == DocumentStatus::draft ? std::nullopt
                                                  : std::optional((isPurchase(kind) ? QStringLiteral("BILL-") : QStringLiteral("INV-")) + id);
    made.issueDate = QDateTime(today().addDays(-issuedDaysAgo), QTime());
    made.dueDate = QDateTime(today().addDays(dueInDays), QTime());
    // The total holds 5% on top of the subtotal: 1'260'000 * 100 / 105 gives 1'200'000.
    // Multiplying before the integer division keeps the result exact for the totals used here.
    made.subtotalMinor = total * 100 / 105;
    return made;
}

class ContactsSnapshotTest : public contacts_test::ContactsFixture
{
protected:
    void SetUp() override
    {
        ContactsFixture::SetUp();
        serveContacts(contactSamples());
        PriceList trade;
        trade.id = QStringLiteral("pl-1");
        trade.name = QStringLiteral("Trade");
        trade.isActive = true;
        trade.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
        books.answer(QStringLiteral("pricing.priceLists"), contacts_test::rowsJson(std::vector{trade}));
        // The contact page's test waits for exactly these five rows, the draft and the voided
        // invoice included. The second list, for the other side, stays empty.
        serveSides({contactSnapshotDocument("1042", DocumentKind::invoice, DocumentStatus::partiallyPaid, 1'260'000, 500'000, 20, -6),
                    contactSnapshotDocument("1041", DocumentKind::invoice, DocumentStatus::awaitingPayment, 472'500, 0, 8, 22),
                    contactSnapshotDocument("d1", DocumentKind::invoice, DocumentStatus::draft, 31'500, 0, 2, 28),
                    contactSnapshotDocument("1030", DocumentKind::creditNote, DocumentStatus::paid, 52'500, 52'500, 40, 0),
                    contactSnapshotDocument("1020", DocumentKind::invoice, DocumentStatus::voided, 105'000, 0, 60, -30)},
                   {});
    }

    void settle()
    {
        // One round of work can queue more, such as a reply that leads to a new layout, so a
        // single idle run may stop too early for a picture.
        for (int turn = 0; turn < 5; ++turn)
            oz::test::runUntilIdle();
        QCoreApplication::processEvents();
    }

    // The wide window light and dark, the narrow one light.
    template <typename Shoot>
    void inEachContactsLook(Shoot shoot)
    {
        // An ASSERT that fails inside shoot returns from the lambda alone: the pop below still
        // runs and the next look follows. The look object lives to the end of the loop body, so it
        // also covers the pop and the settle.
        for (const auto &[width, dark] : {std::pair{1280, false}, std::pair{1280, true}, std::pair{390, false}}) {
            SCOPED_TRACE(width);
            oz::test::PlatformLookScope look(dark);
            shoot(width, QStringLiteral("%1_%2").arg(width).arg(dark ? "dark" : "light"));
            navigator.pop();
            settle();
        }
    }

    // The picture is taken of the navigator, under which the dialogs are found, so an open dialog
    // is part of it.
    void snap(const QString &name) { EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/" + name).isEmpty()); }
};

TEST_F(ContactsSnapshotTest, TheDirectoryAllAndCustomersFiltered)
{
    inEachContactsLook([this](int width, const QString &look) {
        auto *screen = new ContactsScreen(container.ref());
        show(screen, width);
        ASSERT_TRUE(oz::test::waitUntil([&] { return screen->table()->rows().size() == 4; }, 5000));
        settle();
        snap("contacts_" + look);
        screen->setKind(ContactKind::customer);
        screen->setBalanceFilter(ContactBalanceFilter::owes);
        settle();
        snap("contacts_customers_filtered_" + look);
        // The next look builds a new screen on the same container and waits for all four rows, so
        // the filters are put back first.
        screen->clearCustomerFilters();
        screen->setKind(std::nullopt);
    });
}

TEST_F(ContactsSnapshotTest, TheDialogNewAndEditingWithTheHint)
{
    inEachContactsLook([this](int width, const QString &look) {
        auto *page = new QWidget;
        show(page, width);
        ASSERT_TRUE(oz::test::waitUntil([&] { return container.read(settingsProvider).value() != nullptr; }, 5000));
        (void)showContactDialog(page, {.kind = ContactKind::supplier});
        settle();
        snap("contact_dialog_new_" + look);
        // The first dialog has to be gone before the second opens, because findChild below takes
        // the first ContactDialog it meets under the navigator.
        closeAcDialog(navigator.findChild<ContactDialog *>()->dialog());
        settle();
        (void)showContactDialog(page, {.contact = contactSamples().front()});
        settle();
        ContactDialog *dialog = navigator.findChild<ContactDialog *>();
        auto *number = qobject_cast<QLineEdit *>(dialog->taxNumberField()->editor());
        number->setFocus();
        // With the old number selected, the typed keys replace it; otherwise GB123 would be mixed
        // into 100234567800003.
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("GB123"));
        settle();
        snap("contact_dialog_edit_" + look);
        closeAcDialog(dialog->dialog());
        settle();
    });
}

TEST_F(ContactsSnapshotTest, AContactsPage)
{
    inEachContactsLook([this](int width, const QString &look) {
        auto *screen = new ContactDetailScreen(container.ref(), QStringLiteral("c1"), {});
        show(new QWidget, width);
        section->push(screen, QStringLiteral("contact"));
        ASSERT_TRUE(oz::test::waitUntil([&] { return screen->table()->rows().size() == 5; }, 5000));
        settle();
        snap("contact_page_" + look);
    });
}

} // namespace
} // namespace oz::accounting
