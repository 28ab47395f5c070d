/*
 * Collects a reason, a quantity and an optional note on top of the shared stock dialog shell, and
 * turns them into one call of the opener's request. The chosen reason lives in the dialog, and the
 * chips only mirror it. Errors stay silent until the first confirm attempt; from then on, each new
 * choice or quantity edit re-evaluates them through refresh. A valid confirm encodes the reason
 * into the note and passes the resulting task to the shell's run.
 */
#include "screens/materials/write_off_dialog.h"

#include "components/form_kit/field_label.h"
#include "components/form_kit/form_icon.h"
#include "components/form_kit/num_field.h"
#include "components/form_kit/ozmi_field.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_form_rules.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/write_off_reason_chip.h"

#include <toolkit/async/launch.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {

WriteOffDialog::WriteOffDialog(const MaterialModel &material, Confirm onConfirm, ScreenTheme theme, QWidget *parent)
    : StockDialogShell({.objectName = QStringLiteral("writeOffDialog"),
                        .width = 480,
                        .badgeIcon = materialIcons::kMinusCircle,
                        .badgeFill = colours::kDangerTint,
                        .badgeInk = colours::kDanger,
                        .title = QStringLiteral("Write Off Stock"),
                        .confirmLabel = QStringLiteral("Confirm Write-Off"),
                        .confirmIcon = AppIcon::RemoveCircle,
                        .confirmAccent = colours::kDanger,
                        .failure = QStringLiteral("Couldn't write off stock")},
                       material, std::move(theme), parent)
    , m_onConfirm(std::move(onConfirm))
    , m_reasonError(new QWidget)
    , m_quantity(new NumField({.label = QStringLiteral("Quantity to write off"), .hint = QStringLiteral("e.g. 5"), .required = true,
                               .suffix = material.unitShort()}))
    , m_note(new OzmiField({.label = QStringLiteral("Note"), .hint = QStringLiteral("Optional – additional context"), .icon = AppIcon::Description}))
{
    m_quantity->setObjectName(QStringLiteral("quantityField"));
    m_note->setObjectName(QStringLiteral("noteField"));
    // Three reasons on the first row, two on the second.
    auto *grid = new QGridLayout;
    grid->setSpacing(space::k8);
    for (const WriteOffReasonLook &look : writeOffReasons()) {
        // The chip only reports a tap; choose decides what that selects. The theme parameter was
        // moved into the base class, so m_theme is used from here on.
        auto *chip = new WriteOffReasonChip(look.reason, [this, reason = look.reason] { choose(reason); }, m_theme);
        const int index = int(m_chips.size());
        // Position follows from the count so far: the fourth chip has index 3 and lands at row 1,
        // column 0, the fifth at row 1, column 1.
        grid->addWidget(chip, index / 3, index % 3);
        m_chips.push_back(chip);
    }
    // Equal stretch on all three columns keeps the chips of the shorter second row aligned with
    // those above.
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
    auto *reasons = new QVBoxLayout;
    reasons->setSpacing(space::k8);
    reasons->addWidget(new FieldLabel({.text = QStringLiteral("Reason"), .required = true}), 0, Qt::AlignLeft);
    reasons->addLayout(grid);
    auto *errorRow = new QHBoxLayout(m_reasonError);
    errorRow->setContentsMargins(0, 0, 0, 0);
    errorRow->setSpacing(space::k4);
    auto *icon = new QLabel;
    icon->setPixmap(formIcon(FormIcon::Error, QColor::fromRgba(colours::kDanger), 13).pixmap(13));
    errorRow->addWidget(icon);
    errorRow->addWidget(plainLineLabel(QStringLiteral("reasonErrorText"), kReasonError, AppFonts::ui(11, 400), m_theme, colours::kDanger), 1);
    m_reasonError->setObjectName(QStringLiteral("reasonError"));
    // An explicit hide keeps the row hidden when the dialog itself is shown, and a hidden widget
    // takes no room in the layout.
    m_reasonError->hide();
    reasons->addWidget(m_reasonError);
    fields()->addLayout(reasons);
    fields()->addWidget(m_quantity);
    fields()->addWidget(m_note);
    connect(m_quantity->input(), &QLineEdit::textChanged, this, [this] { refresh(); });
}

void WriteOffDialog::choose(WriteOffReason reason)
{
    m_reason = reason;
    // Every chip is told its state, so the previous one is deselected in the same pass. Tapping
    // the chosen reason again leaves it chosen.
    for (WriteOffReasonChip *chip : m_chips)
        chip->setSelected(chip->reason() == reason);
    refresh();
}

void WriteOffDialog::refresh()
{
    // Both errors depend on m_submitted, which is never reset, so after a failed attempt they come
    // and go with the input.
    m_reasonError->setVisible(m_submitted && !m_reason);
    m_quantity->setError(m_submitted && !quantityOk(m_quantity->text()) ? std::optional(kQuantityError) : std::nullopt);
}

void WriteOffDialog::confirm()
{
    m_submitted = true;
    refresh();
    // The dereferences below rest on this check: the reason must be set, and quantityOk must
    // accept only texts that readDecimal can read.
    if (!m_reason || !quantityOk(m_quantity->text()))
        return;
    // A note of blanks only trims to empty and is passed as none, leaving just the reason's tag.
    const QString note = m_note->text().trimmed();
    tk::launch(this, run(m_onConfirm(*readDecimal(m_quantity->text()), encodeWriteOff(*m_reason, note.isEmpty() ? std::nullopt : std::optional(note)))));
}

} // namespace oz
