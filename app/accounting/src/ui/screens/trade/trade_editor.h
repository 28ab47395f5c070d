#pragma once
// The frame of the page on which a trade document is written (a quote, a purchase order, an
// invoice or a bill): the header with Cancel and the kind's save buttons, the spinner while the
// draft loads and a banner with "Try again" when it fails, then the form: the kind's fields,
// the "Line items" grid and, under it, the notes beside the totals. The page scrolls as one
// under its header and the grid grows with its rows, so every line is on the page. A save is
// refused with a toast while the draft cannot go (TradeEditor::refusal), shows the primary
// button busy while it runs, and the saved document's page then takes the editor's place. A
// changed draft is asked about before any way out drops it.
//
// A kind's editor derives from TradeEditorOf<Row, Value>, which keeps its rows and its draft, and
// gives the frame its TradeKind and the hooks below; it calls start() at the end of its constructor and
// releaseLines() first in its destructor.
//
//   class QuoteEditorScreen final : public TradeEditorOf<QuoteLineRow, QuoteInput> { … };
#include "accounting/src/data/schema/project.h"
#include "accounting/src/domain/computed_document.h"
#include "accounting/src/domain/editor_draft.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/parse_number.h"
#include "accounting/src/intents/trade_editor_intents.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_grid_row.h"
#include "accounting/src/ui/kit/ac_line_choices.h"
#include "accounting/src/ui/kit/ac_line_items.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/screens/trade/trade_kind.h"
#include "accounting/src/ui/screens/trade/trade_line_row.h"
#include "components/role_button.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QApplication>
#include <QLineEdit>
#include <QCoro/QCoroTask>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>


namespace oz::accounting {

class AcPanel;
class AcTextField;
class AcWideGrid;
class OrderTotalsPanel;
struct BookSettings;
struct Contact;
template<class T>
class AcPickerField;

class TradeEditor : public QWidget
{
    Q_OBJECT
public:
    // Until the draft has loaded (and while its load failed).
    [[nodiscard]] bool loading() const { return !m_draft.hasValue(); }
    [[nodiscard]] bool saving() const { return m_saving; }
    // Whether the draft differs from what the editor opened on.
    [[nodiscard]] bool isDirty() const;

    // The form's parts, none until the draft has loaded.
    [[nodiscard]] AcPanel *linesPanel() const { return m_items.panel; }
    [[nodiscard]] AcWideGrid *lineGrid() const { return m_items.wide; }
    // The header's save button `index`, in the kind's order.
    [[nodiscard]] RoleButton *actionButton(std::size_t index) const;
    // The fields every kind's form has, none until the draft has loaded.
    [[nodiscard]] AcPickerField<Contact> *contactField() const { return m_contact; }
    [[nodiscard]] AcTextField *referenceField() const { return m_reference; }
    [[nodiscard]] AcTextField *notesField() const { return m_notes; }
    // The terms beside the notes and the project, where the kind has them.
    [[nodiscard]] AcTextField *termsField() const { return m_terms; }
    [[nodiscard]] AcPickerField<Project> *projectField() const { return m_project; }
    // The subtotal and tax under the lines, unless the kind shows totals of its own.
    [[nodiscard]] OrderTotalsPanel *totalsPanel() const { return m_totals; }
    [[nodiscard]] RoleButton *saveButton() const { return actionButton(0); }
    // The customer or supplier chosen, and the project.
    [[nodiscard]] const std::optional<QString> &contactId() const { return m_contactId; }
    [[nodiscard]] const std::optional<QString> &projectId() const { return m_projectId; }
    // What the project field does, for the field and for tests.
    void chooseProject(const std::optional<Project> &project);

    // A new row under the others, with the kind's defaults; nothing while the draft loads.
    void addLine();
    // Stores the draft with the kind's action `index` and shows the saved document.
    void saveWith(std::size_t index);
    void save() { saveWith(0); }
    // The page's figures as they stand after an edit: amounts, totals, labels.
    void render();

protected:
    TradeEditor(tk::Ref ref, TradeKind kind, QWidget *parent);

    // Shows the header and loads the draft: the last line of a kind's constructor.
    void start();

    [[nodiscard]] const tk::Ref &ref() const { return m_ref; }
    [[nodiscard]] const Money &money() const { return m_money; }
    // What the editor opened with: the books' currency, and the tax code a new line starts with.
    void takeDefaults(const TradeEditorDefaults &defaults)
    {
        m_money = defaults.settings.money();
        m_defaultTaxCodeId = defaults.defaultTaxCodeId;
    }
    [[nodiscard]] const Lookups &lookups() const { return m_lookups; }
    [[nodiscard]] TradeKind &kind() { return m_kind; }
    [[nodiscard]] const TradeKind &kind() const { return m_kind; }
    [[nodiscard]] const BookSettings *settings() const;
    // The books' tax name ("VAT"), "Tax" before the settings came.
    [[nodiscard]] QString taxName() const;
    // Where the rows go, before the "Add a line" row; none before the form shows.
    [[nodiscard]] QVBoxLayout *rowsColumn() const { return m_items.rows; }
    // Puts `row` last among the rows on the form, once it shows.
    void placeRow(QWidget *row);
    // The grid's least width, at which a narrow phone scrolls it sideways.
    void setGridMinWidth(int width);
    // The reference and notes fields with the kind's labels, named after the kind
    // ("quoteEditorReference"), keeping what is typed.
    [[nodiscard]] AcTextField *makeReferenceField(const QString &label);
    [[nodiscard]] AcTextField *makeNotesField(const QString &label);
    // The project the draft is for, offering the active ones (and the chosen one, even closed).
    [[nodiscard]] AcPickerField<Project> *makeProjectField();
    // Shows the subtotal and tax `computed` came to; none hides them (the books' settings are not there yet).
    void showTotals(const std::optional<ComputedDocument> &computed);
    // The contacts the picker offers: the active ones but those only of the other side (a
    // supplier on a sale, a customer on a purchase).
    [[nodiscard]] std::vector<Contact> offeredContacts() const;

    // Reads the draft (a stored one, or the kind's defaults) and makes its rows.
    [[nodiscard]] virtual QCoro::Task<> loadDraft() = 0;
    // The draft as the form first showed it is kept: a change is what differs from it.
    virtual void keepOpened() = 0;
    [[nodiscard]] virtual bool changed() const = 0;
    // The fields of the "General" panel, four a row; the books' currency, shown as it is, comes
    // after them.
    [[nodiscard]] virtual std::vector<QWidget *> generalFields() = 0;
    // The totals beside the notes: the subtotal and tax unless the kind shows its own.
    [[nodiscard]] virtual QWidget *makeTotals();
    // What the books' lists changed: the rows' choices, and the kind's own fields'.
    virtual void refreshLineChoices() = 0;
    virtual void refreshKind() {}
    // The contact the picker shows: the chosen one as the books list it.
    [[nodiscard]] virtual std::optional<Contact> shownContact() const;
    // Numbers the rows; then the kind shows its figures.
    virtual void numberLines() = 0;
    virtual void renderKind() = 0;
    // The line panel's subtitle after "3 lines": the kind's note unless the kind says more.
    [[nodiscard]] virtual QString linesNote(const QString &tax) const;
    // The sentence that stops a save; none when the draft may go.
    [[nodiscard]] virtual std::optional<QString> refusal() const = 0;
    // Sends the draft; the stored document's id.
    [[nodiscard]] virtual QCoro::Task<QString> storeDraft(bool post) = 0;
    virtual void appendLine() = 0;
    [[nodiscard]] virtual std::size_t lineCount() const = 0;
    virtual void placeLines() = 0;
    virtual void dropLines() = 0;
    // What a kind adds: buttons before Cancel, a part over the fields and one under them, and
    // what stands beside the scrolling form.
    [[nodiscard]] virtual std::vector<QWidget *> leadingActions() { return {}; }
    [[nodiscard]] virtual QWidget *aboveFields() { return nullptr; }
    [[nodiscard]] virtual QWidget *belowFields() { return nullptr; }
    [[nodiscard]] virtual QWidget *besideForm(QWidget *form) { return form; }
    // The line rows' own grid changed: the kind's columns with their headings.
    virtual void lineItemsMade(const AcLineItems &) {}

    void paintEvent(QPaintEvent *event) override;

    // What every kind's draft has, as the form holds it, and its fields once the form shows.
    std::optional<QString> m_contactId;
    std::optional<QString> m_projectId;
    QString m_referenceText;
    QString m_notesText;
    QString m_termsText;
    // The tax code a new line starts with.
    std::optional<QString> m_defaultTaxCodeId;
    AcPickerField<Contact> *m_contact = nullptr;
    AcTextField *m_reference = nullptr;
    AcTextField *m_notes = nullptr;
    AcTextField *m_currency = nullptr;

private:
    [[nodiscard]] QWidget *notesPanel();
    [[nodiscard]] QWidget *generalPanel();
    [[nodiscard]] AcTextField *makeCurrencyField();
    void startLoad();
    QCoro::Task<> load();
    void showHeader();
    // The spinner, the failure with "Try again", or the form, as the draft's load stands.
    void showDraftPhase();
    void showForm();
    void refreshChoices();
    [[nodiscard]] bool startSaving();
    [[nodiscard]] QCoro::Task<std::optional<QString>> store(std::size_t action);
    QCoro::Task<> send(std::size_t action);
    // "Save" on the way out: the draft is stored with the first action and the way out goes on.
    [[nodiscard]] QCoro::Task<bool> saveOnLeaving();
    void replaceState(QWidget *next);

    tk::Ref m_ref;
    TradeKind m_kind;
    Money m_money;
    Lookups m_lookups;
    // The draft's load: loading, loaded, or failed with the reason.
    tk::AsyncValue<bool> m_draft = tk::AsyncValue<bool>::loading();
    bool m_saving = false;

    QVBoxLayout *m_column;
    QWidget *m_header = nullptr;
    QWidget *m_state = nullptr;
    std::vector<RoleButton *> m_actions;
    AcTextField *m_terms = nullptr;
    AcPickerField<Project> *m_project = nullptr;
    OrderTotalsPanel *m_totals = nullptr;
    AcLineItems m_items;
};

// The intents that store a kind's draft: kept as it is, and posted (none where a kind does not post).
template<class Value>
struct TradeIntents {
    QCoro::Task<QString> (*save)(tk::Ref ref, Value value) = nullptr;
    QCoro::Task<QString> (*post)(tk::Ref ref, Value value) = nullptr;
};

// The frame with the kind's rows and its draft: the rows are made, numbered and let go here, and
// the draft (`Value`, as input() reads it off the form) is kept beside the value it opened with;
// a save is refused with the value's own refusal (EditorDraft::validate) and sent through the
// kind's intents.
template<class Row, class Value>
class TradeEditorOf : public TradeEditor
{
public:
    // The draft as it would be sent now.
    [[nodiscard]] virtual Value input() const = 0;
    // What is typed beside what the editor opened on.
    [[nodiscard]] EditorDraft<Value> draft() const { return {.draft = input(), .original = m_opened}; }

    [[nodiscard]] const std::vector<Row *> &lines() const { return m_lines; }
    // What each row holds, in order.
    [[nodiscard]] auto lineTexts() const
    {
        std::vector<decltype(std::declval<const Row &>().texts())> texts;
        texts.reserve(m_lines.size());
        for (const Row *row : m_lines)
            texts.push_back(row->texts());
        return texts;
    }

    // Picks `product` on `row` as its item field does: the kind fills the line from it. None
    // clears it, and the price no longer follows quotes.
    void pickProduct(Row *row, const std::optional<Product> &product)
    {
        if (!hasLine(row))
            return;
        row->setProductId(product ? std::optional(product->id) : std::nullopt);
        if (product) {
            fillFromProduct(row, *product);
            render();
            tk::launch(row, askPrice(row));
            return;
        }
        row->stopQuoting();
        render();
    }

    // Takes `row` out unless it is the only one. The focus it held goes to the row taking its
    // place (the one before when it was last): to its Remove button while it has one.
    void removeLine(Row *row)
    {
        const QWidget *focused = QApplication::focusWidget();
        const bool hadFocus = focused && row->isAncestorOf(focused);
        const auto place = std::size_t(std::find(m_lines.begin(), m_lines.end(), row) - m_lines.begin());
        if (!acRemoveGridRow(m_lines, row, rowsColumn()))
            return;
        render();
        if (hadFocus) {
            Row *next = m_lines[std::min(place, m_lines.size() - 1)];
            QWidget *remove = next->removeButton();
            (remove->isEnabled() ? remove : static_cast<QWidget *>(next->descriptionInput()))->setFocus(Qt::TabFocusReason);
        }
    }

protected:
    TradeEditorOf(tk::Ref ref, TradeKind kind, TradeIntents<Value> intents, QWidget *parent)
        : TradeEditor(std::move(ref), std::move(kind), parent), m_intents(intents)
    {
    }

    // Fills `row`, its product just set, from `product`: its line text, its unit and the tax code
    // of the kind's side; then its price is asked for.
    virtual void fillFromProduct(Row *row, const Product &product)
    {
        row->setText(TradeLineText::description, productLineDescription(product));
        row->setText(TradeLineText::unit, product.unit);
        if (const std::optional<QString> &code = kind().purchase ? product.purchaseTaxCodeId : product.salesTaxCodeId)
            row->setTaxCodeId(code);
    }

    // Asks the books' price of `row`'s product at its quantity for the chosen contact. No answer
    // keeps the price the line has; an answer is dropped once the line is gone, holds another
    // product or a newer question went out.
    QCoro::Task<> askPrice(Row *row)
    {
        const std::optional<QString> asked = row->productId();
        if (!asked)
            co_return;
        const int ticket = row->nextQuoteTicket();
        const double quantity = quotedQuantity(row->text(TradeLineText::quantity));
        QCoro::Task<PriceQuote> pricing = tradeLinePrice(ref(), *asked, m_contactId, quantity, kind().purchase);
        std::optional<PriceQuote> answer;
        try {
            // Guarded by the row: a line removed meanwhile takes no answer.
            answer = co_await tk::guarded(row, std::move(pricing));
        } catch (const std::exception &) {
            co_return;
        }
        if (!hasLine(row) || row->productId() != asked || !row->isLatestQuote(ticket))
            co_return;
        row->applyPrice(money().editable(answer->unitPriceMinor),
                        answer->source == PriceSource::standard ? std::nullopt : std::optional(answer->explanation));
        render();
    }

    // The books' lists a line picks from.
    [[nodiscard]] std::shared_ptr<const TradeLineChoices> lineChoices() const { return tradeLineChoices(lookups(), money(), kind().purchase); }
    // What a row reports to the frame: an edit redraws the figures, a pick fills the line, a
    // quantity the price follows asks for it again, Remove takes it out.
    [[nodiscard]] typename Row::Hooks rowHooks()
    {
        return {.changed = [this] { render(); },
                .productPicked = [this](Row *row, const std::optional<Product> &product) { pickProduct(row, product); },
                .quantityEdited = [this](Row *row) { tk::launch(row, askPrice(row)); },
                .remove = [this](Row *row) { removeLine(row); }};
    }

    void refreshLineChoices() override
    {
        const std::shared_ptr<const TradeLineChoices> choices = lineChoices();
        for (Row *row : m_lines)
            row->setChoices(choices);
    }

    void keepOpened() override { m_opened = input(); }
    [[nodiscard]] bool changed() const override { return draft().isDirty(); }
    [[nodiscard]] std::optional<QString> refusal() const override { return draft().validate(); }
    [[nodiscard]] QCoro::Task<QString> storeDraft(bool post) override { return (post ? m_intents.post : m_intents.save)(ref(), input()); }

    // The rows go while the page they report to still stands, and take no focus with them: the
    // first line of a kind's destructor.
    void releaseLines()
    {
        if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
            focused->clearFocus();
        dropLines();
    }

    using Texts = std::remove_cvref_t<decltype(std::declval<const Row &>().texts())>;

    // A blank line with the books' default tax code.
    [[nodiscard]] Texts blankLine() const
    {
        Texts texts{};
        texts.taxCodeId = m_defaultTaxCodeId;
        return texts;
    }

    // A blank line under the others; a kind whose new lines start otherwise makes its own.
    void appendLine() override
    {
        makeLine(blankLine());
        render();
    }

    // A new row holding `texts`, last among the rows, on the form once it shows.
    Row *makeLine(const Texts &texts)
    {
        auto *row = new Row(texts, lineChoices(), rowHooks());
        placeRow(row);
        m_lines.push_back(row);
        return row;
    }

    [[nodiscard]] bool hasLine(const Row *row) const { return std::find(m_lines.begin(), m_lines.end(), row) != m_lines.end(); }

    // Numbers the rows from 1; the only one cannot be removed.
    void numberLines() override
    {
        for (std::size_t index = 0; index < m_lines.size(); ++index) {
            m_lines[index]->setNumber(int(index) + 1);
            m_lines[index]->setRemovable(m_lines.size() > 1);
        }
    }

    [[nodiscard]] std::size_t lineCount() const override { return m_lines.size(); }

    void placeLines() override
    {
        for (Row *row : m_lines)
            placeRow(row);
    }

    void dropLines() override
    {
        for (Row *row : std::exchange(m_lines, {}))
            delete row;
    }

private:
    TradeIntents<Value> m_intents;
    Value m_opened{};
    std::vector<Row *> m_lines;
};

} // namespace oz::accounting
