/*
 * Builds the form that creates or edits an item and carries out its save and delete. An empty
 * m_product means a new item, and that one test decides the title, the opening stock fields, the
 * Active switch and the Delete button. Text stays in the fields until input() gathers it, while
 * the kind, the accounts, the taxes and the active flag live in members that the callbacks update.
 * setKind() and showAccounting() bring the widgets in line with those members. save() and remove()
 * run as coroutines and close the dialog only on success.
 */
#include "accounting/src/ui/screens/inventory/product_dialog.h"

#include "accounting/src/domain/account_search.h"
#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/parse_number.h"
#include "accounting/src/intents/inventory_intents.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_form_section.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// The switch has no default case, so a compiler can point out a kind added later without a note.
// The empty string after it covers a value outside the enum.
QString productKindNote(ProductKind kind)
{
    switch (kind) {
    case ProductKind::stock:
        return QStringLiteral("Quantities are tracked per warehouse and valued at weighted average cost.");
    case ProductKind::service:
        return QStringLiteral("Labour, design time, installation – no stock.");
    case ProductKind::nonStock:
        return QStringLiteral("Bought or sold, but not tracked in stock (e.g. consumables).");
    }
    return {};
}

// Text of nothing but spaces becomes none, so an optional field is never stored as an empty
// string; otherwise the trimmed text is kept, "  A1 " becoming "A1".
std::optional<QString> productBlankAsNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// The pointer to member lets the reorder level and the reorder quantity share one helper. A new
// item gives empty text, which leaves the field to its hint.
QString productQuantityText(const std::optional<Product> &product, double Product::*field)
{
    return product ? formatQuantity((*product).*field) : QString();
}

// The active accounts of `type` to choose from, and the chosen one looked up among all, so an
// account archived since still shows.
void showProductAccounts(AcPickerField<Account> *picker, const Lookups &lookups, AccountType type, const std::optional<QString> &chosen)
{
    std::vector<Account> offered;
    for (const Account &account : lookups.accounts())
        if (account.isActive && account.type == type)
            offered.push_back(account);
    picker->setItems(std::move(offered));
    const QHash<QString, Account> accounts = lookups.accountMap();
    picker->setValue(chosen && accounts.contains(*chosen) ? std::optional(accounts.value(*chosen)) : std::nullopt);
}

// The picker deals in whole accounts, but the callback passes on just the id, or none when the
// choice is cleared. The caller keeps that id and showAccounting() turns it back into an account.
AcPickerField<Account> *productAccountPicker(const QString &label, const QString &hint, std::function<void(std::optional<QString>)> chosen)
{
    return new AcPickerField<Account>({.label = label,
                                       .labelOf = &accountLabel,
                                       .onChanged =
                                           [chosen = std::move(chosen)](const std::optional<Account> &account) {
                                               chosen(account ? std::optional(account->id) : std::nullopt);
                                           },
                                       .hint = hint,
                                       .clearable = true});
}

// The dropdown's values are plain strings, so "no tax chosen" travels as an empty id. It is turned
// into none here, and showAccounting() does the reverse when it selects the current value.
AcDropdown<QString> *productTaxDropdown(const QString &label, std::function<void(std::optional<QString>)> chosen)
{
    return new AcDropdown<QString>({.label = label, .onChanged = [chosen = std::move(chosen)](const QString &id) {
                                        chosen(id.isEmpty() ? std::nullopt : std::optional(id));
                                    }});
}

} // namespace

// The choices start from the item being edited; a new item starts as active stock with no accounts
// or taxes chosen. The lookups call showAccounting(), which reads these members and not the
// pickers.
ProductDialog::ProductDialog(tk::Ref ref, std::optional<Product> product)
    : m_ref(std::move(ref)), m_product(std::move(product)), m_lookups(m_ref, this, [this] { showAccounting(); }),
      m_money(m_ref.read(moneyProvider)), m_kind(m_product ? m_product->kind : ProductKind::stock),
      m_salesAccount(m_product ? m_product->salesAccountId : std::nullopt),
      m_purchaseAccount(m_product ? m_product->purchaseAccountId : std::nullopt),
      m_salesTax(m_product ? m_product->salesTaxCodeId : std::nullopt),
      m_purchaseTax(m_product ? m_product->purchaseTaxCodeId : std::nullopt), m_active(!m_product || m_product->isActive)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k8);

    std::vector<AcTabItem<ProductKind>> kinds;
    for (ProductKind kind : {ProductKind::stock, ProductKind::service, ProductKind::nonStock})
        kinds.push_back({kind, QString(label(kind))});
    // A tab press goes through setKind(), which also marks the tab as selected, so the tabs, the
    // note and the visible fields follow from the one call.
    m_kindTabs = new AcTabs<ProductKind>(kinds, [this](const ProductKind &kind) { setKind(kind); });
    column->addWidget(m_kindTabs, 0, Qt::AlignLeft);
    m_kindNote = acParagraph(QStringLiteral("productKindNote"), QString(), &AcText::muted);
    column->addWidget(m_kindNote);

    const std::optional<Product> &p = m_product;
    m_sku = new AcTextField({.label = QStringLiteral("SKU / code"), .text = p ? p->sku : QString()});
    m_name = new AcTextField({.label = QStringLiteral("Name"), .text = p ? p->name : QString()});
    m_unit = new AcTextField({.label = QStringLiteral("Unit"), .text = p ? p->unit : QStringLiteral("pcs"), .hint = QStringLiteral("pcs, sqm, roll, hr")});
    // Prices are held in minor units and shown as text that m_money makes editable; input() parses
    // that text back. A new item leaves both prices blank.
    m_salePrice = new AcMoneyField({.label = QStringLiteral("Selling price"), .text = p ? m_money.editable(p->salePriceMinor) : QString()}, m_money);
    m_purchasePrice =
        new AcMoneyField({.label = QStringLiteral("Purchase cost"), .text = p ? m_money.editable(p->purchasePriceMinor) : QString()}, m_money);
    m_barcode = new AcTextField({.label = QStringLiteral("Barcode"), .text = p ? p->barcode.value_or(QString()) : QString()});
    m_description =
        new AcTextField({.label = QStringLiteral("Description"), .text = p ? p->description.value_or(QString()) : QString(), .maxLines = 2});
    auto *general = new QWidget;
    auto *generalColumn = new QVBoxLayout(general);
    generalColumn->setContentsMargins(0, 0, 0, 0);
    generalColumn->setSpacing(space::k14);
    generalColumn->addWidget(new AcFormGrid({m_sku, m_name, m_unit, m_salePrice, m_purchasePrice, m_barcode}, 3));
    generalColumn->addWidget(m_description);
    column->addWidget(new AcFormSection(QStringLiteral("General"), general));
    column->addWidget(new AcFormSection(QStringLiteral("Accounting"), accountingGrid()));
    m_stockSection = new AcFormSection(QStringLiteral("Stock control"), stockControl());
    column->addWidget(m_stockSection);
    // Only an existing item can be archived; a new one is saved with m_active at its initial true.
    if (m_product) {
        // The switch does not change its own look here: the callback stores the flag and then sets
        // the row to match. The item itself is untouched until Save reads m_active.
        m_activeRow = new AcSwitchRow(QStringLiteral("Active"), QStringLiteral("Archived items are hidden from pickers"), m_active, [this](bool on) {
            m_active = on;
            m_activeRow->setValue(on);
        });
        column->addWidget(m_activeRow);
    }

    std::vector<QWidget *> actions;
    // remove() dereferences m_product, so the button must not exist for a new item.
    if (m_product) {
        m_delete = acButton(QStringLiteral("Delete"), ButtonRole::ghost, [this] { tk::launch(this, remove()); });
        actions.push_back(m_delete);
    }
    actions.push_back(acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); }));
    // A press while a save is still running is ignored; without the check a second press could
    // start a second save of the same form.
    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary, [this] {
        if (!m_saving)
            tk::launch(this, save());
    });
    actions.push_back(m_save);
    m_dialog = acDialog({.title = m_product ? QStringLiteral("Edit ") + m_product->sku : QStringLiteral("New item"),
                             .body = body,
                             .actions = std::move(actions),
                             .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("productDialog"));
    // Ties this object to the dialog, which deletes it along with the fields. The callbacks above
    // capture this and need it to live as long as the buttons that call them.
    setParent(m_dialog);

    // Keeps the three money fields in the current money settings while the form is open. The
    // opening cost field exists only for a new item, hence the null check.
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        for (AcMoneyField *field : {m_salePrice, m_purchasePrice, m_openingCost})
            if (field)
                field->setMoney(money);
    });
    // Comes last because it touches the tabs, the note, the stock section and both purchase
    // account widgets. It also fills the pickers and dropdowns for the first time, through
    // showAccounting().
    setKind(m_kind);
}

// Creates the account and tax widgets and stacks two of them in the purchase account cell, of
// which setKind() shows one: the fixed Inventory text for stock, the picker for other kinds.
QWidget *ProductDialog::accountingGrid()
{
    m_salesAccountPicker = productAccountPicker(QStringLiteral("Sales account"), QStringLiteral("Default sales account"),
                                                [this](std::optional<QString> id) {
                                                    // The id is stored first, as showAccounting() sets
                                                    // the picker from m_salesAccount and would otherwise
                                                    // put the former choice back.
                                                    m_salesAccount = std::move(id);
                                                    showAccounting();
                                                });
    m_salesTaxDropdown = productTaxDropdown(QStringLiteral("Sales tax"), [this](std::optional<QString> id) { m_salesTax = std::move(id); });
    m_purchaseAccountPicker = productAccountPicker(QStringLiteral("Purchase account"), QStringLiteral("Default purchases account"),
                                                   [this](std::optional<QString> id) { choosePurchaseAccount(id); });
    // A disabled field and not a picker: stock items have no purchase account to choose, and
    // input() sends none for them.
    m_inventoryAccount = new AcTextField(
        {.label = QStringLiteral("Purchase account"), .text = QStringLiteral("Inventory (cost moves to cost of sales when sold)"), .enabled = false});
    // The start of the text, not its end, where a long line would leave its cursor.
    static_cast<QLineEdit *>(m_inventoryAccount->editor())->setCursorPosition(0);
    m_purchaseTaxDropdown =
        productTaxDropdown(QStringLiteral("Purchase tax"), [this](std::optional<QString> id) { m_purchaseTax = std::move(id); });
    auto *purchaseAccount = new QWidget;
    auto *stack = new QVBoxLayout(purchaseAccount);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_inventoryAccount);
    stack->addWidget(m_purchaseAccountPicker);
    return new AcFormGrid({m_salesAccountPicker, m_salesTaxDropdown, purchaseAccount, m_purchaseTaxDropdown}, 2);
}

// An existing item gets the two reorder fields; a new one also gets opening quantity and cost. The
// opening pointers stay null when editing, which save() and the money watch rely on.
QWidget *ProductDialog::stockControl()
{
    m_reorderLevel = new AcNumberField(
        {.label = QStringLiteral("Reorder level"), .text = productQuantityText(m_product, &Product::reorderLevel), .hint = QStringLiteral("0")});
    m_reorderQuantity = new AcNumberField({.label = QStringLiteral("Reorder quantity"),
                                           .text = productQuantityText(m_product, &Product::reorderQuantity),
                                           .hint = QStringLiteral("0")});
    std::vector<QWidget *> cells{m_reorderLevel, m_reorderQuantity};
    if (!m_product) {
        m_openingQuantity = new AcNumberField({.label = QStringLiteral("Opening quantity"), .hint = QStringLiteral("0")});
        m_openingCost = new AcMoneyField(
            {.label = QStringLiteral("Opening unit cost"), .help = QStringLiteral("Posted to opening balance equity")}, m_money);
        cells.push_back(m_openingQuantity);
        cells.push_back(m_openingCost);
    }
    // The count is taken before the vector is moved. Read inside the call it could come after the
    // move and be 0. All cells share one row, two columns when editing and four for a new item.
    const int columns = int(cells.size());
    return new AcFormGrid(std::move(cells), columns);
}

// The one place where the kind changes. Fields are hidden and not cleared, so switching to another
// kind and back keeps what was typed, and m_purchaseAccount survives a turn through stock.
void ProductDialog::setKind(ProductKind kind)
{
    m_kind = kind;
    m_kindTabs->setSelected(kind);
    m_kindNote->setText(productKindNote(kind));
    const bool stock = kind == ProductKind::stock;
    m_stockSection->setVisible(stock);
    m_inventoryAccount->setVisible(stock);
    m_purchaseAccountPicker->setVisible(!stock);
    showAccounting();
}

void ProductDialog::choosePurchaseAccount(const std::optional<QString> &id)
{
    m_purchaseAccount = id;
    showAccounting();
}

// Redraws the choices from the members after a change in the lookups, the kind or an account.
// Sales offers income accounts and purchases offers expense accounts.
void ProductDialog::showAccounting()
{
    showProductAccounts(m_salesAccountPicker, m_lookups, AccountType::income, m_salesAccount);
    showProductAccounts(m_purchaseAccountPicker, m_lookups, AccountType::expense, m_purchaseAccount);
    // The empty id stands for none: the account's own tax.
    std::vector<std::pair<QString, QString>> taxes{{QString(), QStringLiteral("Account default")}};
    for (const TaxCode &tax : m_lookups.taxCodes())
        if (tax.isActive)
            taxes.emplace_back(tax.id, tax.code + QStringLiteral(" · ") + tax.name);
    // The first dropdown gets a copy and the second takes the list over, so these two lines cannot
    // swap their arguments: after the move the list is no longer usable.
    m_salesTaxDropdown->setItems(taxes, m_salesTax.value_or(QString()));
    m_purchaseTaxDropdown->setItems(std::move(taxes), m_purchaseTax.value_or(QString()));
}

// Takes a snapshot of the form. No id marks a new item, and prices or quantities that do not parse
// become 0. The purchase account is dropped for stock here, not when the kind is switched, so the
// choice can still return.
ProductInput ProductDialog::input() const
{
    return {.id = m_product ? std::optional(m_product->id) : std::nullopt,
            .sku = m_sku->text(),
            .name = m_name->text(),
            .description = productBlankAsNone(m_description->text()),
            .kind = m_kind,
            .unit = m_unit->text(),
            .salePriceMinor = m_money.parse(m_salePrice->text()).value_or(0),
            .purchasePriceMinor = m_money.parse(m_purchasePrice->text()).value_or(0),
            .salesAccountId = m_salesAccount,
            .purchaseAccountId = m_kind == ProductKind::stock ? std::nullopt : m_purchaseAccount,
            .salesTaxCodeId = m_salesTax,
            .purchaseTaxCodeId = m_purchaseTax,
            .reorderLevel = parseNumber(m_reorderLevel->text()).value_or(0),
            .reorderQuantity = parseNumber(m_reorderQuantity->text()).value_or(0),
            .barcode = productBlankAsNone(m_barcode->text()),
            .isActive = m_active};
}

// Marks the save as running before the first wait, so that the button's check sees it. The flag
// and the busy look are both undone whether or not the save succeeded, and the form stays open
// after a failure with its text intact.
QCoro::Task<> ProductDialog::save()
{
    const Money money = m_ref.read(moneyProvider);
    m_saving = true;
    m_save->setBusy(true);
    OpeningStock opening;
    // Null when editing, so an existing item is sent with a default OpeningStock.
    if (m_openingQuantity) {
        opening.quantity = parseNumber(m_openingQuantity->text()).value_or(0);
        // Unlike the quantity, a cost that does not parse is passed on as missing and not as 0.
        opening.unitCostMinor = money.parse(m_openingCost->text());
    }
    // input() is evaluated before the coroutine waits, so what is saved is the form as it stood
    // when Save was pressed, even if a field changes meanwhile.
    const std::optional<QString> saved =
        co_await tk::guarded(this, runGuarded(m_dialog, saveItem(m_ref, input(), opening), QStringLiteral("Item saved")));
    m_saving = false;
    m_save->setBusy(false);
    if (saved)
        closeAcDialog(m_dialog);
}

// Needs an m_product, which holds because the Delete button is created for existing items alone.
// As with save(), a failure leaves the dialog open.
QCoro::Task<> ProductDialog::remove()
{
    const bool deleted =
        co_await tk::guarded(this, runGuarded(m_dialog, deleteItem(m_ref, m_product->id), QStringLiteral("Item deleted")));
    if (deleted)
        closeAcDialog(m_dialog);
}

// Opens the form for the given item, or for a new one when product is empty. The item is copied
// into the factory lambda, so the caller's reference need not last, and the new ProductDialog is
// owned by the dialog it creates.
void showProductDialog(const QWidget *context, const std::optional<Product> &product)
{
    (void)showAcDialog(context, [product](tk::Ref ref) -> QWidget * { return (new ProductDialog(std::move(ref), product))->dialog(); });
}

} // namespace oz::accounting
