/*
 * Builds the form for a new or an existing sale product and saves it together with its material
 * groups. The account, tax, active state and groups picked are kept in members, the texts stay in
 * their fields, and input() gathers both for the server. showAccounting() and showSaveState()
 * bring the widgets in line with the members, and setAutoCode() switches between the server's
 * numbering and a typed code. A save can fail after the product itself was stored; save() then
 * remembers what was stored, so that the next try continues with that product.
 */
#include "accounting/src/ui/kit/sale_product_dialog.h"

#include "accounting/src/domain/account_search.h"
#include "accounting/src/intents/catalog_intents.h"
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_form_section.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_text_link.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/material_group_picker.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kNextCodeBoxHeight = 34;
constexpr int kCodeLinkGap = 4;

// The read-only box of automatic numbering: the code the server will give, and "Automatic" at
// its right end.
class NextCodeBox final : public QWidget
{
public:
    NextCodeBox()
    {
        setObjectName(QStringLiteral("nextCodeBox"));
        setFixedHeight(kNextCodeBoxHeight);
        setToolTip(QStringLiteral("The next free number. If someone else saves a product first, this one gets the number after."));
    }

    void setCode(const QString &code)
    {
        m_code = code;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(AcColors::line());
        painter.setBrush(AcColors::surfaceAlt());
        // Half a pixel inside the widget, so the one-pixel outline falls on whole pixels and is
        // not cut off at the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kAcFieldRadius, kAcFieldRadius);
        const QRect room = rect().adjusted(12, 0, -12, 0);
        const QFont word = acFont(11.5);
        // The word is measured first because the code gets what is left beside it. In a box 200
        // wide the room is 176; if the word takes 60, the code has 176 - 60 - 8 = 108 and is
        // elided beyond that.
        const int wordWidth = acTextWidth(word, QStringLiteral("Automatic"));
        painter.setFont(word);
        painter.setPen(AcColors::slate500());
        painter.drawText(room, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Automatic"));
        const QFont codeFont = acFont(13, 600);
        painter.setFont(codeFont);
        painter.setPen(AcColors::ink());
        painter.drawText(room.adjusted(0, 0, -wordWidth - 8, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         acElided(codeFont, m_code, room.width() - wordWidth - 8));
    }

private:
    QString m_code;
};

} // namespace

// A new product starts with automatic numbering, active and with a known, empty choice of groups.
// For an existing one m_groups starts without a value, which means "not loaded yet" and is
// different from an empty list: Save stays disabled in that state, so groups that were never read
// cannot be saved as none.
SaleProductDialog::SaleProductDialog(tk::Ref ref, std::optional<SaleProduct> product, std::vector<SaleProductMaterial> materials)
    : m_ref(std::move(ref)), m_product(std::move(product)), m_materials(std::move(materials)),
      m_lookups(m_ref, this, [this] { showAccounting(); }), m_money(m_ref.read(moneyProvider)), m_autoCode(!m_product),
      m_salesAccount(m_product ? m_product->salesAccountId : std::nullopt),
      m_salesTax(m_product ? m_product->salesTaxCodeId : std::nullopt), m_active(m_product ? m_product->isActive : true),
      m_groups(m_product ? std::nullopt : std::optional(QStringList()))
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_name = new AcTextField({.label = QStringLiteral("Name"), .text = m_product ? m_product->name : QString()});
    m_name->setObjectName(QStringLiteral("productName"));
    m_unit = new AcTextField(
        {.label = QStringLiteral("Unit"), .text = m_product ? m_product->unit : QStringLiteral("pcs"), .hint = QStringLiteral("pcs, sqm, set")});
    m_unit->setObjectName(QStringLiteral("productUnit"));
    m_rate = new AcMoneyField({.label = QStringLiteral("General selling rate"),
                               .text = m_product ? m_money.editable(m_product->salePriceMinor) : QString(),
                               .allowNegative = true},
                              m_money);
    m_rate->setObjectName(QStringLiteral("productRate"));
    m_description = new AcTextField({.label = QStringLiteral("Description"),
                                     .text = m_product ? m_product->description.value_or(QString()) : QString(),
                                     .maxLines = 2});
    m_description->setObjectName(QStringLiteral("productDescription"));
    auto *general = new QWidget;
    auto *generalColumn = new QVBoxLayout(general);
    generalColumn->setContentsMargins(0, 0, 0, 0);
    generalColumn->setSpacing(14);
    generalColumn->addWidget(new AcFormGrid({makeCodeField(), m_name, m_unit, m_rate}, 4));
    generalColumn->addWidget(m_description);
    column->addWidget(new AcFormSection(QStringLiteral("General"), general));

    // The choice is kept in m_groups, which is what gets saved, and handed back to the picker so
    // that it shows the same ids.
    m_picker = new MaterialGroupPicker(groups(), [this](const QStringList &ids) {
        m_groups = ids;
        m_picker->setChosen(ids);
    });
    m_picker->setObjectName(QStringLiteral("productGroups"));
    column->addWidget(new AcFormSection(QStringLiteral("Material groups"), m_picker,
                                        QStringLiteral("The kinds of stock this product usually uses. Production picks the actual items "
                                                       "and quantities on each task.")));
    column->addWidget(new AcFormSection(QStringLiteral("Accounting"), accountingGrid()));
    // Only an existing product can be archived here; a new one is saved with m_active at its
    // starting value, true.
    if (m_product) {
        m_activeRow = new AcSwitchRow(QStringLiteral("Active"), QStringLiteral("Archived products are hidden from the main list"), m_active,
                                      [this](bool on) {
                                          m_active = on;
                                          m_activeRow->setValue(on);
                                      });
        m_activeRow->setObjectName(QStringLiteral("productActive"));
        column->addWidget(m_activeRow);
    }

    std::vector<QWidget *> actions;
    if (m_product) {
        m_delete = acButton(QStringLiteral("Delete"), ButtonRole::ghost, [this] { tk::launch(this, remove()); });
        m_delete->setObjectName(QStringLiteral("productDelete"));
        actions.push_back(m_delete);
    }
    actions.push_back(acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); }));
    // Made without a callback; showSaveState() gives it one once the groups are known.
    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary);
    m_save->setObjectName(QStringLiteral("productSave"));
    actions.push_back(m_save);
    m_dialog = acDialog({.title = m_product ? QStringLiteral("Edit ") + m_product->code : QStringLiteral("New product"),
                             .body = body,
                             .actions = std::move(actions),
                             .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("saleProductDialog"));
    // From here the dialog owns this object and deletes it along with itself, which is why
    // showSaleProductDialog() can drop its pointer.
    setParent(m_dialog);

    // The field and m_money have to change together, because input() parses the field's text with
    // m_money.
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        m_rate->setMoney(money);
    });
    m_ref.watch(materialGroupsProvider, this,
                [this](const tk::AsyncValue<std::vector<MaterialGroup>> &groups) { m_picker->setGroups(groups); });
    if (m_product) {
        m_ref.watch(productMaterialGroupsProvider, this, [this](const tk::AsyncValue<TextListMap> &links) {
            // The product's groups as they are when they first arrive; the user's choice after.
            if (m_groups || !links.value())
                return;
            // With m_groups set, showSaveState() can enable Save, and later reloads of the links
            // no longer touch the choice.
            m_groups = links.value()->value(m_product->id);
            m_picker->setChosen(*m_groups);
            showSaveState();
        });
    }
    // These three come last because they use the widgets made above. The first also decides
    // whether the code box or the text field is visible.
    setAutoCode(m_autoCode);
    showAccounting();
    showSaveState();
}

// Puts the automatic box and the text field into one column, of which setAutoCode() shows one at a
// time. Only a new product gets the links that switch between them; an existing one keeps its code
// in the text field, where it can be edited.
QWidget *SaleProductDialog::makeCodeField()
{
    auto *inside = new QWidget;
    auto *column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kCodeLinkGap);
    m_autoBox = new NextCodeBox;
    column->addWidget(m_autoBox);
    m_code = new AcTextField({.text = m_product ? m_product->code : QString(), .hint = QStringLiteral("e.g. RU-85200")});
    m_code->setObjectName(QStringLiteral("productCode"));
    column->addWidget(m_code);
    if (!m_product) {
        // The text is cleared, so a code typed earlier and then given up for automatic numbering
        // does not come back. The focus is set after setAutoCode(false), which makes the field
        // visible.
        m_typeLink = new AcTextLink(QStringLiteral("Type manually"), [this] {
            m_code->setText(QString());
            setAutoCode(false);
            m_code->editor()->setFocus();
        });
        m_autoLink = new AcTextLink(QStringLiteral("Number automatically"), [this] { setAutoCode(true); });
        column->addWidget(m_typeLink);
        column->addWidget(m_autoLink);
    }
    return new AcField(QStringLiteral("Code"), inside, m_product ? QStringLiteral("Must be unique") : QString());
}

// Safe to repeat: the old watch is closed before a new one starts, so there is at most one. The
// links are tested for null because an existing product has none.
void SaleProductDialog::setAutoCode(bool automatic)
{
    m_autoCode = automatic;
    m_autoBox->setVisible(automatic);
    m_code->setVisible(!automatic);
    if (m_typeLink) {
        m_typeLink->setVisible(automatic);
        m_autoLink->setVisible(!automatic);
    }
    // The next code is asked for only while it is shown.
    m_nextCodeWatch.close();
    if (!automatic)
        return;
    m_nextCodeWatch = m_ref.watch(nextSaleProductCodeProvider, this, [this](const tk::AsyncValue<QString> &next) {
        // An AsyncValue may still hold an earlier value while it reloads or after an error. Such a
        // number could be out of date, so the box shows "…" until a fresh one is there.
        m_nextCodeText = next.value() && !next.isLoading() && !next.hasError() ? *next.value() : QStringLiteral("…");
        static_cast<NextCodeBox *>(m_autoBox)->setCode(m_nextCodeText);
    });
}

// Makes both pickers without items. showAccounting() fills them, so it must not run before this.
QWidget *SaleProductDialog::accountingGrid()
{
    m_accountPicker = new AcPickerField<Account>({.label = QStringLiteral("Sales account"),
                                                  .labelOf = &accountLabel,
                                                  .onChanged =
                                                      [this](const std::optional<Account> &account) {
                                                          // Clearing the picker gives no account, which is
                                                          // saved as no account id and leaves the product on
                                                          // the default sales account.
                                                          m_salesAccount = account ? std::optional(account->id) : std::nullopt;
                                                          showAccounting();
                                                      },
                                                  .hint = QStringLiteral("Default sales account"),
                                                  .clearable = true});
    m_accountPicker->setObjectName(QStringLiteral("productSalesAccount"));
    m_taxDropdown = new AcDropdown<QString>({.label = QStringLiteral("Sales tax"), .onChanged = [this](const QString &id) {
                                                 m_salesTax = id.isEmpty() ? std::nullopt : std::optional(id);
                                             }});
    m_taxDropdown->setObjectName(QStringLiteral("productSalesTax"));
    return new AcFormGrid({m_accountPicker, m_taxDropdown}, 2);
}

// Runs at the start, when the lookups change and after an account is picked, and sets items and
// selection anew from m_salesAccount and m_salesTax.
void SaleProductDialog::showAccounting()
{
    std::vector<Account> income;
    std::optional<Account> chosen;
    // Only active income accounts are offered, but the chosen one is sought among all accounts. A
    // product whose account was archived since therefore still shows it, though it cannot be
    // picked again.
    for (const Account &account : m_lookups.accounts()) {
        if (account.isActive && account.type == AccountType::income)
            income.push_back(account);
        if (m_salesAccount && account.id == *m_salesAccount)
            chosen = account;
    }
    m_accountPicker->setItems(std::move(income));
    m_accountPicker->setValue(chosen);
    // The empty id stands for none: the account's own tax.
    std::vector<std::pair<QString, QString>> taxes{{QString(), QStringLiteral("Account default")}};
    // Inactive taxes are not offered. m_salesTax itself is not changed here, so a product keeps a
    // retired tax code until the user picks something else.
    for (const TaxCode &tax : m_lookups.taxCodes())
        if (tax.isActive)
            taxes.emplace_back(tax.id, tax.code + QStringLiteral(" · ") + tax.name);
    m_taxDropdown->setItems(std::move(taxes), m_salesTax.value_or(QString()));
}

void SaleProductDialog::showSaveState()
{
    // A button without a callback is disabled.
    m_save->setOnPressed(m_groups ? std::function<void()>([this] {
        // Tested at the press as well, so a second press during a save does not start another one.
        if (!m_saving)
            tk::launch(this, save());
    })
                                  : std::function<void()>());
    m_save->setBusy(m_saving);
}

// Reads the form as it is now, without checking it; save() does that with saleProductRefusal.
SaleProductInput SaleProductDialog::input() const
{
    // No id means a new product, and no code means that the server numbers it. A rate that cannot
    // be parsed is sent as 0, which the product's page shows as having no general rate.
    SaleProductInput made{.id = m_product ? std::optional(m_product->id) : std::nullopt,
                          .code = m_autoCode ? std::nullopt : std::optional(m_code->text().trimmed()),
                          .name = m_name->text(),
                          .description = m_description->text(),
                          .unit = m_unit->text(),
                          .salePriceMinor = m_money.parse(m_rate->text()).value_or(0),
                          .salesAccountId = m_salesAccount,
                          .salesTaxCodeId = m_salesTax,
                          .isActive = m_active};
    // The form does not show the materials; it sends back those it was given, so they are part of
    // each save.
    for (const SaleProductMaterial &material : m_materials)
        made.materials.push_back({.productId = material.productId, .quantity = material.quantity});
    // Stored already, its groups not: the same product again, under the code it got.
    if (m_stored) {
        made.id = m_stored->id;
        // Only an automatic code is filled in. A typed one is taken from the field again, so the
        // user may still change it before the next try.
        if (m_autoCode)
            made.code = m_stored->code;
    }
    return made;
}

// Checks the input, stores it and closes the dialog with the product's id. After a refusal or a
// failure the dialog stays open with what the user entered.
QCoro::Task<> SaleProductDialog::save()
{
    SaleProductDraft draft{.product = input(), .groupIds = groups()};
    if (const std::optional<QString> refusal = saleProductRefusal(draft.product)) {
        showAcToast(m_dialog, *refusal, true);
        co_return;
    }
    // The number on screen is noted before the call, because the provider may offer another once
    // the product is stored. After a partly failed save the number noted at that time counts, not
    // the one the box shows by now.
    std::optional<QString> shown = m_shownAtStore;
    if (!m_stored && m_autoCode) {
        const tk::AsyncValue<QString> &next = m_ref.read(nextSaleProductCodeProvider);
        if (next.value() && !next.isLoading() && !next.hasError())
            shown = *next.value();
    }
    m_saving = true;
    showSaveState();
    // Shared with the task, which puts the stored product here. It can be filled even though the
    // task as a whole fails, and that is how a partial save is recognised below.
    auto stored = std::make_shared<std::optional<SavedSaleProduct>>();
    QCoro::Task<> calls = saveSaleProduct(m_ref, std::move(draft), stored);
    // No success text is given, since the toast below needs the code that the server assigned.
    const bool saved = co_await tk::guarded(this, runGuarded(m_dialog, std::move(calls)));
    // Reached after success and failure alike, as runGuarded does not throw a failure on. If this
    // object is gone, tk::guarded ends the task first and no member is touched.
    m_saving = false;
    showSaveState();
    if (!saved) {
        // The product was stored but a later step failed. Only the first such failure is recorded;
        // from then on input() sends the stored id, so another try does not create a second
        // product.
        if (*stored && !m_stored) {
            m_stored = *stored;
            m_shownAtStore = shown;
        }
        co_return;
    }
    // Relies on saveSaleProduct having filled the slot whenever it completes without a failure.
    const SavedSaleProduct &product = **stored;
    // If the box showed 1007 but another user took it and the server gave 1008, the toast says
    // "Saved as 1008 (1007 was taken in the meantime)". With a typed code, or when no number was
    // showing, the plain text is used.
    const bool renumbered = m_autoCode && shown && *shown != product.code;
    showAcToast(m_dialog, renumbered ? QStringLiteral("Saved as ") + product.code + QStringLiteral(" (") + *shown +
                                           QStringLiteral(" was taken in the meantime)")
                                     : QStringLiteral("Product ") + product.code + QStringLiteral(" saved"));
    // Closing comes after the toast, which takes the dialog as its context.
    closeAcDialog(m_dialog, product.id);
}

// Needs m_product, which holds because the Delete button is made only for an existing product.
QCoro::Task<> SaleProductDialog::remove()
{
    const SaleProduct product = *m_product;
    // Made before the await: a temporary in a co_await expression is destroyed twice by GCC 12.
    ConfirmRequest question{.title = QStringLiteral("Delete ") + product.code + QLatin1Char('?'),
                          .message = QStringLiteral("The product is removed. Stock items, and materials already recorded on "
                                                    "tasks, are not affected."),
                          .confirmLabel = QStringLiteral("Delete"),
                          .destructive = true};
    const bool sure = co_await tk::guarded(this, confirmAc(m_dialog, std::move(question)));
    if (!sure)
        co_return;
    const bool deleted = co_await tk::guarded(
        this, runGuarded(m_dialog, deleteSaleProduct(m_ref, product.id), QStringLiteral("Product deleted")));
    // After a failed delete the dialog stays open, and runGuarded has already told the reason.
    if (deleted)
        closeAcDialog(m_dialog);
}

// The builder holds its own copies of product and materials, so it does not depend on the caller's
// references. The dialog's result is dropped; the product's page learns of a change through its
// providers.
void showSaleProductDialog(const QWidget *context, const std::optional<SaleProduct> &product,
                           const std::vector<SaleProductMaterial> &materials)
{
    (void)showAcDialog(context, [product, materials](tk::Ref ref) -> QWidget * {
        return (new SaleProductDialog(std::move(ref), product, materials))->dialog();
    });
}

} // namespace oz::accounting
