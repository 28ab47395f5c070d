#pragma once
// The page on which a quote is written: a new one, dated today and valid for 30 days, or a
// stored one to change. It keeps the header's values and the rows (QuoteLineRow), works the
// line amounts and the totals out on every edit with the client's own math, and asks the
// server's price rules for a catalogue product's price whenever the product or its quantity
// changes. A quote touches no ledger; saving sends it whole and the quote's page takes the
// editor's place.
//
//   openNewQuote(this);
//   (void)pushAcPage(this, new QuoteEditorScreen(ref, quote.id));
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/project.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/quote_intents.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/screens/quotes/quote_line_row.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>

#include <any>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

class AcButton;
class AcDateField;
class AcPanel;
class AcTextField;
class AcWideGrid;
class OrderTotalsPanel;
struct BookSettings;
template<class T>
class AcPickerField;

class QuoteEditorScreen final : public QWidget
{
    Q_OBJECT
public:
    // `quoteId`: the stored quote to edit; none for a new one.
    explicit QuoteEditorScreen(tk::Ref ref, std::optional<QString> quoteId = std::nullopt, QWidget *parent = nullptr);
    ~QuoteEditorScreen() override;

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] const std::vector<QuoteLineRow *> &lines() const { return m_lines; }
    [[nodiscard]] QDate quoteDate() const { return m_quoteDate; }
    [[nodiscard]] std::optional<QDate> expiryDate() const { return m_expiryDate; }
    [[nodiscard]] const std::optional<QString> &contactId() const { return m_contactId; }
    [[nodiscard]] const std::optional<QString> &projectId() const { return m_projectId; }
    // The quote as it would be sent now (no customer: an empty id).
    [[nodiscard]] QuoteInput input() const;
    // Whether the quote differs from what the editor opened on.
    [[nodiscard]] bool isDirty() const;
    // What is typed beside the quote as it was loaded (a new quote: as the editor opened).
    [[nodiscard]] QuoteDraft draft() const;

    // The form's parts, none until the quote has loaded.
    [[nodiscard]] AcPickerField<Contact> *contactField() const { return m_contact; }
    [[nodiscard]] AcPickerField<Project> *projectField() const { return m_project; }
    [[nodiscard]] AcDateField *quoteDateField() const { return m_quoteDateField; }
    [[nodiscard]] AcDateField *validUntilField() const { return m_validUntilField; }
    [[nodiscard]] AcTextField *referenceField() const { return m_reference; }
    [[nodiscard]] AcTextField *notesField() const { return m_notes; }
    [[nodiscard]] AcTextField *termsField() const { return m_terms; }
    [[nodiscard]] AcPanel *linesPanel() const { return m_linesPanel; }
    [[nodiscard]] AcButton *saveButton() const { return m_save; }
    [[nodiscard]] OrderTotalsPanel *totals() const { return m_totals; }
    [[nodiscard]] AcWideGrid *lineGrid() const { return m_wide; }

    // What the form's fields do, for the fields and for tests.
    void chooseContact(const std::optional<Contact> &contact);
    void chooseQuoteDate(std::optional<QDate> day);
    void chooseExpiryDate(std::optional<QDate> day);
    void chooseProject(const std::optional<Project> &project);
    void addLine();
    void removeLine(QuoteLineRow *row);
    void pickProduct(QuoteLineRow *row, const std::optional<Product> &product);
    void save();
    // The page's figures as they stand after an edit: amounts, totals, labels.
    void render();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> load();
    void fillFrom(const QuoteBundle &bundle);
    void startLoad();
    void showLoadFailure(const QString &message);
    void showForm();
    [[nodiscard]] QWidget *pageHeader();
    [[nodiscard]] QWidget *generalPanel();
    [[nodiscard]] QWidget *notesRow();
    QuoteLineRow *makeLine(QuoteRowValues values);
    QCoro::Task<> quotePrice(QuoteLineRow *row);
    // The quote to send, once checked and shown as saving; none when it cannot be sent now.
    [[nodiscard]] std::optional<QuoteInput> startSaving();
    // Sends the quote; its id once saved.
    [[nodiscard]] QCoro::Task<std::optional<QString>> store(QuoteInput input);
    QCoro::Task<> send(QuoteInput input);
    // "Save" on the way out: the quote is saved and the way out goes on.
    [[nodiscard]] QCoro::Task<bool> saveOnLeaving();
    void refreshChoices();
    [[nodiscard]] QuoteRowChoices rowChoices() const;
    [[nodiscard]] const BookSettings *settings() const;
    [[nodiscard]] QString taxName() const;
    [[nodiscard]] bool hasLine(const QuoteLineRow *row) const;

    tk::Ref m_ref;
    std::optional<QString> m_quoteId;
    Money m_money;
    Lookups m_lookups;
    std::optional<QString> m_contactId;
    std::optional<QString> m_projectId;
    std::optional<QString> m_number;
    QDate m_quoteDate;
    std::optional<QDate> m_expiryDate;
    QString m_referenceText;
    QString m_notesText;
    QString m_termsText;
    std::optional<QString> m_defaultTaxCodeId;
    QuoteInput m_original;
    std::vector<QuoteLineRow *> m_lines;
    bool m_loading = true;
    bool m_saving = false;

    QVBoxLayout *m_column;
    QWidget *m_header = nullptr;
    QWidget *m_state = nullptr;
    AcButton *m_save = nullptr;
    AcPickerField<Contact> *m_contact = nullptr;
    AcPickerField<Project> *m_project = nullptr;
    AcDateField *m_quoteDateField = nullptr;
    AcDateField *m_validUntilField = nullptr;
    AcTextField *m_reference = nullptr;
    AcTextField *m_currency = nullptr;
    AcPanel *m_linesPanel = nullptr;
    QVBoxLayout *m_rowsColumn = nullptr;
    QLabel *m_taxHeading = nullptr;
    AcTextField *m_notes = nullptr;
    AcTextField *m_terms = nullptr;
    OrderTotalsPanel *m_totals = nullptr;
    AcWideGrid *m_wide = nullptr;
};

// Pushes the editor of a new quote over `context`; completes when it closes.
tk::Future<std::any> openNewQuote(const QWidget *context);

} // namespace oz::accounting
