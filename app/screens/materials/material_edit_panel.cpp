/*
 * Edits one material in a form whose visible state is derived in one place. Typing, choosing a
 * type, news from the material provider and a reloaded copy all end in refresh(), which works out
 * errors, caution, unit text, delete lock and busy state from the inputs and a few members. save()
 * checks the inputs by the same rules, sends them and either hands over to the workspace or makes
 * the form usable again. A snapshot of the entries taken at the end of construction tells whether
 * there is unsaved work.
 */
#include "screens/materials/material_edit_panel.h"

#include "components/form_kit/num_field.h"
#include "components/form_kit/ozmi_field.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "components/toast/app_toast.h"
#include "components/unsaved_work_question.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "providers/material_provider.h"
#include "screens/materials/bordered_box.h"
#include "screens/materials/material_details_fields.h"
#include "screens/materials/material_drawer_header.h"
#include "screens/materials/material_form_footer.h"
#include "screens/materials/material_form_layout.h"
#include "screens/materials/material_form_rules.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/material_section_card.h"
#include "screens/materials/panel_action.h"
#include "screens/materials/measure_type_picker.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

constexpr QRgb kDetailsAccent = colours::kViolet;

} // namespace

// The initialisers depend on the order of the members: the material, actions and theme are moved
// in first, then the chosen type and the header's subtitle are read from m_material. The button
// callbacks look up m_actions when they run, not while the panel is being built.
MaterialEditPanel::MaterialEditPanel(tk::Ref ref, MaterialModel material, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_material(std::move(material))
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_measureType(m_material.measureType)
    , m_header(new MaterialDrawerHeader({.icon = materialIcons::kPencil,
                                         .title = QStringLiteral("Edit material"),
                                         .subtitle = m_material.name(),
                                         .onClose = [this] { leavePanel(this, m_actions.onClose); }},
                                        m_theme))
    , m_fields(new MaterialDetailsFields(
          [this](MeasureType type) {
              // The choice is kept in the panel and not in the picker; refresh() renders it back
              // into the picker and updates the caution and the unit with it.
              m_measureType = type;
              refresh();
          },
          m_theme))
    , m_minimum(new NumField({.label = QStringLiteral("Minimum Stock Level"), .hint = QStringLiteral("e.g. 10")}))
    , m_deleteText(plainParagraph(QStringLiteral("deleteText"), QString(), type::caption(), m_theme, colours::kInkMuted))
    , m_delete(new RoleButton(QStringLiteral("deleteButton"), QStringLiteral("Delete"), ButtonRole::tonal, m_theme))
    , m_footer(new MaterialFormFooter({.saveLabel = QStringLiteral("Save Changes"),
                                       .busyLabel = QStringLiteral("Saving…"),
                                       .saveIcon = FormIcon::Check,
                                       .onCancel = [this] { leavePanel(this, m_actions.onClose); },
                                       .onSave = [this] { tk::launch(this, save()); }},
                                      m_theme))
{
    setObjectName(QStringLiteral("edit_") + m_material.id.value_or(QString()));
    m_fields->nameField()->setText(m_material.name());
    m_fields->descriptionField()->setText(m_material.description.value_or(QString()));
    m_minimum->setObjectName(QStringLiteral("minimumStockLevel"));
    m_minimum->setText(decimalText(m_material.minStockLevel));
    // Connected after the stored texts are set, so filling the form does not itself trigger
    // refresh().
    for (QLineEdit *input : {m_fields->nameField()->input(), m_fields->descriptionField()->input(), m_minimum->input()})
        connect(input, &QLineEdit::textChanged, this, [this] { refresh(); });
    m_delete->setButtonSize(ButtonSize::small);
    m_delete->setAccent(colours::kDanger);
    m_delete->setKitIcon(AppIcon::Delete);
    connect(m_delete, &QAbstractButton::clicked, this, [this] { runPanelAction(m_actions.onDelete); });

    auto *deleteBox = new BorderedBox(QStringLiteral("deleteBox"), {.fill = colours::kSurface, .border = colours::kBorder, .radius = radius::k12}, m_theme);
    auto *deleteRow = new QHBoxLayout(deleteBox);
    deleteRow->setContentsMargins(space::k16, space::k14, space::k16, space::k14);
    deleteRow->setSpacing(space::k12);
    auto *bulb = new TintedTile({.fill = colours::kWarningSoft, .radius = radius::k8, .icon = materialIcons::kBulb, .iconColour = colours::kWarningInk, .iconSide = 16},
                                m_theme);
    bulb->setFixedSize(30, 30);
    auto *deleteWords = new QVBoxLayout;
    deleteWords->setSpacing(space::k2);
    deleteWords->addWidget(plainLineLabel(QStringLiteral("deleteQuestion"), QStringLiteral("Are you looking to delete this material?"),
                                          AppFonts::ui(13, 600), m_theme, colours::kInk));
    deleteWords->addWidget(m_deleteText);
    deleteRow->addWidget(bulb, 0, Qt::AlignTop);
    deleteRow->addLayout(deleteWords, 1);
    deleteRow->addWidget(m_delete, 0, Qt::AlignVCenter);

    // The section card takes one content widget, so the field gets a plain holder. Its zero
    // margins leave the spacing to the card.
    auto *thresholds = new QWidget;
    auto *thresholdColumn = new QVBoxLayout(thresholds);
    thresholdColumn->setContentsMargins(0, 0, 0, 0);
    thresholdColumn->addWidget(m_minimum);
    layOutMaterialForm(this, m_header,
                       {new MaterialSectionCard(QStringLiteral("detailsCard"),
                                                {.icon = materialIcons::kLayers, .accent = kDetailsAccent, .tint = colours::kVioletSoft,
                                                 .title = QStringLiteral("Material Details"), .subtitle = QStringLiteral("Update name, type, and description")},
                                                m_fields, m_theme),
                        new MaterialSectionCard(QStringLiteral("thresholdsCard"),
                                                {.icon = materialIcons::kWarning, .accent = colours::kWarning, .tint = colours::kWarningSoft,
                                                 .title = QStringLiteral("Stock Thresholds"), .subtitle = QStringLiteral("Configure low stock alerts")},
                                                thresholds, m_theme),
                        deleteBox},
                       m_footer, m_theme);

    // The delete box follows the batches the holder learns of the material, used-up ones too.
    const QString materialId = m_material.id.value_or(QString());
    // The id is captured by value, so the lookup does not depend on m_material, which
    // showMaterial() replaces.
    m_ref.watch(materialNotifierProvider, this, [this, materialId](const MaterialState &state) {
        const std::vector<StockTransaction> held = state.byMaterial(materialId);
        // A single stock-in transaction locks deletion, whatever quantity is left of it. An empty
        // list, or one with other types alone, leaves the button enabled.
        m_hasBatches = std::ranges::any_of(held, [](const StockTransaction &transaction) { return transaction.type == TransactionType::stockIn; });
        refresh();
    });
    // The snapshot is taken here, once the fields are filled, so an untouched form is not dirty
    // and typing the old text back makes it clean again. While m_saving is set the form does not
    // count as dirty; it stays set after a successful save, so the changed entries raise no
    // question when the workspace replaces the form.
    declareUnsavedWork(this, {.isDirty = [this, start = entries()] { return !m_saving && entries() != start; }});
}

// The texts are compared as typed, without trimming or reading numbers: a minimum changed from
// "10.0" to "10" counts as a change. The type joins the list as its enum number, so one list
// comparison covers the whole form.
QStringList MaterialEditPanel::entries() const
{
    return {m_fields->nameField()->text(), m_fields->descriptionField()->text(), m_minimum->text(), QString::number(int(m_measureType))};
}

// m_material is replaced before refresh(), because the caution compares the chosen type with the
// stored one. If the reloaded copy already has the chosen type, the caution goes away;
// m_measureType and the inputs are left alone.
void MaterialEditPanel::showMaterial(MaterialModel material)
{
    m_material = std::move(material);
    m_header->setTitles(QStringLiteral("Edit material"), m_material.name());
    refresh();
}

// Safe to repeat at any moment, as it sets every state from scratch and changes no input text.
// Errors wait for the first attempt to save; from then on they follow the typing and vanish once
// the text is valid. An empty minimum raises no error because it reads as 0, while "1.2.3" does.
void MaterialEditPanel::refresh()
{
    m_fields->nameField()->setError(m_attempted && m_fields->nameField()->text().trimmed().isEmpty() ? std::optional(QStringLiteral("Name is required"))
                                                                                                     : std::nullopt);
    m_minimum->setError(m_attempted && !minimumLevelOf(m_minimum->text()) ? std::optional(QStringLiteral("Enter a valid number")) : std::nullopt);
    m_fields->picker()->render(m_measureType, false);
    m_fields->setTypeWarningShown(m_measureType != m_material.measureType);
    m_minimum->setSuffix(measureUnitText(m_measureType));
    m_deleteText->setText(m_hasBatches ? kDeleteLocked : kDeleteFree);
    m_delete->setEnabled(!m_hasBatches);
    m_footer->setBusy(m_saving);
}

// Runs as a coroutine: everything up to the co_await happens at once on the click, the rest when
// the update has finished.
QCoro::Task<> MaterialEditPanel::save()
{
    // Set before refresh(), which would otherwise keep the errors back.
    m_attempted = true;
    refresh();
    const std::optional<double> minimum = minimumLevelOf(m_minimum->text());
    // The same two conditions as in refresh(), so a save that stops here has shown its reason. It
    // also guards the dereference of minimum below.
    if (m_fields->nameField()->text().trimmed().isEmpty() || !minimum)
        co_return;
    // Marks the form busy before the request starts, which disables Save and so keeps a second
    // click from sending another update.
    m_saving = true;
    refresh();
    // The body is put together before the wait, so what is typed meanwhile does not alter the
    // request.
    const tk::Json body = materialEditBody(m_fields->nameField()->text(), m_fields->descriptionField()->text(), m_measureType, *minimum);
    qInfo().noquote() << "updated material name: " + QString::fromStdString(body["name"].get<std::string>());
    auto update = tk::guarded(this, m_ref.notifier(materialNotifierProvider).updateAndReload(m_material.id.value_or(QString()), body));
    // The handler just logs and tells the user, and captures nothing of the panel. Bringing the
    // form back is left to the branch below.
    const tk::ErrorHandler onFailure = [](std::exception_ptr error) {
        qInfo().noquote() << "Error updating material: " + tk::describeError(error);
        AppToast::error(QStringLiteral("Failed to update material"));
    };
    const bool updated = co_await tk::guardedCall(std::move(update), onFailure);
    // Clearing m_saving frees the buttons and makes the edits count as unsaved again. The inputs
    // are untouched, so the user can simply retry.
    if (!updated) {
        m_saving = false;
        refresh();
        co_return;
    }
    AppToast::success(QStringLiteral("Material updated"));
    // The form stays busy until the workspace replaces it.
    runPanelAction(m_actions.onSaved);
}

} // namespace oz
