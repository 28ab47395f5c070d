#pragma once
// The page on which a quote is written: a new one, dated today and valid for 30 days, or a
// stored one to change. It keeps the header's values and the rows (QuoteLineRow), works the
// line amounts and the totals out on every edit with the client's own math, and asks the
// server's price rules for a catalogue product's price whenever the product or its quantity
// changes. A quote touches no ledger; saving sends it whole and the quote's page takes the
// editor's place. The page's frame, its save and its question on the way out are TradeEditor's.
//
//   openNewQuote(this);
//   (void)pushAcPage(this, new QuoteEditorScreen(ref, quote.id));
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/project.h"
#include "accounting/src/intents/quote_intents.h"
#include "accounting/src/ui/screens/quotes/quote_line_row.h"
#include "accounting/src/ui/screens/trade/trade_editor.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>

#include <any>
#include <optional>
#include <vector>

namespace oz::accounting {

class AcDateField;
template<class T>
class AcPickerField;

class QuoteEditorScreen final : public TradeEditorOf<QuoteLineRow, QuoteInput>
{
    Q_OBJECT
public:
    // `quoteId`: the stored quote to edit; none for a new one.
    explicit QuoteEditorScreen(tk::Ref ref, std::optional<QString> quoteId = std::nullopt, QWidget *parent = nullptr);
    ~QuoteEditorScreen() override;

    [[nodiscard]] QDate quoteDate() const { return m_quoteDate; }
    [[nodiscard]] std::optional<QDate> expiryDate() const { return m_expiryDate; }
    // The quote as it would be sent now (no customer: an empty id).
    [[nodiscard]] QuoteInput input() const override;

    // The form's parts, none until the quote has loaded.
    [[nodiscard]] AcDateField *quoteDateField() const { return m_quoteDateField; }
    [[nodiscard]] AcDateField *validUntilField() const { return m_validUntilField; }

    // What the form's fields do, for the fields and for tests.
    void chooseContact(const std::optional<Contact> &contact);
    void chooseQuoteDate(std::optional<QDate> day);
    void chooseExpiryDate(std::optional<QDate> day);

private:
    QCoro::Task<> loadDraft() override;
    [[nodiscard]] std::vector<QWidget *> generalFields() override;
    void renderKind() override;

    void fillFrom(const QuoteBundle &bundle);

    std::optional<QString> m_quoteId;
    QDate m_quoteDate;
    std::optional<QDate> m_expiryDate;

    AcDateField *m_quoteDateField = nullptr;
    AcDateField *m_validUntilField = nullptr;
};

// Pushes the editor of a new quote over `context`; completes when it closes.
tk::Future<std::any> openNewQuote(const QWidget *context);

} // namespace oz::accounting
