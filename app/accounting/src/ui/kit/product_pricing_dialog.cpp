/*
 * Lets the user edit how one product is priced and gathers the inputs into a single ProductPricing
 * for the save. The constructor fills the inputs from the product and its groups. After that,
 * callbacks write flags, method and default marks straight into members and drafts, while texts
 * stay in their fields until pricing() reads them. Those callbacks hold references to drafts, so
 * each draft lives on the heap and keeps its address while the vectors around it grow or shrink.
 * The object is a child of its own dialog and goes with it.
 */
#include "accounting/src/ui/kit/product_pricing_dialog.h"

#include "accounting/src/domain/option_codes.h"
#include "accounting/src/intents/catalog_intents.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace oz::accounting {
namespace {

constexpr int kPricingDialogWidth = 720;

// A rate input: digits, points and commas only, right-aligned.
AcTextField *pricingRateField(const QString &label, const QString &text, const QString &hint = {}, const QString &help = {})
{
    return new AcTextField({.label = label,
                            .text = text,
                            .hint = hint,
                            .help = help,
                            .inputFilter = [](QObject *owner) { return new AcNumberFilter(owner); },
                            .textAlign = Qt::AlignRight});
}

// An amount that is not set gives an empty field, which keeps it apart from a stored zero.
QString pricingEditable(const Money &money, std::optional<qint64> minor)
{
    return minor ? money.editable(*minor) : QString();
}

// A switch row that keeps `flag`, which outlives it.
AcSwitchRow *pricingFlagRow(const QString &title, const QString &description, bool &flag)
{
    // The callback needs the row it belongs to, which does not exist yet when the callback is
    // made. Both share this slot: it is captured while null and filled as soon as the row is
    // constructed.
    auto shown = std::make_shared<AcSwitchRow *>(nullptr);
    *shown = new AcSwitchRow(title, description, flag, [&flag, shown](bool on) {
        flag = on;
        (*shown)->setValue(on);
    });
    return *shown;
}

std::vector<std::pair<PricingMethod, QString>> pricingMethodItems()
{
    std::vector<std::pair<PricingMethod, QString>> items;
    for (const PricingMethod method :
         {PricingMethod::perSqm, PricingMethod::perPiece, PricingMethod::perLinearM, PricingMethod::fixed, PricingMethod::manual})
        items.emplace_back(method, PricingMethodX::label(method));
    return items;
}

} // namespace

// The initialisers read m_ref and m_product, so those two must stay declared ahead of the members
// made from them. m_money has to be ready before the body runs, since the fields are filled
// through it.
ProductPricingDialog::ProductPricingDialog(tk::Ref ref, CatalogProduct product, std::vector<OptionGroup> groups)
    : m_ref(std::move(ref)), m_product(std::move(product)), m_money(m_ref.read(moneyProvider)),
      m_method(m_product.pricingMethod), m_smallArea(m_product.applySmallAreaMultiplier),
      m_sizeRequired(m_product.sizeRequired), m_needsReview(m_product.needsReview)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(methodGrid());

    m_quoteText = new AcTextField(
        {.label = QStringLiteral("Quote text"),
         .text = m_product.quoteText.value_or(QString()),
         .help = QStringLiteral("Printed on the quote after the size, e.g. \"Hires vinyl graphics & installation at site\". "
                                "{group} is replaced by the chosen option.")});
    m_quoteText->setObjectName(QStringLiteral("pricingQuoteText"));
    column->addWidget(m_quoteText);
    m_category = new AcTextField({.label = QStringLiteral("Category"), .text = m_product.category.value_or(QString())});
    m_category->setObjectName(QStringLiteral("pricingCategory"));
    // The empty widget takes the second of the two columns, so the category does not stretch over
    // the full width.
    column->addWidget(new AcFormGrid({m_category, new QWidget}, 2));

    column->addWidget(pricingFlagRow(QStringLiteral("Needs width and height"),
                                     QStringLiteral("Tasks need a size (or an area) to be priced"), m_sizeRequired));
    m_smallAreaRow = pricingFlagRow(QStringLiteral("Small-area multiplier"), QStringLiteral("Pieces under 1 m² cost more per m²"), m_smallArea);
    m_smallAreaRow->setObjectName(QStringLiteral("pricingSmallArea"));
    m_smallAreaRow->setVisible(m_method == PricingMethod::perSqm);
    column->addWidget(m_smallAreaRow);
    column->addWidget(pricingFlagRow(QStringLiteral("Estimated rates"), QStringLiteral("Flag this product's quote lines for review"),
                                     m_needsReview));

    for (OptionGroup &group : groups) {
        // The section's callbacks keep a reference to this draft. Moving the pointer into m_groups
        // at the end of the loop does not move the draft itself, so the reference stays good.
        auto draft = std::make_unique<GroupDraft>();
        draft->code = group.code;
        // Must be set before groupSection(), which builds the switch from the flag's current
        // value.
        draft->required = group.required;
        column->addWidget(new AcRule);
        column->addWidget(groupSection(*draft));
        for (ProductOption &option : group.options) {
            auto optionDraft = std::make_unique<OptionDraft>();
            optionDraft->code = option.code;
            optionDraft->quoteTextValue = option.quoteTextValue.value_or(QString());
            optionDraft->note = option.note;
            optionDraft->isDefault = option.isDefault;
            // The inputs exist only once the line is appended, so their texts are set afterwards,
            // through the draft's new place at the end of the group.
            appendOptionLine(*draft, std::move(optionDraft));
            OptionDraft &shown = *draft->options.back();
            shown.label->setText(option.label);
            shown.rate->setText(pricingEditable(m_money, option.rateMinor));
            shown.quoteText->setText(option.quoteText.value_or(QString()));
        }
        draft->label->setText(group.label);
        m_groups.push_back(std::move(draft));
    }
    column->addWidget(acParagraph(QStringLiteral("pricingOptionsNote"),
                                  QStringLiteral("The filled circle marks the default option. Only one group may carry rates; a selected "
                                                 "option's rate replaces the general rate."),
                                  &AcText::muted));

    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary, [this] {
        // A second press while a save is under way is dropped, so the same pricing is not sent
        // twice.
        if (!m_saving)
            tk::launch(this, save());
    });
    m_save->setObjectName(QStringLiteral("pricingSave"));
    m_dialog = acDialog({.title = QStringLiteral("Pricing · ") + m_product.name,
                             .subtitle = QStringLiteral("Used to price tasks quoted as this product"),
                             .body = body,
                             .actions = {cancel, m_save},
                             .width = kPricingDialogWidth});
    m_dialog->setObjectName(QStringLiteral("productPricingDialog"));
    // Ties the lifetime of this object to the dialog, whose buttons and fields call back into it.
    // It can only happen here, once the dialog has been made.
    setParent(m_dialog);
    // Later parsing uses the newest Money; texts already in the fields stay as they are.
    m_ref.watch(moneyProvider, this, [this](const Money &money) { m_money = money; });
}

QWidget *ProductPricingDialog::methodGrid()
{
    auto *method = new AcDropdown<PricingMethod>({.label = QStringLiteral("Priced"),
                                                  .value = m_method,
                                                  .items = pricingMethodItems(),
                                                  .onChanged = [this](const PricingMethod &chosen) { chooseMethod(chosen); }});
    method->setObjectName(QStringLiteral("pricingMethod"));
    // The sale price is not optional, so zero or less stands for no general rate: 0 leaves the
    // field empty, 1250 shows its editable form.
    m_baseRate = pricingRateField(QStringLiteral("General rate (") + m_money.code() + QLatin1Char(')'),
                                  m_product.salePriceMinor > 0 ? m_money.editable(m_product.salePriceMinor) : QString(), {},
                                  QStringLiteral("Leave empty when the options carry the rate"));
    m_baseRate->setObjectName(QStringLiteral("pricingGeneralRate"));
    m_minCharge = pricingRateField(QStringLiteral("Minimum charge (") + m_money.code() + QLatin1Char(')'),
                                   pricingEditable(m_money, m_product.minChargeMinor));
    m_minCharge->setObjectName(QStringLiteral("pricingMinimumCharge"));
    m_methodDropdown = method;
    return new AcFormGrid({method, m_baseRate, m_minCharge}, 3);
}

// Sets the dropdown as well, so a call from code and a choice by the user end in the same state.
// Leaving the square metre method only hides the small-area row: its flag keeps its value, is
// still sent by pricing(), and shows again when the method is chosen back.
void ProductPricingDialog::chooseMethod(PricingMethod method)
{
    m_method = method;
    m_methodDropdown->setValue(method);
    m_smallAreaRow->setVisible(method == PricingMethod::perSqm);
}

// Fills in the group's label, switch and line layout, so it has to run before appendOptionLine(),
// which adds to that layout. The button keeps a reference to `group`, which must therefore outlive
// the section and stay at its address.
QWidget *ProductPricingDialog::groupSection(GroupDraft &group)
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    group.label = new AcTextField({.label = QStringLiteral("Option group")});
    group.requiredRow = pricingFlagRow(QStringLiteral("Required"), {}, group.required);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(16);
    heading->addWidget(group.label, 3);
    heading->addWidget(group.requiredRow, 2, Qt::AlignBottom);
    column->addLayout(heading);

    group.optionLines = new QVBoxLayout;
    group.optionLines->setSpacing(8);
    column->addLayout(group.optionLines);

    auto *add = acButton(QStringLiteral("Add option"), ButtonRole::secondary, [this, &group] { addOption(group); });
    add->setObjectName(QStringLiteral("pricingAddOption"));
    add->setButtonSize(ButtonSize::small);
    add->setKitIcon(acKitIcon(AcIcon::plus));
    column->addWidget(add, 0, Qt::AlignLeft);
    return section;
}

// Builds the inputs of one option and takes the draft into the group. Code, flags and carried
// values are set by the caller beforehand; label, rate and quote text can be filled only after
// this returns.
void ProductPricingDialog::appendOptionLine(GroupDraft &group, std::unique_ptr<OptionDraft> option)
{
    // Stays valid after `option` is moved into the vector below, because only the owning pointer
    // moves.
    OptionDraft &draft = *option;
    draft.line = new QWidget;
    draft.line->setObjectName(QStringLiteral("pricingOptionLine"));
    // Starts without a name and with the off icon whatever the draft says; showDefaults() at the
    // end gives it both.
    draft.marker = acCompactIconButton(AcIcon::radioOff, QString(), [this, &group, &draft] { pressDefault(group, draft); });
    draft.label = new AcTextField({});
    draft.rate = pricingRateField({}, {}, QStringLiteral("Rate"));
    draft.quoteText = new AcTextField({.hint = QStringLiteral("Own quote text (optional)")});
    auto *remove = acCompactIconButton(AcIcon::trash, QStringLiteral("Remove option"), [this, &group, &draft] { removeOption(group, draft); });
    auto *grid = new QGridLayout(draft.line);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    // A phone has no room for the three inputs side by side: the rate and quote text go under.
    // The line's own views, not the draft, which goes before its line when the option is removed.
    new AcPhoneWatch(draft.line, [grid, marker = draft.marker, label = draft.label, rate = draft.rate, quoteText = draft.quoteText,
                                  remove](bool phone) {
        // The five widgets change cells with the width, so each leaves its old cell before it is
        // placed again. Removing one that is not in the grid yet does nothing.
        for (QWidget *each : std::initializer_list<QWidget *>{marker, label, rate, quoteText, remove})
            grid->removeWidget(each);
        grid->addWidget(marker, 0, 0);
        if (phone) {
            // The label spans columns 1 and 2, the same two that hold the rate and the quote text
            // in the row below, so both rows end at the same edge.
            grid->addWidget(label, 0, 1, 1, 2);
            grid->addWidget(remove, 0, 3);
            grid->addWidget(rate, 1, 1);
            grid->addWidget(quoteText, 1, 2);
        } else {
            grid->addWidget(label, 0, 1);
            grid->addWidget(rate, 0, 2);
            grid->addWidget(quoteText, 0, 3);
            grid->addWidget(remove, 0, 4);
        }
        // All five columns are set each time, so nothing is left from the other arrangement:
        // column 3 drops from 4 to 0 on a phone. In the wide form 900 spare pixels split into
        // about 300 for the label, 200 for the rate and 400 for the quote text.
        const std::array<int, 5> stretches = phone ? std::array{0, 2, 3, 0, 0} : std::array{0, 3, 2, 4, 0};
        for (int column = 0; column < int(stretches.size()); ++column)
            grid->setColumnStretch(column, stretches[std::size_t(column)]);
    });
    group.optionLines->addWidget(draft.line);
    group.options.push_back(std::move(option));
    // Runs after the push, since it goes over the options in the vector and would otherwise miss
    // the new marker.
    showDefaults(group);
}

void ProductPricingDialog::addOption(GroupDraft &group)
{
    // The count alone cannot give a free code. With three options, removing the first and adding
    // another asks for "option 3" again, which the last one may already have, so the codes in use
    // are passed along.
    QStringList taken;
    for (const auto &option : group.options)
        taken.append(option->code);
    auto draft = std::make_unique<OptionDraft>();
    draft->code = codeFor(QStringLiteral("option ") + QString::number(group.options.size() + 1), taken);
    appendOptionLine(group, std::move(draft));
}

// The option is found by address, not by code, and one that is not in the group is ignored.
// Removing the default option leaves the group without a default; no other takes its place.
void ProductPricingDialog::removeOption(GroupDraft &group, const OptionDraft &option)
{
    const auto found = std::find_if(group.options.begin(), group.options.end(), [&option](const auto &each) { return each.get() == &option; });
    if (found == group.options.end())
        return;
    // The press that got here is still running inside the line's button.
    (*found)->line->deleteLater();
    (*found)->line->hide();
    // Destroys the draft, so `option` must not be read after this. The line was reached through
    // the draft, which is why it is dealt with first.
    group.options.erase(found);
}

// Reduces the group to a list of flags and the pressed position, lets defaultsAfterPress() decide,
// and writes the answer back in the same order. Pressing the third of three options while the
// second is the default passes false, true, false and position 2.
void ProductPricingDialog::pressDefault(GroupDraft &group, const OptionDraft &option)
{
    std::vector<bool> defaults;
    std::size_t pressed = 0;
    for (std::size_t each = 0; each < group.options.size(); ++each) {
        defaults.push_back(group.options[each]->isDefault);
        if (group.options[each].get() == &option)
            pressed = each;
    }
    defaults = defaultsAfterPress(std::move(defaults), pressed);
    for (std::size_t each = 0; each < group.options.size(); ++each)
        group.options[each]->isDefault = defaults[each];
    showDefaults(group);
}

// Goes over the whole group, since one press can change more than one marker. Icon and name change
// together, so the name tells the same state as the circle.
void ProductPricingDialog::showDefaults(const GroupDraft &group) const
{
    for (const auto &option : group.options)
        setIconAndName(option->marker, option->isDefault ? AcIcon::radioOn : AcIcon::radioOff,
                       option->isDefault ? QStringLiteral("Default option") : QStringLiteral("Make default"));
}

// Goes through minor units first, so the rate sent is one the book currency can hold: with two
// decimals, 12.50 becomes 1250 and then 12.5. Text that does not parse gives no value, not zero.
std::optional<double> ProductPricingDialog::majorOf(const AcTextField *field) const
{
    const std::optional<qint64> minor = m_money.parse(field->text());
    return minor ? std::optional(m_money.toMajor(*minor)) : std::nullopt;
}

// Reads the fields afresh at each call and changes nothing. Groups and options go out in the order
// shown, with the codes that identify them, and the parameters are copied from the product as it
// was loaded.
ProductPricing ProductPricingDialog::pricing() const
{
    ProductPricing made{.pricingMethod = m_method,
                        .baseRate = majorOf(m_baseRate),
                        .minCharge = majorOf(m_minCharge),
                        .quoteText = m_quoteText->text(),
                        .category = m_category->text(),
                        .applySmallAreaMultiplier = m_smallArea,
                        .sizeRequired = m_sizeRequired,
                        .needsReview = m_needsReview,
                        .params = m_product.params};
    for (const auto &group : m_groups) {
        OptionGroupPricing sent{.code = group->code, .label = group->label->text(), .required = group->required};
        for (const auto &option : group->options)
            sent.options.push_back(OptionPricing{.code = option->code,
                                                 .label = option->label->text(),
                                                 .rate = majorOf(option->rate),
                                                 .quoteText = option->quoteText->text(),
                                                 .quoteTextValue = option->quoteTextValue,
                                                 .note = option->note,
                                                 .isDefault = option->isDefault});
        made.optionGroups.push_back(std::move(sent));
    }
    return made;
}

// Locks the button, sends the pricing and waits for the outcome. Only a successful save closes the
// dialog; otherwise it stays open with its inputs and the button works again.
QCoro::Task<> ProductPricingDialog::save()
{
    m_saving = true;
    m_save->setBusy(true);
    // pricing() is taken before the wait, so anything typed while the call runs is not part of
    // this save.
    QCoro::Task<> call = saveProductPricing(m_ref, m_product.id, pricing());
    // The lines after the wait touch members, so the wait is tied to this object, which goes away
    // with its dialog.
    const bool saved = co_await tk::guarded(this, runGuarded(m_dialog, std::move(call), QStringLiteral("Pricing saved")));
    m_saving = false;
    m_save->setBusy(false);
    if (saved)
        closeAcDialog(m_dialog);
}

// The builder keeps its own copies of the product and groups, so it does not depend on the
// caller's references when it runs.
void showProductPricingDialog(const QWidget *context, const CatalogProduct &product, const std::vector<OptionGroup> &groups)
{
    (void)showAcDialog(context, [product, groups](tk::Ref ref) -> QWidget * {
        // Nothing holds the new object here because its constructor has already made it a child of
        // the dialog that is returned.
        return (new ProductPricingDialog(std::move(ref), product, groups))->dialog();
    });
}

} // namespace oz::accounting
