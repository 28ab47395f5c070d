#pragma once
// What the documents section asks of the books. The editor: the settings and the draft it opens
// on, the account and tax code a new line of a sale or a purchase starts with, the bank account
// a cash sale or an expense is paid through unless one is chosen, and the save (as a draft, or
// posted). A supplier's bill read from its pages. Settling: a payment against one document, a
// credit applied to another document, money on account allocated to documents, a contact's
// payment over several, and the undoing of a payment or credit applied. Each action has a pure
// refusal, checked again by its intent, which then throws it as an AccountingException. Pages
// run the intents through runGuarded; this header also brings the records they show.
#include "accounting/src/domain/bill_scan.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/domain/document_bundle.h"
#include "accounting/src/domain/editor_draft.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/scan_upload.h"
#include "accounting/src/services/bill_scan_service.h"
#include "accounting/src/services/document_input.h"
#include "accounting/src/services/payment_service.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct DocumentEditorStart {
    BookSettings settings;
    std::optional<DocumentBundle> bundle; // the draft being edited
};
// The settings, then the draft `documentId` names, if any.
[[nodiscard]] QCoro::Task<DocumentEditorStart> loadDocumentEditor(tk::Ref ref, std::optional<QString> documentId);

struct DocumentLineDefaults {
    QString accountId;
    std::optional<QString> taxCodeId; // the account's default code
};
// The default purchases account for a purchase, else the default sales account, then the chart
// to find its tax code in.
[[nodiscard]] QCoro::Task<DocumentLineDefaults> documentLineDefaults(tk::Ref ref, bool purchase);

[[nodiscard]] QCoro::Task<QString> defaultBankAccountId(tk::Ref ref);

// The editor's draft beside the document as it opened. validate() is the save's refusal:
// "Every line needs an account." while a line has none.
using DocumentDraft = EditorDraft<DocumentInput>;
[[nodiscard]] std::optional<QString> draftRefusal(const DocumentInput &document);
// The saved document's id: kept as a draft, or posted to the ledger.
[[nodiscard]] QCoro::Task<QString> saveDocumentDraft(tk::Ref ref, DocumentInput document);
[[nodiscard]] QCoro::Task<QString> saveAndPostDocument(tk::Ref ref, DocumentInput document);

// The pages of a bill to be read: at least one, none larger than ScanUpload::kMaxFileBytes.
[[nodiscard]] std::optional<QString> scanRefusal(const std::vector<ScanUpload> &pages);
// The reading, back to this window.
[[nodiscard]] QCoro::Task<BillScan> scanBillPages(tk::Ref ref, std::vector<ScanUpload> pages);
// The reading relayed to the user's computers as well, with how many received it.
[[nodiscard]] QCoro::Task<SentScan> scanAndSendBillPages(tk::Ref ref, std::vector<ScanUpload> pages);

// What a document's menu does to it. A draft alone is posted or deleted; a void one stays so.
[[nodiscard]] std::optional<QString> postRefusal(const TradeDocument &document);
[[nodiscard]] std::optional<QString> voidRefusal(const TradeDocument &document);
[[nodiscard]] std::optional<QString> deleteRefusal(const TradeDocument &document);
[[nodiscard]] QCoro::Task<> postTradeDocument(tk::Ref ref, TradeDocument document);
[[nodiscard]] QCoro::Task<> voidTradeDocument(tk::Ref ref, TradeDocument document);
[[nodiscard]] QCoro::Task<> deleteDocumentDraft(tk::Ref ref, TradeDocument document);
// The new draft's id.
[[nodiscard]] QCoro::Task<QString> duplicateTradeDocument(tk::Ref ref, QString documentId);
[[nodiscard]] QCoro::Task<DocumentBundle> loadDocumentBundle(tk::Ref ref, QString documentId);

// A payment (or a refund) of one document, into or out of a cash account.
struct DocumentPayment {
    QString documentId;
    std::optional<qint64> amountMinor; // none: not a figure
    std::optional<QString> accountId;
    QDate date;
    QString reference;
};
// "Enter an amount and choose an account." below one minor unit (it would post nothing, or
// money the wrong way) or with no account.
[[nodiscard]] std::optional<QString> paymentRefusal(const DocumentPayment &payment);
[[nodiscard]] QCoro::Task<> recordDocumentPayment(tk::Ref ref, DocumentPayment payment);

// Part of a credit note (or a supplier credit) set against an open document of the same contact.
struct CreditApplication {
    QString creditId;
    QString targetId;
    std::optional<qint64> amountMinor;
    QDate date;
};
// "Choose a document and enter an amount." while either is missing.
[[nodiscard]] std::optional<QString> creditRefusal(const CreditApplication &application);
[[nodiscard]] QCoro::Task<> applyDocumentCredit(tk::Ref ref, CreditApplication application);

// Money held on account set against open documents.
struct OnAccountAllocation {
    OnAccountPayment payment;
    std::vector<AllocationInput> allocations;
    QDate date;
    Money money; // the books' currency, as refusals show amounts

    [[nodiscard]] qint64 allocatedMinor() const;
};
// At least one document, and no more than is on account.
[[nodiscard]] std::optional<QString> allocationRefusal(const OnAccountAllocation &allocation);
[[nodiscard]] QCoro::Task<> allocateOnAccount(tk::Ref ref, OnAccountAllocation allocation);

// A customer's receipt or a payment to a supplier, set against their open documents; what is
// left over is held on account.
struct ContactPayment {
    bool received = false;
    std::optional<QString> contactId;
    std::optional<qint64> amountMinor;
    std::optional<QString> bankAccountId;
    std::vector<AllocationInput> allocations;
    QDate date;
    QString reference;
    Money money; // the books' currency, as refusals show amounts

    [[nodiscard]] qint64 allocatedMinor() const;
};
// The contact, an amount of at least one minor unit, the account, and no more set against
// documents than the amount.
[[nodiscard]] std::optional<QString> contactPaymentRefusal(const ContactPayment &payment);
[[nodiscard]] QCoro::Task<> recordContactPayment(tk::Ref ref, ContactPayment payment);

// What undoes one payment or credit applied to a document.
enum class SettlementUndo { removeCredit, unallocate, voidPayment };
// A credit: remove it. A payment: unallocate it (not on a credit note or supplier credit,
// whose payments are refunds) and void it.
[[nodiscard]] std::vector<SettlementUndo> settlementUndos(DocumentKind kind, const AllocationView &allocation);
// "That cannot be undone this way." for an undo settlementUndos does not offer, or a void with
// no payment.
[[nodiscard]] std::optional<QString> settlementRefusal(DocumentKind kind, const AllocationView &allocation, SettlementUndo undo);
[[nodiscard]] QCoro::Task<> undoDocumentSettlement(tk::Ref ref, DocumentKind kind, AllocationView allocation, SettlementUndo undo);

} // namespace oz::accounting
