/*
 * Drives the whole document editor as a user would, against a scripted books server, and checks
 * both the widgets and the requests that arrive. A test scripts the answers it needs, opens the
 * editor, then types, picks products or contacts, and saves. Prices, added lines, loads and saves
 * come back asynchronously, so their results are awaited. The quote helpers decide which price
 * comes back and which answer is held, so that late and superseded answers can be told apart by
 * the price in the field.
 */
#include "accounting/src/data/dates.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_price_note_strip.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/contact_dialog.h"
#include "accounting/src/ui/screens/documents/document_totals_panel.h"
#include "accounting/src/ui/screens/documents/document_view_screen.h"
#include "tests/app/accounting/ui/screens/documents/document_editor_fixture.h"
#include "tests/support/wait_for.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>

namespace oz::accounting {
namespace {

using documents_test::editorProduct;

// Only labels visible within the page count, and isVisibleTo leaves the page's own visibility out
// of it. The search covers nested children and keeps duplicates, so a caller can count how often a
// text appears as well as look for it.
QStringList editorLabels(const QWidget *page)
{
    QStringList texts;
    for (const QLabel *label : page->findChildren<QLabel *>())
        if (label->isVisibleTo(page))
            texts << label->text();
    return texts;
}

Contact editorContact(const QString &id, const QString &name, qint64 terms)
{
    Contact made = documents_test::contact(id, name);
    made.paymentTermsDays = terms;
    return made;
}

class DocumentEditorTest : public documents_test::DocumentEditorFixture
{
protected:
    // Every price question asked so far, in the order they arrived.
    [[nodiscard]] QList<QJsonObject> sentQuotes() const
    {
        QList<QJsonObject> asked;
        for (const auto &request : books.server.requests())
            if (request.path.endsWith("/pricing.quote"))
                asked << QJsonDocument::fromJson(request.body).object();
        return asked;
    }

    // Counts the price questions asked so far.
    [[nodiscard]] int quotes() const { return books.sent("pricing.quote"); }

    void answerQuotes(qint64 price, const QString &source = "standard", const QString &explanation = {})
    {
        // The price is in minor units, so 12,000 is shown as 120.00. The source and the
        // explanation go into the JSON as they are, so they must hold no quotes or backslashes.
        books.answer("pricing.quote", QByteArray("{\"unitPriceMinor\":") + QByteArray::number(price) + ",\"source\":\"" +
                                          source.toUtf8() + "\",\"explanation\":\"" + explanation.toUtf8() + "\"}");
    }

    // Answers each quantity with a price of one hundredth of it per unit; the answer for `late` is
    // held back until the test releases it.
    void answerQuotesByQuantity(double late)
    {
        // `late` is copied into the handler, since requests arrive after this method has returned.
        // A quantity of 50 gets 5,000 minor units, shown as 50.00, so the price in the field tells
        // which question was answered.
        books.server.route("POST", "/accounting/rpc/pricing.quote", [late](const oz::test::RecordedRequest &request) {
            const double quantity = QJsonDocument::fromJson(request.body).object().value("quantity").toDouble();
            auto reply = oz::test::ScriptedReply::json(200, "{\"result\":{\"unitPriceMinor\":" + QByteArray::number(qint64(quantity) * 100) +
                                                                ",\"source\":\"standard\",\"explanation\":\"\"}}");
            return quantity == late ? oz::test::ScriptedReply::heldBack(reply) : reply;
        });
    }

    // Whether `input` comes to read `text` within a second: what a late answer would do.
    [[nodiscard]] static bool becomes(const QLineEdit *input, const QString &text)
    {
        // Both callers expect false, so a passing test waits the full second. Checking the text at
        // once instead would pass before the late answer had time to land.
        return oz::test::waitUntil([&] { return input->text() == text; }, 1000);
    }
};

TEST_F(DocumentEditorTest, NewDocumentsStartWithTheDefaultsOfTheirKind)
{
    struct Case {
        DocumentKind kind;
        bool due;
        bool inclusive;
        std::optional<QString> paymentAccount;
        QStringList labels;
    };
    // Only the expense starts with prices inclusive of tax, and only the receipt and the expense
    // start with a payment account. The label lists are partial: they name texts that must be
    // there, while the absence of a due date is checked through the value and the field.
    const Case cases[] = {
        {DocumentKind::invoice, true, false, std::nullopt, {"Customer", "Due date", "Reference / PO no.", "Payment terms"}},
        {DocumentKind::creditNote, false, false, std::nullopt, {"Customer", "Reason / original document", "Notes (printed on the document)"}},
        {DocumentKind::receipt, false, false, "bank", {"Received into", "Customer (optional)", "Notes (printed on the document)"}},
        {DocumentKind::bill, true, false, std::nullopt, {"Bill date", "Supplier", "Supplier invoice no.", "Internal notes"}},
        {DocumentKind::supplierCredit, false, false, std::nullopt, {"Supplier", "Reason / original document", "Internal notes"}},
        {DocumentKind::expense, false, true, "bank", {"Paid from", "Supplier (optional)", "Receipt no."}},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(label(each.kind).data());
        DocumentEditorScreen *editor = open({.kind = each.kind});
        EXPECT_EQ(editor->dueDate().has_value(), each.due);
        EXPECT_EQ(editor->dueDateField() != nullptr, each.due);
        EXPECT_EQ(editor->taxInclusive(), each.inclusive);
        EXPECT_EQ(editor->paymentAccountId(), each.paymentAccount);
        const QStringList labels = editorLabels(editor);
        for (const QString &text : each.labels)
            EXPECT_TRUE(labels.contains(text)) << text.toStdString();
        EXPECT_EQ(editor->termsField() != nullptr, each.kind == DocumentKind::invoice);
        if (editor->termsField()) {
            EXPECT_EQ(editor->termsField()->text(), "Payment is due within 30 days of the invoice date.");
        }
        navigator.pop();
        settle();
    }
}

TEST_F(DocumentEditorTest, TheDueDateFollowsTermsUntilTheUserPicksOne)
{
    DocumentEditorScreen *editor = open({.kind = DocumentKind::invoice, .contactId = QString("c1")});
    editor->chooseIssueDate(QDate(2026, 3, 3));
    EXPECT_EQ(editor->dueDate(), QDate(2026, 3, 17));
    editor->chooseIssueDate(QDate(2026, 3, 10));
    EXPECT_EQ(editor->dueDate(), QDate(2026, 3, 24));
    editor->chooseContact(std::nullopt);
    EXPECT_EQ(editor->dueDate(), QDate(2026, 4, 9)) << "no contact: the books' 30 days";
    // 45 days from 10 March is 24 April: changing the contact recomputes from the current issue
    // date, not from the old due date.
    editor->chooseContact(editorContact("c2", "Marina Signs LLC", 45));
    EXPECT_EQ(editor->dueDate(), QDate(2026, 4, 24));
    // From here the rule is switched off. It would have given 26 March for 12 March and 14 days,
    // yet neither the new issue date nor the new contact moves the picked date.
    editor->chooseDueDate(QDate(2026, 5, 1));
    editor->chooseIssueDate(QDate(2026, 3, 12));
    editor->chooseContact(editorContact("c1", "Gulf Print Co", 14));
    EXPECT_EQ(editor->dueDate(), QDate(2026, 5, 1)) << "a picked due date stays";
    EXPECT_EQ(editor->dueDateField()->value(), QDate(2026, 5, 1));
}

TEST_F(DocumentEditorTest, ANewInvoiceStartsWithOneLineOnTheDefaultSalesAccount)
{
    DocumentEditorScreen *editor = open({.kind = DocumentKind::invoice});
    ASSERT_EQ(editor->lines().size(), 1U);
    const DocumentLineRow *line = editor->lines()[0];
    EXPECT_EQ(line->quantityInput()->text(), "1");
    // The account and the tax code come filled in, yet the line is still blank for saving: these
    // and the quantity of 1 do not make it count.
    EXPECT_EQ(line->texts().accountId, "sales");
    EXPECT_EQ(line->texts().taxCodeId, "vat5");
    EXPECT_EQ(line->unitPriceInput()->text(), "");
    EXPECT_EQ(line->amountLabel()->text(), "0.00");
    EXPECT_FALSE(line->removeButton()->isEnabled()) << "the only line cannot be removed";
    EXPECT_EQ(editor->linesPanel()->subtitle(), "1 line · amounts exclusive of VAT");
}

TEST_F(DocumentEditorTest, AProductFillsTheLineAndItsPriceFollowsTheQuantity)
{
    // The answer must be scripted before the pick, because picking a product asks for its price.
    answerQuotes(12'000);
    DocumentEditorScreen *bill = open({.kind = DocumentKind::bill});
    DocumentLineRow *line = bill->lines()[0];
    bill->pickProduct(line, editorProduct("p1", "Vinyl roll", ProductKind::stock, "1.37 m gloss"));
    EXPECT_EQ(line->texts().accountId, "stock");
    EXPECT_EQ(line->descriptionInput()->text(), "Vinyl roll – 1.37 m gloss");
    ASSERT_TRUE(oz::test::waitUntil([line] { return line->unitPriceInput()->text() == "120.00"; }, 5000));
    EXPECT_TRUE(line->priceQuoted());
    EXPECT_FALSE(line->priceNoteStrip()->isVisibleTo(line)) << "a standard price has no strip";
    EXPECT_TRUE(lastSent("pricing.quote").value("purchase").toBool());
    navigator.pop();
    settle();

    // A second scripted answer replaces the first. Its source is not "standard", and the note
    // strip appears with the explanation in it.
    answerQuotes(20'000, "customerSpecial", "Gulf Print Co special price");
    DocumentEditorScreen *invoice = open({.kind = DocumentKind::invoice, .contactId = QString("c1")});
    line = invoice->lines()[0];
    invoice->pickProduct(line, editorProduct("p2", "Installation", ProductKind::service));
    EXPECT_EQ(line->descriptionInput()->text(), "Installation");
    ASSERT_TRUE(oz::test::waitUntil([line] { return line->unitPriceInput()->text() == "200.00"; }, 5000));
    EXPECT_TRUE(line->priceNoteStrip()->isVisibleTo(line));
    EXPECT_TRUE(editorLabels(line).contains("Price from Gulf Print Co special price"));

    const int asked = quotes();
    // The five keystrokes ask for 1, 1, 10, 100 and 1,000, since commas are dropped while typing:
    // "1," still reads as 1.
    retype(line->quantityInput(), "1,000");
    ASSERT_TRUE(oz::test::waitUntil([&] { return quotes() == asked + 5; }, 5000)) << "one question per keystroke";
    EXPECT_TRUE(sentQuotes().contains(QJsonObject({{"productId", "p2"}, {"contactId", "c1"}, {"quantity", 1000}, {"purchase", false}})));
    retype(line->quantityInput(), "ab");
    // JSON objects compare by content, so a question counts only when product, contact, quantity
    // and direction all agree. That keeps the bill's earlier question out: three from before plus
    // two for "a" and "ab" make five.
    ASSERT_TRUE(oz::test::waitUntil([&] { return quotes() == asked + 7; }, 5000));
    EXPECT_EQ(sentQuotes().count(QJsonObject({{"productId", "p2"}, {"contactId", "c1"}, {"quantity", 1}, {"purchase", false}})), 5)
        << "a quantity that does not read asks for one, as the pick, \"1\" and \"1,\" did";

    retype(line->unitPriceInput(), "150");
    EXPECT_FALSE(line->priceQuoted());
    EXPECT_FALSE(line->priceNoteStrip()->isVisibleTo(line)) << "a typed price removes the strip";
    // Settling first lets outstanding questions arrive, so that the count taken next is a fixed
    // starting point.
    settle();
    const int before = quotes();
    retype(line->quantityInput(), "3");
    invoice->chooseContact(editorContact("c2", "Marina Signs LLC", 45));
    settle();
    EXPECT_EQ(quotes(), before) << "the user's price no longer follows quantity or contact";
    EXPECT_EQ(line->unitPriceInput()->text(), "150");
}

TEST_F(DocumentEditorTest, OnlyTheAnswerToTheLatestQuestionLands)
{
    answerQuotesByQuantity(5);
    DocumentEditorScreen *editor = open({.kind = DocumentKind::invoice});
    DocumentLineRow *line = editor->lines()[0];
    editor->pickProduct(line, editorProduct("p2", "Installation", ProductKind::service));
    ASSERT_TRUE(oz::test::waitUntil([line] { return line->unitPriceInput()->text() == "1.00"; }, 5000));
    const int asked = quotes();
    retype(line->quantityInput(), "5");
    // Typed without clearing, so the field goes from 5 to 50, and the question for 5 is already
    // out when the one for 50 is asked.
    QTest::keyClicks(line->quantityInput(), "0");
    ASSERT_TRUE(oz::test::waitUntil([&] { return quotes() == asked + 2; }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([line] { return line->unitPriceInput()->text() == "50.00"; }, 5000));
    // The answer for 5 comes after the one for 50.
    ASSERT_EQ(books.server.heldCount(), 1);
    books.server.releaseHeld();
    EXPECT_FALSE(becomes(line->unitPriceInput(), "5.00")) << "a late answer for an older quantity is dropped";
}

TEST_F(DocumentEditorTest, AnAnswerForAReplacedProductIsDropped)
{
    books.server.route("POST", "/accounting/rpc/pricing.quote", [](const oz::test::RecordedRequest &request) {
        const bool slow = QJsonDocument::fromJson(request.body).object().value("productId").toString() == "p1";
        auto reply = oz::test::ScriptedReply::json(
            200, slow ? R"({"result":{"unitPriceMinor":99900,"source":"standard","explanation":""}})"
                      : R"({"result":{"unitPriceMinor":4000,"source":"standard","explanation":""}})");
        return slow ? oz::test::ScriptedReply::heldBack(reply) : reply;
    });
    DocumentEditorScreen *editor = open({.kind = DocumentKind::invoice});
    DocumentLineRow *line = editor->lines()[0];
    editor->pickProduct(line, editorProduct("p1", "Vinyl roll", ProductKind::stock));
    // Picked without waiting, while the first question is still open. Quantity and contact stay
    // the same, so dropping the old answer cannot rest on a changed quantity alone.
    editor->pickProduct(line, editorProduct("p2", "Installation", ProductKind::service));
    ASSERT_TRUE(oz::test::waitUntil([line] { return line->unitPriceInput()->text() == "40.00"; }, 5000));
    ASSERT_EQ(books.server.heldCount(), 1);
    books.server.releaseHeld();
    EXPECT_FALSE(becomes(line->unitPriceInput(), "999.00")) << "the answer for the first product never lands";
}

TEST_F(DocumentEditorTest, AFailedQuoteLeavesTheLineAndAFailedAddAddsNone)
{
    books.refuse("pricing.quote", "Pricing is unavailable.");
    DocumentEditorScreen *editor = open({.kind = DocumentKind::invoice});
    DocumentLineRow *line = editor->lines()[0];
    // The price is typed before the pick so that there is something to lose: a refused quote must
    // leave 12.00 rather than clear it.
    retype(line->unitPriceInput(), "12.00");
    editor->pickProduct(line, editorProduct("p2", "Installation", ProductKind::service));
    ASSERT_TRUE(oz::test::waitUntil([&] { return quotes() == 1; }, 5000));
    settle();
    EXPECT_EQ(line->unitPriceInput()->text(), "12.00");

    // Set only after the editor has opened with its first line. addLine needs this answer before
    // it can add a row, so a refusal ends in a toast and no row.
    books.server.route("POST", "/accounting/rpc/settings.accountIdFor",
                       oz::test::ScriptedReply::json(400, R"({"message":"The books are closed."})"));
    editor->addLine();
    ASSERT_TRUE(oz::test::waitUntil([] { return !toastText().isEmpty(); }, 5000));
    EXPECT_EQ(toastText(), "The books are closed.");
    EXPECT_EQ(editor->lines().size(), 1U);
}

TEST_F(DocumentEditorTest, AmountsFollowEveryEditLineByLine)
{
    DocumentEditorScreen *editor = open({.kind = DocumentKind::expense});
    editor->addLine();
    editor->addLine();
    // Adding a line is asynchronous, so the rows must be there before they are indexed.
    ASSERT_TRUE(oz::test::waitUntil([editor] { return editor->lines().size() == 3; }, 5000));
    const auto &lines = editor->lines();
    retype(lines[0]->descriptionInput(), "Fuel");
    retype(lines[0]->unitPriceInput(), "105.00");
    retype(lines[2]->descriptionInput(), "Tolls abroad");
    retype(lines[2]->unitPriceInput(), "100.00");
    // The expense is inclusive of tax, but a reverse charge price contains none, so 100.00 stays
    // the net instead of being divided by 1.05. The call to render() brings the amounts up to date
    // before they are read.
    lines[2]->setTaxCodeId(QString("rc"));
    editor->render();
    EXPECT_EQ(lines[0]->amountLabel()->text(), "105.00") << "inclusive: net plus tax";
    EXPECT_EQ(lines[1]->amountLabel()->text(), "0.00") << "a blank line between two";
    EXPECT_EQ(lines[2]->amountLabel()->text(), "100.00") << "reverse charge: the net alone";
    EXPECT_EQ(editor->linesPanel()->subtitle(), "3 lines · amounts inclusive of VAT");

    EXPECT_FALSE(editor->warehouseHeading()->isVisibleTo(editor)) << "no stock line";
    // The pick turns this row into a stock line, which shows the heading for the grid and the
    // warehouse field on this row; the first row keeps its field hidden.
    editor->pickProduct(lines[1], editorProduct("p1", "Vinyl roll", ProductKind::stock));
    settle();
    EXPECT_TRUE(editor->warehouseHeading()->isVisibleTo(editor)) << "two active warehouses and a stock line";
    EXPECT_TRUE(lines[1]->warehouseField()->isVisibleTo(editor));
    EXPECT_FALSE(lines[0]->warehouseField()->isVisibleTo(editor));

    // Taken before the removal, since the row moves from index 2 to index 1. The same row object
    // must survive with its text and take the number 2; a rebuilt row would fail the pointer
    // check.
    DocumentLineRow *third = lines[2];
    editor->removeLine(lines[1]);
    ASSERT_EQ(editor->lines().size(), 2U);
    EXPECT_EQ(editor->lines()[1], third);
    EXPECT_EQ(third->descriptionInput()->text(), "Tolls abroad");
    EXPECT_EQ(third->numberLabel()->text(), "2");
    EXPECT_FALSE(editor->warehouseHeading()->isVisibleTo(editor));
}

TEST_F(DocumentEditorTest, TheTotalsJoinEqualRatesAndShowTheReverseChargeApart)
{
    DocumentEditorScreen *editor = open({.kind = DocumentKind::bill});
    editor->addLine();
    editor->addLine();
    ASSERT_TRUE(oz::test::waitUntil([editor] { return editor->lines().size() == 3; }, 5000));
    const auto &lines = editor->lines();
    // Two different codes at 5% and the reverse charge: 100.00 on each line gives 5.00 + 5.00 =
    // 10.00 in one row, and 300.00 + 10.00 = 310.00 to pay. The reverse charge tax is shown but
    // not added.
    const char *codes[] = {"vat5", "vat5b", "rc"};
    for (int index = 0; index < 3; ++index) {
        retype(lines[index]->descriptionInput(), "Line");
        retype(lines[index]->unitPriceInput(), "100.00");
        lines[index]->setTaxCodeId(QString(codes[index]));
    }
    editor->render();
    settle();
    const QStringList labels = editorLabels(editor->findChild<DocumentTotalsPanel *>());
    EXPECT_EQ(labels.count("VAT 5%"), 1);
    EXPECT_TRUE(labels.contains("10.00"));
    EXPECT_TRUE(labels.contains("Reverse charge VAT"));
    EXPECT_TRUE(labels.contains("Self-assessed – not payable to the supplier"));
    EXPECT_TRUE(labels.contains("AED 310.00")) << labels.join(" | ").toStdString();
}

TEST_F(DocumentEditorTest, SavingSendsTheFilledLinesAndOpensThePostedDocument)
{
    books.answer("documents.saveAndPost", R"({"id":"d9","kind":"invoice","status":"awaitingPayment","number":"INV-9",)"
                                          R"("issueDate":20260303,"subtotalMinor":0,"taxMinor":0,"totalMinor":0,"paidMinor":0,)"
                                          R"("taxInclusive":false,"createdAt":"2026-03-03T09:00:00Z","updatedAt":"2026-03-03T09:00:00Z"})");
    DocumentEditorScreen *editor = open({.kind = DocumentKind::invoice, .contactId = QString("c1")});
    editor->addLine();
    ASSERT_TRUE(oz::test::waitUntil([editor] { return editor->lines().size() == 2; }, 5000));
    const auto &lines = editor->lines();
    retype(lines[0]->descriptionInput(), "Shop sign");
    retype(lines[0]->quantityInput(), "1,2");
    retype(lines[0]->unitPriceInput(), "10.00");
    retype(lines[1]->quantityInput(), "4");
    retype(editor->referenceField()->findChild<QLineEdit *>(), "PO 77");

    editor->postButton()->click();
    // The toast means the save has been answered, so the request can be read. The change of page
    // is awaited on its own below, without relying on it happening at the same moment.
    ASSERT_TRUE(oz::test::waitUntil([] { return toastText() == "Invoice posted"; }, 5000)) << toastText().toStdString();
    const QJsonObject document = lastSent("documents.saveAndPost").value("document").toObject();
    EXPECT_EQ(document.value("reference").toString(), "PO 77");
    // Days travel as numbers, as 20260303 does in the reply. The issue date was left at today and
    // c1 has 14 days, so the due date is today plus 14.
    EXPECT_EQ(document.value("dueDate").toInt(), dayKey(today().addDays(14)));
    const QJsonArray sent = document.value("lines").toArray();
    ASSERT_EQ(sent.size(), 1) << "a line with only a quantity is not sent";
    EXPECT_EQ(sent[0].toObject().value("quantity").toDouble(), 12);
    ASSERT_TRUE(oz::test::waitUntil([this] { return qobject_cast<DocumentViewScreen *>(section->currentPage()) != nullptr; }, 5000));
    EXPECT_EQ(qobject_cast<DocumentViewScreen *>(section->currentPage())->documentId(), "d9");
    EXPECT_EQ(section->depth(), 2) << "the view took the editor's place";
}

TEST_F(DocumentEditorTest, NothingIsSentWithoutAnAccountAndARefusalKeepsEveryInput)
{
    DocumentEditorScreen *editor = open({.kind = DocumentKind::creditNote});
    DocumentLineRow *line = editor->lines()[0];
    retype(line->descriptionInput(), "Misprint");
    retype(line->unitPriceInput(), "50.00");
    EXPECT_FALSE(editor->input().dueDate) << "a credit note has no due date";

    line->setAccountId(std::nullopt);
    // The toast is read without waiting, because the missing account is caught before anything
    // goes to the server. Settling afterwards gives a wrongly sent request time to arrive before
    // the count is checked.
    editor->saveButton()->click();
    EXPECT_EQ(toastText(), "Every line needs an account.");
    settle();
    EXPECT_EQ(books.sent("documents.saveDraft"), 0);

    line->setAccountId(QString("sales"));
    books.refuse("documents.saveDraft", "The period is locked.");
    // The toast manager is one shared instance, so the first message is cleared to leave only what
    // the second save says.
    ToastManager::instance().clear();
    editor->saveButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return toastText() == "The period is locked."; }, 5000)) << toastText().toStdString();
    // A refused save must end in a usable form: the same page, the texts untouched and the button
    // enabled for another try.
    settle();
    EXPECT_EQ(section->currentPage(), editor);
    EXPECT_EQ(line->descriptionInput()->text(), "Misprint");
    EXPECT_EQ(line->unitPriceInput()->text(), "50.00");
    EXPECT_TRUE(editor->saveButton()->isEnabled());
}

TEST_F(DocumentEditorTest, AFailedLoadSaysSoAndTriesAgain)
{
    books.refuse("documents.load", "No such document.");
    // The page is built and pushed by hand here. The refusal was scripted before that, so its very
    // first load fails.
    auto *editor = new DocumentEditorScreen(container.ref(), {.kind = DocumentKind::invoice, .documentId = QString("gone")});
    show(new QWidget);
    section->push(editor, QStringLiteral("editor"));
    ASSERT_TRUE(oz::test::waitUntil([editor] { return editor->findChild<AcBanner *>("editorLoadFailure") != nullptr; }, 5000));
    EXPECT_EQ(editor->findChild<AcBanner *>("editorLoadFailure")->message(), "No such document.");
    // loading() stays true after a failure, so it tells that the document is not in the form yet,
    // not that a request is under way.
    EXPECT_TRUE(editor->loading());

    tk::Json bundle;
    TradeDocument draft = documents_test::document("gone", DocumentKind::invoice, DocumentStatus::draft);
    draft.reference = "PO 1";
    bundle["document"] = draft.toJson(wireSerializer());
    // The numbers go back into the form as editable text: 1000 without a comma, 123,450 minor
    // units as 1234.50, and a discount of 0 as an empty field.
    bundle["lines"] = tk::Json::parse(R"([{"id":"l1","documentId":"gone","description":"Banner","quantity":1000,)"
                                      R"("unitPriceMinor":123450,"discountPercent":0,"accountId":"sales","netMinor":0,)"
                                      R"("taxMinor":0,"lineOrder":0}])");
    bundle["contact"] = nullptr;
    bundle["allocations"] = tk::Json::array();
    // The new answer replaces the refusal and must be in place before the retry is clicked, as the
    // retry asks for the same load again.
    books.answer("documents.load", QByteArray::fromStdString(bundle.dump()));
    editor->findChild<RoleButton *>("editorRetry")->click();
    ASSERT_TRUE(oz::test::waitUntil([editor] { return !editor->loading(); }, 5000));
    ASSERT_EQ(editor->lines().size(), 1U);
    EXPECT_EQ(editor->lines()[0]->quantityInput()->text(), "1000");
    EXPECT_EQ(editor->lines()[0]->unitPriceInput()->text(), "1234.50");
    EXPECT_EQ(editor->lines()[0]->discountInput()->text(), "");
    EXPECT_FALSE(editor->dueDate()) << "a draft without a due date gets none by loading";
    EXPECT_EQ(editor->referenceField()->text(), "PO 1");
}

TEST_F(DocumentEditorTest, AScannedBillChecksItsTotalAgainstThePrintedOne)
{
    // 100.00 plus 5% is 105.00. A printed 104.98 is 2 minor units off, which one line allows;
    // 104.97 is 3 off, and the text names the gap.
    for (const auto &[printed, expected] : {std::pair{qint64(10'498), QString("Matches the invoice total")},
                                            std::pair{qint64(10'497), QString("Invoice total AED 104.97 · off by AED 0.03")}}) {
        BillScan scan;
        scan.issueDate = QDate(2026, 3, 3);
        scan.totalMinor = printed;
        scan.lines.push_back({.description = "Vinyl", .quantity = 1, .unitPriceMinor = 10'000, .accountId = "purchases",
                              .taxCodeId = QString("vat5")});
        scan.checks.push_back({.field = "line:0", .message = "Quantity unclear"});
        DocumentEditorScreen *editor = open({.kind = DocumentKind::bill, .scan = scan});
        const auto *check = editor->findChild<InvoiceTotalCheckView *>();
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->text(), expected);
        EXPECT_EQ(editor->dueDate(), QDate(2026, 3, 3).addDays(30)) << "no due date on the scan: the rule";
        EXPECT_FALSE(editor->lines()[0]->numberLabel()->isVisibleTo(editor)) << "a flagged line shows its warning";
        navigator.pop();
        settle();
    }
}

TEST_F(DocumentEditorTest, AScannedSupplierNotInTheBooksIsAddedAndBecomesTheBillsContact)
{
    // The call answers with a bare JSON text, the new contact's id, which the bill then takes as
    // its contact.
    books.answer("directory.saveContact", "\"c-new\"");
    BillScan scan;
    scan.issueDate = QDate(2026, 3, 3);
    // The scan carries a name and a tax number but no contact is chosen, so the editor offers to
    // add the supplier, and both texts are carried into the dialog.
    scan.supplier = {.name = QString("Blue Ink Supplies"), .taxNumber = QString("100200300400003")};
    scan.lines.push_back({.description = "Ink", .quantity = 1, .unitPriceMinor = 4'500, .accountId = "purchases"});
    DocumentEditorScreen *editor = open({.kind = DocumentKind::bill, .scan = scan});
    auto *add = editor->findChild<RoleButton *>(QStringLiteral("scanAddSupplier"));
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isVisibleTo(editor));
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([&] { return navigator.findChild<ContactDialog *>() != nullptr; }, 5000));
    // The dialog is looked for under the navigator, not inside the editor. After saving it goes
    // away, so the pointer must not be used again and the wait below looks the dialog up afresh.
    ContactDialog *dialog = navigator.findChild<ContactDialog *>();
    EXPECT_EQ(dialog->nameField()->text(), "Blue Ink Supplies");
    EXPECT_EQ(dialog->taxNumberField()->text(), "100200300400003");
    dialog->save();
    ASSERT_TRUE(oz::test::waitUntil([&] { return navigator.findChild<ContactDialog *>() == nullptr; }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([&] { return editor->contactId() == QString("c-new"); }, 5000));
    EXPECT_FALSE(add->isVisibleTo(editor)) << "offered only while no contact is chosen";
    EXPECT_EQ(lastSent("directory.saveContact").value("kind").toString(), "supplier");
}

} // namespace
} // namespace oz::accounting
