/*
 * Adds a quantity and a note to the shared stock dialog and checks the quantity before anything is
 * sent. The shell calls confirm() when its button is pressed; a valid quantity becomes a request
 * task that goes to the shell's run(), which handles the waiting, the failure and the closing.
 * Errors stay hidden until the first confirm, and from then on refresh() follows each edit.
 */
#include "screens/materials/stock_adjust_dialog.h"

#include "components/form_kit/num_field.h"
#include "components/form_kit/ozmi_field.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_form_rules.h"
#include "screens/materials/material_icons.h"

#include <toolkit/async/launch.h>

#include <QLineEdit>
#include <QVBoxLayout>

namespace oz {

StockAdjustDialog::StockAdjustDialog(const MaterialModel &material, Confirm onConfirm, ScreenTheme theme, QWidget *parent)
    : StockDialogShell({.objectName = QStringLiteral("stockAdjustDialog"),
                        .width = 440,
                        .badgeIcon = materialIcons::kPlus,
                        .badgeFill = colours::kSuccessSoft,
                        .badgeInk = colours::kSuccess,
                        .roundBadge = true,
                        .title = QStringLiteral("Stock In"),
                        .confirmLabel = QStringLiteral("Confirm Stock In"),
                        .confirmIcon = FormIcon::Plus,
                        .confirmAccent = colours::kSuccess,
                        .failure = QStringLiteral("Couldn't receive stock")},
                       material, std::move(theme), parent)
    , m_onConfirm(std::move(onConfirm))
    , m_quantity(new NumField({.label = quantityLabel(material.measureType), .hint = QStringLiteral("e.g. 5"), .required = true,
                               .suffix = material.unitShort()}))
    , m_note(new OzmiField({.label = QStringLiteral("Note"), .hint = QStringLiteral("Optional – supplier, batch ref, etc."), .icon = AppIcon::Description}))
{
    m_quantity->setObjectName(QStringLiteral("quantityField"));
    m_note->setObjectName(QStringLiteral("noteField"));
    fields()->addWidget(m_quantity);
    fields()->addWidget(m_note);
    connect(m_quantity->input(), &QLineEdit::textChanged, this, [this] { refresh(); });
    // The shell's open() gives the focus to the dialog, and the proxy passes it on, so typing
    // starts in the quantity.
    setFocusProxy(m_quantity);
}

QString StockAdjustDialog::quantityLabel(MeasureType type)
{
    switch (type) {
    case MeasureType::running_meter:
        return QStringLiteral("Running Meter");
    case MeasureType::item_quantity:
        return QStringLiteral("Item Quantity");
    case MeasureType::liters:
        return QString();
    case MeasureType::kilograms:
        return QStringLiteral("Kilogram");
    // Shares the last return with values outside the enum, so the function returns a caption on
    // every path.
    case MeasureType::square_meter:
        break;
    }
    return QStringLiteral("Square Meter");
}

void StockAdjustDialog::refresh()
{
    // m_submitted keeps a freshly opened, still empty field free of an error. After the first
    // confirm the error comes and goes as the text turns invalid or valid.
    m_quantity->setError(m_submitted && !quantityOk(m_quantity->text()) ? std::optional(kQuantityError) : std::nullopt);
}

void StockAdjustDialog::confirm()
{
    m_submitted = true;
    refresh();
    // Must stay ahead of the request: readDecimal's result is dereferenced below without a check
    // of its own, so quantityOk may only accept text that readDecimal can read.
    if (!quantityOk(m_quantity->text()))
        return;
    // A note of blanks alone is sent as none, while " batch 7 " is sent as "batch 7".
    const QString note = m_note->text().trimmed();
    // The callback is called anew for each valid confirm, so a try after a failure sends the
    // values as they are then.
    tk::launch(this, run(m_onConfirm(*readDecimal(m_quantity->text()), note.isEmpty() ? std::nullopt : std::optional(note))));
}

} // namespace oz
