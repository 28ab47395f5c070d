/*
 * Edits the settings of the books in one scrolling form. Picked values, such as the regime or the
 * lock date, go through change() into a working copy at once, while typed text stays in its fields
 * until typed() collects it. store() checks the payment terms, merges both kinds and sends them;
 * the save button and the unsaved work question both end there. Edits are found by comparing with
 * the state kept by keepAsOpened(), which must therefore run each time the fields have been
 * filled.
 */
#include "accounting/src/ui/screens/settings/book_settings_form.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/intents/settings_intents.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "components/fit_scroll.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/backup_actions.h"
#include "accounting/src/ui/kit/charts/chart_text.h"
#include "accounting/src/ui/kit/clear_contacts_link.h"
#include "accounting/src/ui/kit/erase_books_link.h"
#include "accounting/src/ui/kit/logo_preview.h"
#include "accounting/src/ui/kit/quotation_logo_settings.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/settings/book_settings_rules.h"
#include "components/unsaved_work_question.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace oz::accounting {
namespace {

constexpr int kSettingsSectionGap = 14;
// The gap below the save button, wider than that between sections because what follows does not
// belong to that button.
constexpr int kSettingsSaveGap = 22;

// Wraps a child in a titled panel. The object name goes on the panel, not on the child.
QWidget *settingsSection(const QString &objectName, const QString &title, const QString &subtitle, QWidget *child)
{
    auto *panel = new AcPanel({.title = title, .subtitle = subtitle, .child = child, .insets = {18, 18, 18, 18}});
    panel->setObjectName(objectName);
    // As tall as its wrapped content at the width it gets, inside the scrolling form.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return panel;
}

// Stacks the views in the order given; adding them to the layout makes the new column their
// parent.
QWidget *settingsColumn(std::initializer_list<QWidget *> views, int spacing)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *view : views)
        layout->addWidget(view);
    return column;
}

QLabel *settingsNote(const QString &objectName, const QString &text)
{
    return acParagraph(objectName, text, &AcText::muted);
}

// The values are the calendar months 1 to 12, as the settings store them, not list positions from
// 0.
std::vector<std::pair<int, QString>> settingsMonthChoices()
{
    std::vector<std::pair<int, QString>> months;
    for (int month = 1; month <= 12; ++month)
        months.emplace_back(month, charts::longMonthName(month));
    return months;
}

// The dropdown stores the regime's id and shows its country, so a change of wording does not
// affect saved settings.
std::vector<std::pair<QString, QString>> settingsRegimeChoices()
{
    // The generic regime's country reads "Other".
    std::vector<std::pair<QString, QString>> choices;
    for (const TaxRegime &regime : taxRegimes())
        choices.emplace_back(regime.id, regime.country);
    return choices;
}

std::vector<std::pair<DayFormat, QString>> settingsDayFormatChoices()
{
    std::vector<std::pair<DayFormat, QString>> choices;
    for (const DayFormat format : DayFormat::values())
        choices.emplace_back(format, dayFormatChoiceLabel(format));
    return choices;
}

// T is the type of the stored value, so one helper serves regimes, frequencies, months and day
// formats. It cannot be deduced from the braced parameters and has to be named at the call.
template<class T>
AcDropdown<T> *settingsDropdown(const QString &objectName, typename AcDropdown<T>::Params params)
{
    auto *dropdown = new AcDropdown<T>(std::move(params));
    dropdown->setObjectName(objectName);
    return dropdown;
}

AcTextField *settingsTextField(const QString &objectName, AcTextFieldParams params)
{
    auto *field = new AcTextField(std::move(params));
    field->setObjectName(objectName);
    return field;
}

// The prefixes are a sequence of pairs searched from the front. A kind without an entry gives an
// empty text, so its field starts blank.
QString settingsPrefixText(const PrefixMap &prefixes, const QString &kind)
{
    const auto found = std::find_if(prefixes.begin(), prefixes.end(), [&](const auto &entry) { return entry.first == kind; });
    return found == prefixes.end() ? QString() : found->second;
}

} // namespace

// Both copies start equal: `m_loaded` stays as the server sent it and `m_working` takes the picks.
// The fields must all exist before refresh() and keepAsOpened() run at the end, since those read
// from them.
BookSettingsForm::BookSettingsForm(tk::Ref ref, const BookSettings &loaded, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_loaded(loaded), m_working(loaded)
{
    setObjectName(QStringLiteral("bookSettingsForm"));
    const TaxRegime &regime = loaded.regime();
    // Plain text fields need no handler: nothing else on the form depends on them, and typed()
    // reads them when needed.
    m_company = settingsTextField(QStringLiteral("settingsCompany"), {.label = QStringLiteral("Legal name"), .text = loaded.companyName});
    // Its help text depends on what is typed, so every keystroke refreshes it; the number itself
    // is still collected by typed().
    m_taxNumber = settingsTextField(QStringLiteral("settingsTaxNumber"),
                                    {.label = regime.taxNumberLabel, .text = loaded.taxNumber, .hint = regime.taxNumberHint,
                                     .help = taxNumberHelp(regime, loaded.taxNumber),
                                     .onChanged = [this](const QString &) { refresh(); }});
    m_address = settingsTextField(QStringLiteral("settingsAddress"), {.label = QStringLiteral("Address"), .text = loaded.address, .maxLines = 2});
    m_email = settingsTextField(QStringLiteral("settingsEmail"), {.label = QStringLiteral("Email"), .text = loaded.email});
    m_phone = settingsTextField(QStringLiteral("settingsPhone"), {.label = QStringLiteral("Phone"), .text = loaded.phone});

    // Picking a jurisdiction also changes the label, hint and help of the tax number, through the
    // refresh() at the end of change().
    m_regime = settingsDropdown<QString>(QStringLiteral("settingsRegime"),
                                         {.label = QStringLiteral("Jurisdiction"), .value = loaded.regimeId, .items = settingsRegimeChoices(),
                                          .onChanged = [this](const QString &id) { change({.regimeId = id}); }});
    m_frequency = settingsDropdown<FilingFrequency>(
        QStringLiteral("settingsFrequency"),
        {.label = QStringLiteral("Return frequency"), .value = loaded.filingFrequency,
         .items = {{FilingFrequency::monthly, QString(label(FilingFrequency::monthly))},
                   {FilingFrequency::quarterly, QString(label(FilingFrequency::quarterly))}},
         .onChanged = [this](const FilingFrequency &frequency) { change({.filingFrequency = frequency}); }});
    m_taxStart = settingsDropdown<int>(QStringLiteral("settingsTaxStart"),
                                       {.label = QStringLiteral("First tax period starts in"), .value = loaded.taxPeriodStartMonth,
                                        .items = settingsMonthChoices(),
                                        .onChanged = [this](const int &month) { change({.taxPeriodStartMonth = month}); }});
    // Fixed here: the server decides when the currency may change.
    m_currency = settingsTextField(QStringLiteral("settingsCurrency"),
                                   {.label = QStringLiteral("Base currency"), .text = baseCurrencyText(loaded), .enabled = false});

    m_dayFormat = settingsDropdown<DayFormat>(QStringLiteral("settingsDayFormat"),
                                              {.label = QStringLiteral("Date format"), .value = loaded.dateFormat,
                                               .items = settingsDayFormatChoices(),
                                               .onChanged = [this](const DayFormat &format) { change({.dateFormat = format}); }});
    // Starts empty; the refresh() at the end of the constructor writes the example.
    m_dayExample = settingsNote(QStringLiteral("settingsDayExample"), QString());

    m_fiscalStart = settingsDropdown<int>(QStringLiteral("settingsFiscalStart"),
                                          {.label = QStringLiteral("Financial year starts"), .value = loaded.fiscalYearStartMonth,
                                           .items = settingsMonthChoices(),
                                           .onChanged = [this](const int &month) { change({.fiscalYearStartMonth = month}); }});
    // Kept as text and not put into the working copy, because it may be half typed or no number at
    // all. store() turns it into days and refuses it if that fails.
    m_terms = new AcNumberField({.label = QStringLiteral("Default payment terms"),
                                 .text = QString::number(loaded.defaultPaymentTermsDays),
                                 // A message shown by a refused save goes with the next keystroke.
                                 .onChanged = [this](const QString &) { m_terms->box()->setError(std::nullopt); },
                                 .suffix = QStringLiteral("days")});
    m_terms->setObjectName(QStringLiteral("settingsTerms"));
    // Setting and clearing are separate changes. A change names just the fields it alters, so an
    // empty day would look like a lock date left alone; clearing needs its own flag.
    m_lockDate = new AcDateField({.label = QStringLiteral("Lock date"), .value = loaded.lockDate,
                                  .onChanged = [this](std::optional<QDate> day) {
                                      change(day ? BookSettingsChanges{.lockDate = day} : BookSettingsChanges{.clearLockDate = true});
                                  },
                                  .clearable = true, .hint = QStringLiteral("Not locked")});
    m_lockDate->setObjectName(QStringLiteral("settingsLockDate"));
    m_negativeStock = new AcSwitchRow(QStringLiteral("Allow negative stock"),
                                      QStringLiteral("Off: sales and issues are blocked when a warehouse doesn't hold enough stock"),
                                      loaded.allowNegativeStock, [this](bool allow) { change({.allowNegativeStock = allow}); });
    m_negativeStock->setObjectName(QStringLiteral("settingsNegativeStock"));

    m_invoiceTerms = settingsTextField(QStringLiteral("settingsInvoiceTerms"),
                                       {.label = QStringLiteral("Default terms"), .text = loaded.invoiceTerms, .maxLines = 2});
    m_footer = settingsTextField(QStringLiteral("settingsFooter"), {.label = QStringLiteral("Footer (bank details, registration info)"),
                                                                    .text = loaded.invoiceFooter, .maxLines = 3});

    // A lasting holder for the prefix fields: buildNumbering() replaces the grid inside it while
    // the section around it stays.
    auto *numbering = new QWidget;
    m_numbering = new QVBoxLayout(numbering);
    m_numbering->setContentsMargins(0, 0, 0, 0);
    buildNumbering();

    // Goes through save(), which ignores clicks while a save is running.
    m_save = acButton(QStringLiteral("Save settings"), ButtonRole::primary, [this] { save(); });
    m_save->setObjectName(QStringLiteral("settingsSave"));
    m_save->setKitIcon(acKitIcon(AcIcon::check));
    auto *saveRow = new QHBoxLayout;
    saveRow->setContentsMargins(0, 0, 0, 0);
    saveRow->addStretch(1);
    saveRow->addWidget(m_save);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSettingsSectionGap);
    column->addWidget(settingsSection(QStringLiteral("settingsOrganisation"), QStringLiteral("Organisation"),
                                      QStringLiteral("Shown on invoices and other documents"),
                                      new AcFormGrid({m_company, m_taxNumber, m_address, m_email, m_phone}, 2)));
    column->addWidget(settingsSection(QStringLiteral("settingsTax"), QStringLiteral("Tax"),
                                      QStringLiteral("Jurisdiction and currency are fixed once transactions are posted"),
                                      new AcFormGrid({m_regime, m_frequency, m_taxStart, m_currency}, 3)));
    column->addWidget(settingsSection(QStringLiteral("settingsDates"), QStringLiteral("Date format"),
                                      QStringLiteral("How dates are shown and typed throughout accounting"),
                                      settingsColumn({new AcFormGrid({m_dayFormat}, 3), m_dayExample}, 8)));
    column->addWidget(settingsSection(
        QStringLiteral("settingsControls"), QStringLiteral("Financial year & controls"), QString(),
        settingsColumn({new AcFormGrid({m_fiscalStart, m_terms, m_lockDate}, 3),
                        settingsNote(QStringLiteral("settingsLockNote"),
                                     QStringLiteral("Nothing dated on or before the lock date can be posted, voided or changed. Filing a "
                                                    "tax return moves it forward automatically.")),
                        m_negativeStock},
                       12)));
    column->addWidget(settingsSection(QStringLiteral("settingsInvoiceDefaults"), QStringLiteral("Invoice defaults"), QString(),
                                      settingsColumn({m_invoiceTerms, m_footer}, 14)));
    column->addWidget(settingsSection(QStringLiteral("settingsNumbering"), QStringLiteral("Numbering"),
                                      QStringLiteral("Prefixes for new numbers. Numbers are assigned in sequence when a document is posted."),
                                      numbering));
    column->addLayout(saveRow);
    // The column already puts 14 between its items, so 22 - 14 = 8 more makes the full gap.
    column->addSpacing(kSettingsSaveGap - kSettingsSectionGap);
    // Placed below the save button because it saves by itself; its changes take no part in
    // isDirty() or store().
    column->addWidget(settingsSection(QStringLiteral("settingsQuotation"), QStringLiteral("Quotation"),
                                      QStringLiteral("Company logo printed at the top of quotations, and the size it prints at. Changes here "
                                                     "save on their own."),
                                      // Its preview card keeps the width of a printed page's
                                      // scale: a phone scrolls it sideways.
                                      acWideGrid(new QuotationLogoSettings(m_ref), LogoPreview::kCardWidth)));
    column->addWidget(settingsSection(QStringLiteral("settingsData"), QStringLiteral("Data"),
                                      QStringLiteral("These books are stored on the ozmira server and shared by everyone in your organization."),
                                      new BackupActions(m_ref)));
    // Read once while the form is built; a change of the role shows when a new form is made.
    if (m_ref.read(sessionProvider).isAdmin) {
        // The links keep their own room above and below; the section gap would add to it.
        auto *links = new QVBoxLayout;
        links->setContentsMargins(0, 0, 0, 0);
        links->setSpacing(0);
        links->addWidget(new ClearContactsLink(m_ref));
        links->addWidget(new EraseBooksLink(m_ref));
        column->addLayout(links);
    }
    // Keeps the sections at their own height when the view is taller than the form.
    column->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new FitScroll(content));
    // The order matters: refresh() completes the labels and the example, then keepAsOpened()
    // records the filled fields as the unedited state, and only then is the form offered for the
    // unsaved work question.
    refresh();
    keepAsOpened();
    // Uses store() and not save(), because the question needs to know whether the settings were
    // really saved.
    declareUnsavedWork(this, {.isDirty = [this] { return isDirty(); }, .save = [this] { return store(); }});
}

// Fills the form from newly loaded settings. Settings equal to the last ones change nothing, so a
// reload without news leaves unsaved typing alone; different ones overwrite every field, edits
// included.
void BookSettingsForm::load(const BookSettings &loaded)
{
    if (loaded == m_loaded)
        return;
    // Both copies are replaced before the fields are, since buildNumbering() reads `m_loaded` and
    // refresh() reads `m_working`.
    m_loaded = loaded;
    m_working = loaded;
    m_company->setText(loaded.companyName);
    m_taxNumber->setText(loaded.taxNumber);
    m_address->setText(loaded.address);
    m_email->setText(loaded.email);
    m_phone->setText(loaded.phone);
    m_regime->setValue(loaded.regimeId);
    m_frequency->setValue(loaded.filingFrequency);
    m_taxStart->setValue(loaded.taxPeriodStartMonth);
    m_currency->setText(baseCurrencyText(loaded));
    m_dayFormat->setValue(loaded.dateFormat);
    m_fiscalStart->setValue(loaded.fiscalYearStartMonth);
    m_terms->setText(QString::number(loaded.defaultPaymentTermsDays));
    // A message from a refused save was about the old text and would be wrong beside the new one.
    m_terms->box()->setError(std::nullopt);
    m_lockDate->setValue(loaded.lockDate);
    m_negativeStock->setValue(loaded.allowNegativeStock);
    m_invoiceTerms->setText(loaded.invoiceTerms);
    m_footer->setText(loaded.invoiceFooter);
    // Rebuilt rather than refilled, as other prefixes may bring other fields. It has to come
    // before keepAsOpened(), which reads the new fields.
    buildNumbering();
    refresh();
    keepAsOpened();
}

// Makes the grid of prefix fields for the loaded prefixes, replacing an earlier one. Used by the
// constructor, when there is no grid yet, and by load().
void BookSettingsForm::buildNumbering()
{
    if (m_numberingGrid) {
        // deleteLater() keeps the old grid until control is back in the event loop; hiding it
        // first stops it from showing beside the new one meanwhile.
        m_numberingGrid->hide();
        m_numberingGrid->deleteLater();
    }
    // These are plain pointers to fields of the old grid, which are about to go, and typed() would
    // follow them.
    m_prefixFields.clear();
    std::vector<QWidget *> fields;
    for (const NumberPrefixLabel &row : shownPrefixFields(m_loaded.prefixes)) {
        AcTextField *field = settingsTextField(QStringLiteral("settingsPrefix_") + row.key,
                                               {.label = row.label, .text = settingsPrefixText(m_loaded.prefixes, row.key)});
        // The key is kept with its field so that typed() can find the field by kind; the grid only
        // arranges the widgets.
        m_prefixFields.emplace_back(row.key, field);
        fields.push_back(field);
    }
    m_numberingGrid = new AcFormGrid(std::move(fields), 4);
    m_numbering->addWidget(m_numberingGrid);
}

// The one way a picked value enters the working copy. Fields not named in `changes` keep their
// value, so several picks add up until they are saved.
void BookSettingsForm::change(BookSettingsChanges changes)
{
    m_working = m_working.copyWith(std::move(changes));
    refresh();
}

// Updates the texts that depend on other fields. It reads the working copy, so a jurisdiction or
// date format shows its effect as soon as it is picked, before any save.
void BookSettingsForm::refresh()
{
    const TaxRegime &regime = m_working.regime();
    m_taxNumber->field()->labelView()->setText(regime.taxNumberLabel);
    m_taxNumber->box()->setHint(regime.taxNumberHint);
    // Checks the text in the field, not the loaded number, so the help follows the typing.
    m_taxNumber->field()->helpView()->setText(taxNumberHelp(regime, m_taxNumber->text()));
    m_dayExample->setText(dayFormatExample(m_working.dateFormat, today()));
}

// A second click while a save is running does nothing. The flag is set inside store(), past its
// check of the payment terms.
void BookSettingsForm::save()
{
    if (!m_saving)
        tk::launch(this, saveTyped());
}

// Keeps the flag that save() tests and the look of the button in step; set them together through
// here.
void BookSettingsForm::setSaving(bool saving)
{
    m_saving = saving;
    m_save->setBusy(saving);
}

// Collects the text fields as they stand, without checking them. The payment terms are left out
// because they must first be read as a number. isDirty() compares the result and store() sends it.
TypedBookSettings BookSettingsForm::typed() const
{
    TypedBookSettings typed{.companyName = m_company->text(),
                            .address = m_address->text(),
                            .email = m_email->text(),
                            .phone = m_phone->text(),
                            .taxNumber = m_taxNumber->text(),
                            .invoiceTerms = m_invoiceTerms->text(),
                            .invoiceFooter = m_footer->text(),
                            .prefixes = {}};
    // Goes through the loaded prefixes, not the fields, so a kind without a field is sent back
    // unchanged instead of being lost. With kinds A and B loaded and a field for A alone, A takes
    // the typed text and B its loaded prefix. The loaded order is kept too.
    for (const auto &[kind, prefix] : m_loaded.prefixes) {
        const auto shown = std::find_if(m_prefixFields.begin(), m_prefixFields.end(), [&](const auto &entry) { return entry.first == kind; });
        typed.prefixes.emplace_back(kind, shown == m_prefixFields.end() ? prefix : shown->second->text());
    }
    return typed;
}

// Records what the fields hold rather than the loaded settings, so a field that shows a value
// differently from how it was loaded does not count as edited. Must run after every filling of the
// fields.
void BookSettingsForm::keepAsOpened()
{
    m_openedTyped = typed();
    m_openedTerms = m_terms->text();
}

// Three comparisons, one for each place an edit can live: picks in the working copy, typed texts,
// and the payment terms, which are in neither. Typing the old text back makes the form unedited
// again.
bool BookSettingsForm::isDirty() const
{
    return m_working != m_loaded || typed() != m_openedTyped || m_terms->text() != m_openedTerms;
}

// The button's way into store(). The result is dropped, as store() itself puts a refusal on the
// terms field and the busy state on the button.
QCoro::Task<> BookSettingsForm::saveTyped()
{
    auto storing = store();
    (void)co_await tk::guarded(this, std::move(storing));
}

// Saves the form and returns whether that worked. False stands for refused payment terms as well
// as for a failed save.
QCoro::Task<bool> BookSettingsForm::store()
{
    const std::optional<int> days = typedTermsDays(m_terms->text(), m_loaded.defaultPaymentTermsDays);
    if (!days) {
        // Refused before anything is sent and before the button turns busy. The message stays
        // until the next keystroke in the field or until load() brings other settings.
        m_terms->box()->setError(kWholeDaysMessage);
        co_return false;
    }
    setSaving(true);
    // The fields are read here, before the first wait, so whatever is typed while the save runs is
    // not part of it.
    auto saving = runGuarded(this, saveBookSettings(m_ref, settingsToSave(m_working, typed(), *days)),
                             QStringLiteral("Settings saved"));
    const bool saved = co_await tk::guarded(this, std::move(saving));
    // Reached after a failed save as well, so the button can be used again. The unedited state is
    // not moved here; that happens when load() receives the new settings.
    setSaving(false);
    co_return saved;
}

} // namespace oz::accounting
