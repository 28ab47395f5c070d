#pragma once
// The page on which every kind of trade document is written: a new one with the defaults of its
// kind, a draft to edit, or a supplier's bill read from a scan to review. It keeps the header's
// values and the lines (DocumentLineRow) and recomputes the line amounts and the totals on every
// edit with the client's own math; prices of products come from the server's price rules and
// follow the quantity and the contact until the user types one. Saving sends the document as a
// draft or posts it, and then the document's page takes the editor's place. The page's frame,
// its save and its question on the way out are TradeEditor's.
//
//   pushAcPage(this, new DocumentEditorScreen(ref, {.kind = DocumentKind::invoice, .contactId = id}));
#include "accounting/src/data/enums.h"
#include "accounting/src/intents/document_intents.h"
#include "accounting/src/ui/screens/documents/document_line_row.h"
#include "accounting/src/ui/screens/trade/trade_editor.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz::accounting {

class AcBanner;
class AcDateField;
class DocumentTotalsPanel;
class ScanReviewPanel;
template<class T>
class AcDropdown;
template<class T>
class AcPickerField;

// What the editor opens on; fixed when it is made.
struct DocumentEditorArgs {
    DocumentKind kind{};
    std::optional<QString> documentId; // a draft to edit
    std::optional<QString> contactId;
    std::optional<QString> paymentAccountId;
    std::optional<QString> projectId;
    std::optional<BillScan> scan;
};

class DocumentEditorScreen final : public TradeEditorOf<DocumentLineRow, DocumentInput>
{
    Q_OBJECT
public:
    DocumentEditorScreen(tk::Ref ref, DocumentEditorArgs args, QWidget *parent = nullptr);
    ~DocumentEditorScreen() override;

    [[nodiscard]] const DocumentEditorArgs &args() const { return m_args; }
    [[nodiscard]] std::optional<QDate> dueDate() const { return m_dueDate; }
    [[nodiscard]] QDate issueDate() const { return m_issueDate; }
    [[nodiscard]] bool taxInclusive() const { return m_taxInclusive; }
    [[nodiscard]] const std::optional<QString> &paymentAccountId() const { return m_paymentAccountId; }
    // The document as it would be sent now.
    [[nodiscard]] DocumentInput input() const override;

    // The form's parts, none until the document has loaded.
    [[nodiscard]] AcPickerField<Account> *paymentAccountField() const { return m_paymentAccount; }
    [[nodiscard]] AcDateField *issueDateField() const { return m_issueDateField; }
    [[nodiscard]] AcDateField *dueDateField() const { return m_dueDateField; }
    [[nodiscard]] RoleButton *postButton() const { return actionButton(1); }
    [[nodiscard]] AcBanner *taxNumberBanner() const { return m_taxNumberBanner; }
    [[nodiscard]] QWidget *warehouseHeading() const { return m_warehouseHeading; }

    // What the form's fields do, for the fields and for tests.
    void chooseContact(const std::optional<Contact> &contact);
    void chooseIssueDate(QDate day);
    void chooseDueDate(QDate day);
    void save(bool post) { saveWith(post ? 1 : 0); }

    // A scanned bill's pages beside the form on a wide window, else behind "View invoice".
    [[nodiscard]] QWidget *scannedPagesBeside() const { return m_scanPages; }
    [[nodiscard]] RoleButton *viewInvoiceButton() const { return m_viewInvoice; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> loadDraft() override;
    [[nodiscard]] std::vector<QWidget *> generalFields() override;
    [[nodiscard]] QWidget *makeTotals() override;
    void refreshKind() override;
    void renderKind() override;
    [[nodiscard]] QString linesNote(const QString &tax) const override;
    void appendLine() override;
    void fillFromProduct(DocumentLineRow *row, const Product &product) override;
    [[nodiscard]] std::vector<QWidget *> leadingActions() override;
    [[nodiscard]] QWidget *aboveFields() override;
    [[nodiscard]] QWidget *belowFields() override;
    [[nodiscard]] QWidget *besideForm(QWidget *form) override;
    void lineItemsMade(const AcLineItems &items) override;

    void arrangeScannedPages();
    QCoro::Task<> fillFromDraft(DocumentBundle bundle);
    void fillFromScan(const BillScan &scan);
    [[nodiscard]] QCoro::Task<EditorLineTexts> newLineTexts();
    QCoro::Task<> appendNewLine();
    void recomputeDue();
    QCoro::Task<> requoteAll();
    // The scanned supplier as a new contact, which then becomes the bill's.
    [[nodiscard]] std::function<void()> addScannedSupplierAction();
    QCoro::Task<> addScannedSupplier();
    // "Add … as a supplier" is offered only while no contact is chosen.
    void showAddSupplier();
    void updateTaxNumberBanner();

    DocumentEditorArgs m_args;
    QDate m_issueDate;
    std::optional<QDate> m_dueDate;
    bool m_dueDateSet = false;
    bool m_dueFromRule = false;
    bool m_taxInclusive;
    std::optional<QString> m_paymentAccountId;

    AcPickerField<Account> *m_paymentAccount = nullptr;
    AcDateField *m_issueDateField = nullptr;
    AcDateField *m_dueDateField = nullptr;
    AcDropdown<bool> *m_inclusive = nullptr;
    AcBanner *m_taxNumberBanner = nullptr;
    QWidget *m_warehouseHeading = nullptr;
    ScanReviewPanel *m_scanReview = nullptr;
    DocumentTotalsPanel *m_documentTotals = nullptr;
    QWidget *m_totalsBox = nullptr;
    QWidget *m_scanPages = nullptr;
    RoleButton *m_viewInvoice = nullptr;
};

// Pushes the editor of a new document with these starting values over `context`.
void openNewDocument(const QWidget *context, DocumentEditorArgs args);

} // namespace oz::accounting
