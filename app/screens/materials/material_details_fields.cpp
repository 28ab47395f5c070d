/*
 * Lays out the name, measure type and description inputs of a material form, with a warning box
 * below the type picker. A chosen type is passed on through onTypeChosen and is not stored here.
 * The warning starts hidden, and setTypeWarningShown() switches it on or off.
 */
#include "screens/materials/material_details_fields.h"

#include "components/form_kit/field_label.h"
#include "components/form_kit/ozmi_field.h"
#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/bordered_box.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/measure_type_picker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz {

// The callback is moved because it is needed once, while theme is passed on without a move because
// the body uses it again.
MaterialDetailsFields::MaterialDetailsFields(std::function<void(MeasureType)> onTypeChosen, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_name(new OzmiField({.label = QStringLiteral("Material Name"), .hint = QStringLiteral("e.g. Vinyl Roll 3.2m"), .icon = AppIcon::Inventory,
                            .required = true}))
    , m_picker(new MeasureTypePicker(std::move(onTypeChosen), theme))
    , m_warning(new BorderedBox(QStringLiteral("typeWarning"), {.fill = colours::kWarningSoft, .border = colours::kWarningSoft, .radius = radius::k8}, theme))
    , m_description(new OzmiField({.label = QStringLiteral("Description"), .hint = QStringLiteral("Optional notes about this material"),
                                   .icon = AppIcon::Description}))
{
    setObjectName(QStringLiteral("materialDetailsFields"));
    m_name->setObjectName(QStringLiteral("nameField"));
    m_description->setObjectName(QStringLiteral("descriptionField"));
    auto *warningRow = new QHBoxLayout(m_warning);
    warningRow->setContentsMargins(space::k10, space::k8, space::k10, space::k8);
    warningRow->setSpacing(space::k8);
    auto *mark = new TintedTile({.fill = colours::kWarningSoft, .radius = radius::k4, .icon = materialIcons::kWarning, .iconColour = colours::kWarningInk, .iconSide = 14},
                                theme);
    mark->setFixedSize(16, 16);
    // Aligned to the top so that the mark stays beside the first line when the text wraps. The
    // text takes the remaining width.
    warningRow->addWidget(mark, 0, Qt::AlignTop);
    warningRow->addWidget(plainParagraph(QStringLiteral("typeWarningText"), kTypeWarning, type::caption(), theme, colours::kWarningInk), 1);
    // An explicit hide() lasts when the parent is shown, so the box stays hidden until it is asked
    // for.
    m_warning->hide();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k16);
    column->addWidget(m_name);
    // A nested column with tighter spacing than the k16 between fields, so that label, picker and
    // warning read as one group.
    auto *typeColumn = new QVBoxLayout;
    typeColumn->setSpacing(space::k8);
    typeColumn->addWidget(new FieldLabel({.text = QStringLiteral("Measure Type"), .required = true}), 0, Qt::AlignLeft);
    typeColumn->addWidget(m_picker);
    typeColumn->addWidget(m_warning);
    column->addLayout(typeColumn);
    column->addWidget(m_description);
}

void MaterialDetailsFields::setTypeWarningShown(bool shown)
{
    // A hidden widget takes no room in a Qt layout, so the description moves up or down with this.
    m_warning->setVisible(shown);
}

} // namespace oz
