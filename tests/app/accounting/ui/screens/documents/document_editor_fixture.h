/*
 * Gives the document editor tests a ready set of books and the helpers to drive an editor. SetUp
 * scripts the server's answers, open() then builds an editor and returns it once its document and
 * the shared lists are in, and the remaining helpers type, answer the leaving question and read
 * back what was sent. Tests add their own answers for saving or posting before they trigger those
 * calls. The section and the server are shared through the base fixture, so the helpers act on
 * whatever the current test has opened.
 */
#pragma once
// The document editor over books on loopback with a small chart: sales, purchases, inventory and
// bank accounts, three 5 % codes (one reverse charge) and a 15 % one, a customer on 14 days,
// a stock product, a service and two warehouses. Each system role is answered with its account.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/data/schema/warehouse.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/ui/screens/documents/document_editor_screen.h"
#include "components/confirm_dialog.h"
#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

namespace oz::accounting::documents_test {

// One fixed creation time for all records, so nothing built here depends on the day the tests run.
inline const QDateTime kEditorCreated(QDate(2025, 1, 1), QTime());

// Without a taxCode the account has no default code, as with the inventory and bank accounts
// below.
inline Account editorAccount(const QString &id, const QString &code, const QString &name, AccountSubtype subtype,
                             std::optional<SystemAccountRole> role, std::optional<QString> taxCode = std::nullopt)
{
    Account made;
    made.id = id;
    made.code = code;
    made.name = name;
    made.subtype = subtype;
    made.systemRole = role;
    made.defaultTaxCodeId = std::move(taxCode);
    made.isActive = true;
    made.createdAt = kEditorCreated;
    return made;
}

// The rate is a percentage, so 5 means 5 % and not a factor of 0.05. The code doubles as the name.
inline TaxCode editorCode(const QString &id, const QString &code, double rate, TaxCategory category = TaxCategory::standard)
{
    TaxCode made;
    made.id = id;
    made.code = code;
    made.name = code;
    made.rate = rate;
    made.category = category;
    made.isActive = true;
    made.createdAt = kEditorCreated;
    return made;
}

// The sku is the id in capitals, so "p1" becomes "P1". An empty description is not assigned, which
// is how the service differs from the stock product. Prices are in minor units: sold at 250.00,
// bought at 120.00.
inline Product editorProduct(const QString &id, const QString &name, ProductKind kind, const QString &description = {})
{
    Product made;
    made.id = id;
    made.sku = id.toUpper();
    made.name = name;
    if (!description.isEmpty())
        made.description = description;
    made.kind = kind;
    made.unit = "each";
    made.salePriceMinor = 25'000;
    made.purchasePriceMinor = 12'000;
    made.isActive = true;
    made.createdAt = kEditorCreated;
    return made;
}

inline Warehouse editorWarehouse(const QString &id, const QString &code)
{
    Warehouse made;
    made.id = id;
    made.code = code;
    made.name = code;
    made.isActive = true;
    made.createdAt = kEditorCreated;
    return made;
}

class DocumentEditorFixture : public DocumentsFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, because the answers below are added to the books it sets up.
        DocumentsFixture::SetUp();
        BookSettings settings;
        settings.setupComplete = true;
        settings.companyName = "Acme Signs";
        books.answer("settings.load", test::settingsResult(settings));
        books.answer("chart.accounts",
                     rowsJson(std::vector{
                         editorAccount("sales", "4000", "Sales", AccountSubtype::revenue, SystemAccountRole::defaultSales, "vat5"),
                         editorAccount("purchases", "5000", "Purchases", AccountSubtype::costOfSales,
                                       SystemAccountRole::defaultPurchases, "vat5"),
                         editorAccount("stock", "1300", "Inventory", AccountSubtype::inventory, SystemAccountRole::inventory),
                         editorAccount("bank", "1000", "Current account", AccountSubtype::bank, SystemAccountRole::defaultBank)}));
        // Three codes share the rate 5, so a test that picks a code must tell them apart by id or
        // category and not by rate.
        books.answer("chart.taxCodes", rowsJson(std::vector{editorCode("vat5", "SR", 5), editorCode("vat5b", "SR-B", 5),
                                                            editorCode("vat15", "HI", 15),
                                                            editorCode("rc", "RC", 5, TaxCategory::reverseCharge)}));
        Contact customer = contact("c1", "Gulf Print Co");
        customer.paymentTermsDays = 14;
        Contact other = contact("c2", "Marina Signs LLC");
        other.paymentTermsDays = 45;
        // The second customer's 45 days differ from the first one's 14, so a due date shows whose
        // terms were used.
        books.answer("directory.contacts", rowsJson(std::vector{customer, other}));
        books.answer("directory.projects", "[]");
        books.answer("directory.projectContacts", "{}");
        books.answer("inventory.products",
                     rowsJson(std::vector{editorProduct("p1", "Vinyl roll", ProductKind::stock, "1.37 m gloss"),
                                          editorProduct("p2", "Installation", ProductKind::service)}));
        books.answer("inventory.warehouses", rowsJson(std::vector{editorWarehouse("w1", "MAIN"), editorWarehouse("w2", "JAFZA")}));
        // Routed by hand because the answer depends on the role in the request body, where
        // answer() gives a fixed one. The role "defaultBank" yields {"result":"bank"}; a role that
        // is neither that nor "defaultPurchases" gets "sales".
        books.server.route("POST", "/accounting/rpc/settings.accountIdFor", [](const oz::test::RecordedRequest &request) {
            const QString role = QJsonDocument::fromJson(request.body).object().value("role").toString();
            const QString id = role == "defaultBank" ? "bank" : role == "defaultPurchases" ? "purchases" : "sales";
            return oz::test::ScriptedReply::json(200, "{\"result\":\"" + id.toUtf8() + "\"}");
        });
    }

    // The question an editor asks before its draft is dropped, while it is open.
    [[nodiscard]] ConfirmDialog *question() const { return section->findChild<ConfirmDialog *>(); }

    // Answers the question with its button `button` ("confirmButton", "otherButton", "cancelButton").
    void answer(const char *button)
    {
        // The question must already be open, since this does not wait for it. It returns once the
        // dialog is gone and the queue has settled, so callers can check the outcome straight
        // away.
        ConfirmDialog *asked = question();
        ASSERT_TRUE(asked);
        auto *chosen = asked->findChild<QAbstractButton *>(QString::fromLatin1(button));
        ASSERT_TRUE(chosen) << button;
        chosen->click();
        ASSERT_TRUE(oz::test::waitUntil([this] { return question() == nullptr; }));
        settle();
    }

    // The editor pushed over a section root, once it has loaded.
    DocumentEditorScreen *open(DocumentEditorArgs args, int width = 1280)
    {
        auto *editor = new DocumentEditorScreen(container.ref(), std::move(args));
        // The plain widget becomes the section's root, which puts the editor at depth 2 and leaves
        // depth 1 once it has gone.
        show(new QWidget, width);
        section->push(editor, QStringLiteral("editor"));
        // These waits are EXPECTs because GoogleTest's ASSERT macros cannot be used in a function
        // that returns a value. After a timeout the editor is still returned, perhaps not fully
        // loaded.
        EXPECT_TRUE(oz::test::waitUntil([editor] { return !editor->loading(); }, 5000));
        EXPECT_TRUE(oz::test::waitUntil([this] { return listsLoaded(); }, 5000));
        settle();
        return editor;
    }

    // True only when all six lists and settings have a value; one that is still loading holds the
    // wait in open() back.
    [[nodiscard]] bool listsLoaded()
    {
        return container.read(contactsProvider).value() && container.read(accountsProvider).value() &&
               container.read(taxCodesProvider).value() && container.read(productsProvider).value() &&
               container.read(warehousesProvider).value() && container.read(settingsProvider).value();
    }

    static void settle()
    {
        // Runs a fixed three turns, so that work queued by one turn can run in the next. It waits
        // for no particular state; for a server reply, use waitUntil first.
        for (int turn = 0; turn < 3; ++turn)
            oz::test::runUntilIdle();
    }

    // The parameters of the last request of `operation`.
    [[nodiscard]] QJsonObject lastSent(const QString &operation) const
    {
        // Searched from the end so that the newest request wins. The path must match in full, and
        // an operation that was never sent gives an empty object, just as an empty body would.
        const auto &requests = books.server.requests();
        for (auto request = requests.rbegin(); request != requests.rend(); ++request)
            if (request->path == "/accounting/rpc/" + operation)
                return QJsonDocument::fromJson(request->body).object();
        return {};
    }

    // Types `text` into `input` in place of what it holds, as the user would.
    static void retype(QLineEdit *input, const QString &text)
    {
        // Selecting everything first makes the typed text replace the old. An empty text has no
        // keys to press, so Backspace deletes the selection instead.
        input->setFocus();
        input->selectAll();
        if (text.isEmpty())
            QTest::keyClick(input, Qt::Key_Backspace);
        else
            QTest::keyClicks(input, text);
    }
};

} // namespace oz::accounting::documents_test
