/*
 * Builds the form for creating a material and keeps its error marks in step with what is entered.
 * Text edits, a chosen measure type and new states from the material holder all end in refresh(),
 * which works out the marks again from the fields, m_attempted, m_saving and m_loaded. The save
 * button launches save(), which applies the same checks that refresh() displays and, when they
 * pass, sends the material to the holder and waits for the answer. The unsaved-work check compares
 * snapshots taken by entries().
 */
#include "screens/materials/material_create_panel.h"

#include "components/form_kit/num_field.h"
#include "components/form_kit/ozmi_field.h"
#include "components/toast/app_toast.h"
#include "components/toast/failure_toast.h"
#include "components/unsaved_work_question.h"
#include "core/theme/theme_tokens.h"
#include "providers/material_provider.h"
#include "screens/materials/material_details_fields.h"
#include "screens/materials/material_drawer_header.h"
#include "screens/materials/material_form_footer.h"
#include "screens/materials/material_form_layout.h"
#include "screens/materials/material_form_rules.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/material_section_card.h"
#include "screens/materials/measure_type_picker.h"
#include "screens/materials/panel_action.h"
#include "screens/materials/stock_thresholds_card.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QLineEdit>

namespace oz {

// The child widgets are given m_theme because the parameter has already been moved from. This
// relies on m_theme being declared before them in the class.
MaterialCreatePanel::MaterialCreatePanel(tk::Ref ref, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_header(new MaterialDrawerHeader({.icon = materialIcons::kPlusCircle,
                                         .title = QStringLiteral("New material"),
                                         .subtitle = QStringLiteral("Required fields are marked *"),
                                         .onClose = [this] { leavePanel(this, m_actions.onClose); }},
                                        m_theme))
    , m_fields(new MaterialDetailsFields(
          [this](MeasureType type) {
              // Stored before refresh(), which hands the choice back to the picker and takes the
              // unit of the thresholds from it.
              m_measureType = type;
              refresh();
          },
          m_theme))
    , m_thresholds(new StockThresholdsCard(QString(), m_theme))
    , m_footer(new MaterialFormFooter({.saveLabel = QStringLiteral("Create Material"),
                                       .busyLabel = QStringLiteral("Creating…"),
                                       .saveIcon = FormIcon::Plus,
                                       .onCancel = [this] { leavePanel(this, m_actions.onClose); },
                                       .onSave = [this] { tk::launch(this, save()); }},
                                      m_theme))
{
    setObjectName(QStringLiteral("create"));
    for (QLineEdit *input : {m_fields->nameField()->input(), m_fields->descriptionField()->input(), m_thresholds->minimumField()->input(),
                             m_thresholds->reorderField()->input()})
        connect(input, &QLineEdit::textChanged, this, [this] { refresh(); });
    layOutMaterialForm(this, m_header,
                       {new MaterialSectionCard(QStringLiteral("detailsCard"),
                                                {.icon = materialIcons::kLayers, .accent = colours::kViolet, .tint = colours::kVioletSoft,
                                                 .title = QStringLiteral("Material Details"), .subtitle = QStringLiteral("Name, type and description")},
                                                m_fields, m_theme),
                        new MaterialSectionCard(QStringLiteral("thresholdsCard"),
                                                {.icon = materialIcons::kWarning, .accent = colours::kWarning, .tint = colours::kWarningSoft,
                                                 .title = QStringLiteral("Stock Thresholds"),
                                                 .subtitle = QStringLiteral("Optional – configure low stock alerts")},
                                                m_thresholds, m_theme)},
                       m_footer, m_theme);
    // The duplicate check reads this copy, so a reload can raise or clear the name error without a
    // key being pressed.
    m_ref.watch(materialNotifierProvider, this, [this](const MaterialState &state) {
        m_loaded = state.materials;
        refresh();
    });
    // The starting snapshot is taken here, after the fields exist. Typing a name and deleting it
    // again makes both lists equal, so the form counts as unchanged.
    declareUnsavedWork(this, {.isDirty = [this, start = entries()] { return !m_saving && entries() != start; }});
}

// An unchosen type becomes an empty string, so picking a type is enough to make the snapshot
// differ.
QStringList MaterialCreatePanel::entries() const
{
    return {m_fields->nameField()->text(), m_fields->descriptionField()->text(), m_thresholds->minimumField()->text(),
            m_thresholds->reorderField()->text(), m_measureType ? QString::number(int(*m_measureType)) : QString()};
}

std::optional<QString> MaterialCreatePanel::nameError() const
{
    // save() has to set m_attempted before it asks, or an empty name would pass.
    if (!m_attempted)
        return std::nullopt;
    const QString name = m_fields->nameField()->text();
    // A name of spaces alone counts as missing, because save() sends the trimmed text.
    if (name.trimmed().isEmpty())
        return QStringLiteral("Name is required");
    // The holder would hand back the loaded material and send nothing: say so instead of
    // reporting a material created. Once saved, the new material is the loaded one.
    if (const std::optional<MaterialModel> taken = m_saving ? std::nullopt : materialNamed(name, m_loaded))
        return QStringLiteral("A material named \"") + taken->name() + QStringLiteral("\" already exists");
    return std::nullopt;
}

void MaterialCreatePanel::refresh()
{
    m_fields->nameField()->setError(nameError());
    NumField *minimum = m_thresholds->minimumField();
    // The test is for a missing value, not for zero: a level parsed as 0 is accepted.
    minimum->setError(m_attempted && !minimumLevelOf(minimum->text()) ? std::optional(QStringLiteral("Enter a valid number")) : std::nullopt);
    m_fields->picker()->render(m_measureType, m_attempted && !m_measureType);
    m_thresholds->setUnit(m_measureType ? measureUnitText(*m_measureType) : QString());
    m_footer->setBusy(m_saving);
}

QCoro::Task<> MaterialCreatePanel::save()
{
    m_attempted = true;
    refresh();
    const std::optional<double> minimum = minimumLevelOf(m_thresholds->minimumField()->text());
    // Besides stopping the save, these tests make it valid to dereference m_measureType and
    // minimum further down.
    if (nameError() || !m_measureType || !minimum)
        co_return;
    // Set only after the checks, since nameError() skips the search for duplicates while it is
    // true.
    m_saving = true;
    refresh();
    // A description of spaces alone is sent as no description rather than as an empty one.
    const QString description = m_fields->descriptionField()->text().trimmed();
    // The reason says whether the material may have been created all the same.
    const tk::ErrorHandler failed = [this, toast = failureToast(QStringLiteral("Failed to create material"))](std::exception_ptr error) {
        toast(error);
        // Cleared before refresh(), so that the footer leaves its busy state and the duplicate
        // check and unsaved-work check apply again.
        m_saving = false;
        refresh();
    };
    MaterialModel material = MaterialModel::create(m_fields->nameField()->text().trimmed(),
                                                   description.isEmpty() ? std::nullopt : std::optional(description), *m_measureType, *minimum);
    auto creation = tk::guarded(this, m_ref.notifier(materialNotifierProvider).createAndReload(std::move(material)));
    // The success toast and onSaved are reached only when this yields true.
    if (!co_await tk::guardedCall(std::move(creation), failed))
        co_return;
    AppToast::success(QStringLiteral("Material created"));
    // m_saving is still true here, so the form does not count as unsaved work while onSaved runs.
    runPanelAction(m_actions.onSaved);
}

} // namespace oz
