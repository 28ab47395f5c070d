#pragma once
// The page on which every kind of trade document is written: a new one with the defaults of its
// kind, a draft to edit, or a supplier's bill read from a scan to review. It keeps the header's
// values and the lines (DocumentLineRow) and recomputes the line amounts and the totals on every
// edit with the client's own math; prices of products come from the server's price rules and
// follow the quantity and the contact until the user types one. Saving sends the document as a
// draft or posts it, and then the document's page takes the editor's place.
//
//   pushAcPage(this, new DocumentEditorScreen(ref, {.kind = DocumentKind::invoice, .contactId = id}));
#include "accounting/src/data/enums.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/services/bill_scan.h"
#include "accounting/src/services/document_input.h"
#include "accounting/src/ui/screens/documents/document_line_row.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

class AcBanner;
class AcButton;
class AcDateField;
class AcPanel;
class AcTextField;
class AcWideGrid;
class DocumentTotalsPanel;
class ScanReviewPanel;
struct BookSettings;
struct DocumentBundle;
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

class DocumentEditorScreen final : public QWidget
{
    Q_OBJECT
public:
    DocumentEditorScreen(tk::Ref ref, DocumentEditorArgs args, QWidget *parent = nullptr);
    ~DocumentEditorScreen() override;

    [[nodiscard]] const DocumentEditorArgs &args() const { return m_args; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] const std::vector<DocumentLineRow *> &lines() const { return m_lines; }
    [[nodiscard]] std::optional<QDate> dueDate() const { return m_dueDate; }
    [[nodiscard]] QDate issueDate() const { return m_issueDate; }
    [[nodiscard]] bool taxInclusive() const { return m_taxInclusive; }
    [[nodiscard]] const std::optional<QString> &contactId() const { return m_contactId; }
    [[nodiscard]] const std::optional<QString> &paymentAccountId() const { return m_paymentAccountId; }
    // The document as it would be sent now.
    [[nodiscard]] DocumentInput input() const;
    // Whether the document differs from what the editor opened on.
    [[nodiscard]] bool isDirty() const;

    // The form's parts, none until the document has loaded.
    [[nodiscard]] AcPickerField<Contact> *contactField() const { return m_contact; }
    [[nodiscard]] AcPickerField<Account> *paymentAccountField() const { return m_paymentAccount; }
    [[nodiscard]] AcDateField *issueDateField() const { return m_issueDateField; }
    [[nodiscard]] AcDateField *dueDateField() const { return m_dueDateField; }
    [[nodiscard]] AcTextField *referenceField() const { return m_reference; }
    [[nodiscard]] AcTextField *notesField() const { return m_notes; }
    [[nodiscard]] AcTextField *termsField() const { return m_terms; }
    [[nodiscard]] AcPanel *linesPanel() const { return m_linesPanel; }
    [[nodiscard]] AcButton *saveDraftButton() const { return m_saveDraft; }
    [[nodiscard]] AcButton *postButton() const { return m_post; }
    [[nodiscard]] AcBanner *taxNumberBanner() const { return m_taxNumberBanner; }
    [[nodiscard]] QWidget *warehouseHeading() const { return m_warehouseHeading; }
    [[nodiscard]] AcWideGrid *lineGrid() const { return m_wide; }

    // What the form's fields do, for the fields and for tests.
    void chooseContact(const std::optional<Contact> &contact);
    void chooseIssueDate(QDate day);
    void chooseDueDate(QDate day);
    void addLine();
    void removeLine(DocumentLineRow *row);
    void pickProduct(DocumentLineRow *row, const std::optional<Product> &product);
    void save(bool post);
    // The page's figures as they stand after an edit: amounts, totals, labels.
    void render();

    // A scanned bill's pages beside the form on a wide window, else behind "View invoice".
    [[nodiscard]] QWidget *scannedPagesBeside() const { return m_scanPages; }
    [[nodiscard]] AcButton *viewInvoiceButton() const { return m_viewInvoice; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> load();
    void arrangeScannedPages();
    QCoro::Task<> fillFromDraft(const DocumentBundle &bundle);
    void fillFromScan(const BillScan &scan);
    [[nodiscard]] QCoro::Task<std::optional<EditorLineTexts>> newLineTexts();
    QCoro::Task<> appendNewLine();
    void showLoadFailure(const QString &message);
    void showForm();
    [[nodiscard]] QWidget *pageHeader();
    [[nodiscard]] QWidget *generalPanel();
    [[nodiscard]] QWidget *notesRow();
    DocumentLineRow *makeLine(const EditorLineTexts &texts);
    void recomputeDue();
    QCoro::Task<> requoteAll();
    // The scanned supplier as a new contact, which then becomes the bill's.
    [[nodiscard]] std::function<void()> addScannedSupplierAction();
    QCoro::Task<> addScannedSupplier();
    // "Add … as a supplier" is offered only while no contact is chosen.
    void showAddSupplier();
    QCoro::Task<> quote(DocumentLineRow *row);
    // Checks the lines and shows the saving look; false when the document cannot be sent now.
    [[nodiscard]] bool startSaving();
    // Sends the document; its id once saved.
    [[nodiscard]] QCoro::Task<std::optional<QString>> store(DocumentInput input, bool post);
    QCoro::Task<> send(DocumentInput input, bool post);
    // "Save" on the way out: the draft is saved and the way out goes on, to wherever it leads.
    [[nodiscard]] QCoro::Task<bool> saveOnLeaving();
    void refreshChoices();
    [[nodiscard]] DocumentLineChoices lineChoices() const;
    [[nodiscard]] const BookSettings *settings() const;
    [[nodiscard]] QString taxName() const;
    [[nodiscard]] std::vector<Contact> offeredContacts() const;
    void updateTaxNumberBanner();
    [[nodiscard]] bool hasLine(const DocumentLineRow *row) const;

    tk::Ref m_ref;
    DocumentEditorArgs m_args;
    Money m_money;
    Lookups m_lookups;
    std::optional<QString> m_contactId;
    QDate m_issueDate;
    std::optional<QDate> m_dueDate;
    bool m_dueDateSet = false;
    bool m_dueFromRule = false;
    bool m_taxInclusive;
    std::optional<QString> m_projectId;
    std::optional<QString> m_paymentAccountId;
    QString m_referenceText;
    QString m_notesText;
    QString m_termsText;
    std::vector<DocumentLineRow *> m_lines;
    // The document as the form first showed it.
    std::optional<DocumentInput> m_opened;
    bool m_loading = true;
    bool m_saving = false;

    QVBoxLayout *m_column;
    QWidget *m_state = nullptr;
    AcButton *m_saveDraft = nullptr;
    AcButton *m_post = nullptr;
    AcPickerField<Account> *m_paymentAccount = nullptr;
    AcPickerField<Contact> *m_contact = nullptr;
    AcDateField *m_issueDateField = nullptr;
    AcDateField *m_dueDateField = nullptr;
    AcTextField *m_reference = nullptr;
    AcPickerField<Project> *m_project = nullptr;
    AcDropdown<bool> *m_inclusive = nullptr;
    AcTextField *m_currency = nullptr;
    AcBanner *m_taxNumberBanner = nullptr;
    AcPanel *m_linesPanel = nullptr;
    QVBoxLayout *m_rowsColumn = nullptr;
    QLabel *m_taxHeading = nullptr;
    QWidget *m_warehouseHeading = nullptr;
    ScanReviewPanel *m_scanReview = nullptr;
    AcTextField *m_notes = nullptr;
    AcTextField *m_terms = nullptr;
    DocumentTotalsPanel *m_totals = nullptr;
    QWidget *m_totalsBox = nullptr;
    AcWideGrid *m_wide = nullptr;
    QWidget *m_scanPages = nullptr;
    AcButton *m_viewInvoice = nullptr;
};

// Pushes the editor of a new document with these starting values over `context`.
void openNewDocument(const QWidget *context, DocumentEditorArgs args);

} // namespace oz::accounting
