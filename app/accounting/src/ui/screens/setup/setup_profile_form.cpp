/*
 * Builds the company profile form and keeps its fields in step with one SetupAnswers. The
 * constructor creates the fields, lays them out in three sections and renders the first answers.
 * After that a field's change goes through edit(), which updates the form's own copy and reports
 * the whole set, while a picked jurisdiction is only reported and takes effect in the form when
 * its owner calls render(). Both render() and validate() depend on whether the regime is the
 * generic one, as that decides which fields are open to the user.
 */
#include "accounting/src/ui/screens/setup/setup_profile_form.h"

#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_form_section.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/setup/regime_summary.h"
#include "accounting/src/ui/screens/setup/setup_layout.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// Pairs the month numbers 1 to 12 with their names. The values are calendar numbers and the array
// counts from 0, hence month - 1: 4 finds names[3], "April".
std::vector<std::pair<int, QString>> setupMonthChoices()
{
    static const char *const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    std::vector<std::pair<int, QString>> months;
    for (int month = 1; month <= 12; ++month)
        months.emplace_back(month, QString::fromLatin1(names[month - 1]));
    return months;
}

// The choices keep the order of taxRegimes(), and each carries the regime's id as its value, which
// is what onRegimePicked receives.
std::vector<std::pair<QString, QString>> setupRegimeChoices()
{
    std::vector<std::pair<QString, QString>> choices;
    for (const TaxRegime &regime : taxRegimes())
        choices.emplace_back(regime.id, regimeChoiceLabel(regime));
    return choices;
}

// Used when the field is built and again in render(), so the label has the same wording after
// another jurisdiction is picked.
QString setupTaxNumberLabel(const TaxRegime &regime)
{
    return regime.taxNumberLabel + QStringLiteral(" (optional)");
}

} // namespace

SetupProfileForm::SetupProfileForm(const SetupAnswers &answers, SetupFormCallbacks callbacks, QWidget *parent)
    : QWidget(parent), m_answers(answers), m_callbacks(std::move(callbacks))
{
    setObjectName(QStringLiteral("setupProfileForm"));
    const TaxRegime &regime = regimeById(answers.regimeId);
    // A name of spaces alone counts as empty; nullopt means the text passes. In onChanged the
    // inner lambda holds `text` by reference, which works because edit() calls it before
    // returning. The other fields rely on the same.
    m_name = new AcTextField({.label = QStringLiteral("Legal name"), .text = answers.companyName,
                              .validator = [](const QString &text) {
                                  return text.trimmed().isEmpty() ? std::optional(QStringLiteral("Required")) : std::nullopt;
                              },
                              .onChanged = [this](const QString &text) { edit([&](SetupAnswers &a) { a.companyName = text; }); }});
    // Does not go through edit(), so m_answers keeps the old regime until render() brings the new
    // one. The callback is called without a test, unlike onEdited, so whoever builds the form must
    // set it: an empty std::function throws when called.
    m_regime = new AcDropdown<QString>({.label = QStringLiteral("Tax jurisdiction"), .value = answers.regimeId, .items = setupRegimeChoices(),
                                        .onChanged = [this](const QString &id) { m_callbacks.onRegimePicked(id); }});
    m_address = new AcTextField({.label = QStringLiteral("Registered address"), .text = answers.address, .maxLines = 2,
                                 .onChanged = [this](const QString &text) { edit([&](SetupAnswers &a) { a.address = text; }); }});
    m_taxNumber = new AcTextField({.label = setupTaxNumberLabel(regime), .text = answers.taxNumber, .hint = regime.taxNumberHint,
                                   // The regime of the moment judges the number, not the one the field began with.
                                   .validator = [this](const QString &text) { return regimeById(m_answers.regimeId).validateTaxNumber(text); },
                                   .onChanged = [this](const QString &text) { edit([&](SetupAnswers &a) { a.taxNumber = text; }); }});
    // Only the length after trimming is checked, so " usd " passes here, and toInput() later makes
    // it "USD".
    m_currency = new AcTextField({.label = QStringLiteral("Base currency"), .text = answers.currency,
                                  .validator = [](const QString &text) {
                                      return text.trimmed().size() == 3 ? std::nullopt : std::optional(QStringLiteral("Use a 3-letter code"));
                                  },
                                  .onChanged = [this](const QString &text) { edit([&](SetupAnswers &a) { a.currency = text; }); }});
    // The values are texts because SetupAnswers keeps the decimals as text. A listed regime's
    // number arrives through QString::number(), so 3 becomes "3" and matches the third choice.
    m_decimals = new AcDropdown<QString>({.label = QStringLiteral("Decimal places"), .value = answers.decimals,
                                          .items = {{QStringLiteral("0"), QStringLiteral("0")},
                                                    {QStringLiteral("2"), QStringLiteral("2")},
                                                    {QStringLiteral("3"), QStringLiteral("3")}},
                                          .onChanged = [this](const QString &places) { edit([&](SetupAnswers &a) { a.decimals = places; }); }});
    m_fiscalStart = new AcDropdown<int>({.label = QStringLiteral("Financial year starts"), .value = answers.fiscalStartMonth,
                                         .items = setupMonthChoices(),
                                         .onChanged = [this](const int &month) { edit([&](SetupAnswers &a) { a.fiscalStartMonth = month; }); }});
    m_frequency = new AcDropdown<FilingFrequency>(
        {.label = QStringLiteral("Return frequency"), .value = answers.frequency,
         .items = {{FilingFrequency::monthly, QString(label(FilingFrequency::monthly))},
                   {FilingFrequency::quarterly, QString(label(FilingFrequency::quarterly))}},
         .onChanged = [this](const FilingFrequency &frequency) { edit([&](SetupAnswers &a) { a.frequency = frequency; }); }});
    // The help line is built for every regime, and render() decides when it shows.
    m_taxStart = new AcDropdown<int>({.label = QStringLiteral("First tax period starts in"), .value = answers.taxStartMonth,
                                      .items = setupMonthChoices(),
                                      .onChanged = [this](const int &month) { edit([&](SetupAnswers &a) { a.taxStartMonth = month; }); },
                                      .help = QStringLiteral("UAE quarters are staggered – check your FTA certificate.")});
    // Also built for every regime; render() hides it unless the regime is the generic one.
    m_rate = new AcNumberField({.label = QStringLiteral("Standard tax rate"), .text = answers.standardRate,
                                .onChanged = [this](const QString &text) { edit([&](SetupAnswers &a) { a.standardRate = text; }); },
                                .suffix = QStringLiteral("%")});
    m_name->setObjectName(QStringLiteral("setupLegalName"));
    m_regime->setObjectName(QStringLiteral("setupRegime"));
    m_address->setObjectName(QStringLiteral("setupAddress"));
    m_taxNumber->setObjectName(QStringLiteral("setupTaxNumber"));
    m_currency->setObjectName(QStringLiteral("setupCurrency"));
    m_decimals->setObjectName(QStringLiteral("setupDecimals"));
    m_fiscalStart->setObjectName(QStringLiteral("setupFiscalStart"));
    m_frequency->setObjectName(QStringLiteral("setupFrequency"));
    m_taxStart->setObjectName(QStringLiteral("setupTaxStart"));
    m_rate->setObjectName(QStringLiteral("setupRate"));

    auto *sections = new QWidget;
    auto *column = new QVBoxLayout(sections);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AcFormSection(QStringLiteral("1 · Company"), new AcFormGrid({m_name, m_regime, m_address, m_taxNumber}, 2)));
    column->addWidget(new AcFormSection(QStringLiteral("2 · Currency & year"), new AcFormGrid({m_currency, m_decimals, m_fiscalStart}, 3)));
    column->addWidget(new AcFormSection(QStringLiteral("3 · Tax filing"), new AcFormGrid({m_frequency, m_taxStart, m_rate}, 3)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new AcPanel({.title = QStringLiteral("Company profile"), .child = sections, .insets = {18, 18, 18, 0}});
    setupFollowWrappedHeight(panel);
    layout->addWidget(panel);
    // The fields already hold their values, but the enabled states, the rate's visibility and the
    // help line are set only in render().
    render(answers);
}

// Writes the given answers into every field, including the one the user is typing in, as the setup
// page calls this after each edit as well as after a pick. m_answers is replaced first because
// edit(), validate() and the tax number's validator all work from it.
void SetupProfileForm::render(const SetupAnswers &answers)
{
    m_answers = answers;
    const TaxRegime &regime = regimeById(answers.regimeId);
    const bool generic = answers.isGeneric();
    m_name->setText(answers.companyName);
    m_address->setText(answers.address);
    m_taxNumber->setText(answers.taxNumber);
    // The label and hint follow the regime, so they are redone here. The AcField is looked up
    // inside the text field and used without a test for null, so AcTextField has to contain one.
    m_taxNumber->findChild<AcField *>()->labelView()->setText(setupTaxNumberLabel(regime));
    m_taxNumber->box()->setHint(regime.taxNumberHint);
    m_currency->setText(answers.currency);
    // For a listed regime the currency came with the pick, so it is shown but cannot be edited.
    // The decimals below follow the same rule.
    m_currency->editor()->setEnabled(generic);
    m_rate->setText(answers.standardRate);
    // Hiding the field does not clear its text, and afterPicking() leaves the rate alone, so a
    // rate typed under the generic regime is there again when the user returns to it.
    m_rate->setVisible(generic);
    m_regime->setValue(answers.regimeId);
    m_decimals->setValue(answers.decimals);
    m_decimals->field()->setEnabled(generic);
    m_fiscalStart->setValue(answers.fiscalStartMonth);
    m_frequency->setValue(answers.frequency);
    m_taxStart->setValue(answers.taxStartMonth);
    // The help text speaks of UAE quarters, so it shows for "ae" alone. It is found by its object
    // name, which has to stay in step with the name the kit gives that label.
    m_taxStart->findChild<QLabel *>(QStringLiteral("acFieldHelp"))->setVisible(answers.regimeId == QStringLiteral("ae"));
}

bool SetupProfileForm::validate()
{
    // Every field is asked, so that every message shows at once; the rate only while it shows.
    bool passed = m_name->validate();
    // The call stands to the left of && so that it runs even when `passed` is already false.
    // Written the other way round, an empty name would stop the tax number and the currency from
    // being checked and showing their messages.
    passed = m_taxNumber->validate() && passed;
    passed = m_currency->validate() && passed;
    if (m_answers.isGeneric())
        passed = m_rate->validate() && passed;
    return passed;
}

// Applies `change` to a copy of the answers, keeps the result and reports it whole, so the
// receiver never has to merge single fields.
void SetupProfileForm::edit(const std::function<void(SetupAnswers &)> &change)
{
    SetupAnswers next = m_answers;
    change(next);
    m_answers = next;
    // The local copy is passed on and not m_answers, because the callback may call render(), which
    // assigns to m_answers while the reference is still in use.
    if (m_callbacks.onEdited)
        m_callbacks.onEdited(next);
}

} // namespace oz::accounting
