/*
 * Builds the whole dialog up front, with spinner, failure banner and form stacked in one body, and
 * switches between them by visibility. Answers from the settings provider go to show(), which
 * hands the first value to fill(); from then on the form belongs to the user and later answers are
 * dropped. save() reads the inputs back, turns them into points and a rounding step, sends them,
 * and closes the dialog on success. m_rows is the list both sides share: addRow() and removeRow()
 * change it and save() reads it in order.
 */
#include "accounting/src/ui/screens/products/pricing_settings_dialog.h"
#include "accounting/src/ui/screens/products/pricing_settings_rows.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/intents/catalog_intents.h"
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/ac_tone.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "components/progress_ring.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

// Wide enough for the mode and the rounding side by side.
constexpr int kPricingSettingsWidth = 600;
// The remove button's room, so the headings stand over their inputs.
constexpr int kPricingSettingsRemoveWidth = 28;

QWidget *pricingSettingsSpinner()
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(24, 24, 24, 24);
    auto *ring = new ProgressRing(&AcColors::blue, 2, 20);
    ring->setObjectName(QStringLiteral("pricingSettingsSpinner"));
    ring->setFixedSize(20, 20);
    column->addWidget(ring, 0, Qt::AlignCenter);
    return box;
}

} // namespace

PricingSettingsDialog::PricingSettingsDialog(tk::Ref ref) : m_ref(std::move(ref)), m_money(m_ref.read(moneyProvider))
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_spinner = pricingSettingsSpinner();
    column->addWidget(m_spinner);
    // Invalidating the provider makes it load again; the new state arrives through the watch set
    // up below, so the button changes nothing in the dialog itself.
    auto *retry = acButton(QStringLiteral("Try again"), ButtonRole::secondary,
                               [this] { m_ref.invalidate(pricingSettingsProvider); });
    retry->setObjectName(QStringLiteral("pricingSettingsRetry"));
    retry->setButtonSize(ButtonSize::small);
    m_failure = new AcBanner({}, AcTone::negative, retry);
    m_failure->hide();
    column->addWidget(m_failure);
    m_form = form();
    m_form->hide();
    column->addWidget(m_form);

    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    // Made without a handler; fill() attaches one once there is something to save.
    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary);
    m_save->setObjectName(QStringLiteral("pricingSettingsSave"));
    m_dialog = acDialog({.title = QStringLiteral("Quotation pricing"),
         .subtitle = QStringLiteral("Pieces under 1 m² cost more per m². The multiplier for a piece comes from this table; areas "
                                    "under the first row use its multiplier."),
         .body = body,
         .actions = {cancel, m_save},
         .width = kPricingSettingsWidth});
    m_dialog->setObjectName(QStringLiteral("pricingSettingsDialog"));
    // The dialog object owns this controller from here on, so the two are destroyed together and
    // the watches tied to this object don't outlive the widgets they touch.
    setParent(m_dialog);
    // Kept current because save() parses the rounding text with it.
    m_ref.watch(moneyProvider, this, [this](const Money &money) { m_money = money; });
    m_ref.watch(pricingSettingsProvider, this, [this](const tk::AsyncValue<PricingSettings> &settings) { show(settings); });
    // Shows the state the provider has right now, so settings that are already loaded fill the
    // form without a spinner. It has to come last: show() can go straight on to fill(), which
    // needs the rows layout, the fields and the Save button.
    show(m_ref.read(pricingSettingsProvider));
}

QWidget *PricingSettingsDialog::form()
{
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k10);

    auto *headings = new QHBoxLayout;
    headings->setSpacing(space::k8);
    headings->addWidget(acLabel(QStringLiteral("pricingSettingsAreaHeading"), QStringLiteral("AREA UP TO (M²)"), &AcText::eyebrow), 1);
    headings->addWidget(acLabel(QStringLiteral("pricingSettingsMultiplierHeading"), QStringLiteral("MULTIPLIER"), &AcText::eyebrow), 1);
    headings->addSpacing(kPricingSettingsRemoveWidth);
    column->addLayout(headings);

    // Rows live in a layout of their own, so added ones land above the "Add row" button whatever
    // their number.
    m_rowLines = new QVBoxLayout;
    m_rowLines->setSpacing(space::k8);
    column->addLayout(m_rowLines);
    auto *add = acButton(QStringLiteral("Add row"), ButtonRole::secondary, [this] { addRow(); });
    add->setObjectName(QStringLiteral("pricingSettingsAddRow"));
    add->setButtonSize(ButtonSize::small);
    add->setKitIcon(acKitIcon(AcIcon::plus));
    column->addWidget(add, 0, Qt::AlignLeft);

    m_modeField = new AcDropdown<QString>({.label = QStringLiteral("Between rows"),
                                           .items = {{QStringLiteral("interpolate"), QStringLiteral("Blend between rows")},
                                                     {QStringLiteral("step"), QStringLiteral("Use the row at or above")}},
                                           .onChanged = [this](const QString &mode) {
                                               // An empty choice is not taken over, and the field
                                               // is set back to the last mode, so save() has a mode
                                               // to send.
                                               if (!mode.isEmpty())
                                                   m_mode = mode;
                                               m_modeField->setValue(m_mode);
                                           }});
    m_rounding = new AcTextField({.label = QStringLiteral("Round unit prices to the nearest"),
                                  .help = QStringLiteral("0 rounds to the smallest unit"),
                                  .inputFilter = [](QObject *owner) { return new AcNumberFilter(owner); },
                                  .textAlign = Qt::AlignRight});
    m_rounding->setObjectName(QStringLiteral("pricingSettingsRounding"));
    column->addSpacing(space::k6);
    column->addWidget(new AcFormGrid({m_modeField, m_rounding}, 2));
    return form;
}

void PricingSettingsDialog::show(const tk::AsyncValue<PricingSettings> &settings)
{
    // Without this a reload would append the stored rows a second time and replace what the user
    // typed.
    if (m_formShown)
        return;
    // A value is used whenever there is one, before the error and loading states are looked at.
    if (const PricingSettings *value = settings.value()) {
        fill(*value);
        return;
    }
    // A retry can still carry the earlier error while it loads; that counts as loading, so the
    // spinner returns instead of the old message.
    const bool failed = settings.hasError() && !settings.isLoading();
    m_spinner->setVisible(!failed);
    m_failure->setVisible(failed);
    if (failed)
        m_failure->setMessage(acErrorMessage(settings.error()));
}

void PricingSettingsDialog::fill(const PricingSettings &settings)
{
    for (const MultiplierPoint &point : settings.smallAreaTable)
        addRow(multiplierPointText(point.areaM2), multiplierPointText(point.multiplier));
    m_mode = settings.mode;
    m_modeField->setValue(m_mode);
    // The stored step is in minor units and is shown as an editable amount; save() parses the text
    // back into minor units with the same Money helper.
    m_rounding->setText(m_money.editable(settings.roundToMinor));
    m_formShown = true;
    m_spinner->hide();
    m_failure->hide();
    m_form->show();
    // Attached only now, so a press during loading can't send an empty table with the default
    // mode. The m_saving check drops further presses while a save is under way.
    m_save->setOnPressed([this] {
        if (!m_saving)
            tk::launch(this, save());
    });
}

void PricingSettingsDialog::addRow(const QString &area, const QString &multiplier)
{
    Row row;
    row.line = new QWidget;
    row.line->setObjectName(QStringLiteral("pricingSettingsRow"));
    row.area = new AcNumberField({.text = area, .hint = QStringLiteral("0.5")});
    row.multiplier = new AcNumberField({.text = multiplier, .hint = QStringLiteral("1.5")});
    // The remove handler finds its row by this pointer and not by an index, because indexes shift
    // when an earlier row goes: after removing the first of three rows, the third sits at index 1.
    const QWidget *line = row.line;
    auto *remove = acCompactIconButton(AcIcon::trash, QStringLiteral("Remove row"), [this, line] { removeRow(line); });
    auto *layout = new QHBoxLayout(row.line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(space::k8);
    layout->addWidget(row.area, 1);
    layout->addWidget(row.multiplier, 1);
    layout->addWidget(remove);
    // Placing the line in the layout also gives it a parent, and the line owns both fields, so the
    // pointers kept in m_rows own nothing.
    m_rowLines->addWidget(row.line);
    m_rows.push_back(row);
}

void PricingSettingsDialog::removeRow(const QWidget *line)
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [line](const Row &row) { return row.line == line; });
    // A line already taken off the list is ignored, so removing the same row twice does no harm.
    if (found == m_rows.end())
        return;
    // The press that got here is still running inside the row's button.
    found->line->hide();
    found->line->deleteLater();
    // The row leaves the list now, ahead of its widgets, so a save before the deferred deletion
    // already skips it.
    m_rows.erase(found);
}

QCoro::Task<> PricingSettingsDialog::save()
{
    std::vector<MultiplierRowTexts> texts;
    for (const Row &row : m_rows)
        texts.push_back({.area = row.area->text(), .multiplier = row.multiplier->text()});
    // Checked before m_saving is set, so a half-filled row ends the save with the button still
    // usable and the inputs as typed.
    std::optional<std::vector<MultiplierPoint>> points = multiplierPointsOf(texts);
    if (!points) {
        showAcToast(m_dialog, QStringLiteral("Fill in both columns of each row."), true);
        co_return;
    }
    // A rounding text that doesn't parse, such as a blank one, is sent as 0, which the field's
    // help explains as the smallest unit.
    PricingSettings settings{.smallAreaTable = std::move(*points),
                             .mode = m_mode,
                             .roundToMinor = m_money.parse(m_rounding->text()).value_or(0)};
    // Set before the wait and reset after it, since control returns to the event loop in between
    // and the button could be pressed again.
    m_saving = true;
    m_save->setBusy(true);
    QCoro::Task<> call = savePricingSettings(m_ref, std::move(settings));
    // The settings were moved into the call, so edits made while it runs are not part of this
    // save. The guard is on this object because the lines after the wait use its members.
    const bool saved = co_await tk::guarded(this, runGuarded(m_dialog, std::move(call), QStringLiteral("Pricing settings saved")));
    m_saving = false;
    m_save->setBusy(false);
    // After a failed save the dialog stays open with everything typed, ready for another try.
    if (saved)
        closeAcDialog(m_dialog);
}

void showPricingSettingsDialog(const QWidget *context)
{
    (void)showAcDialog(context, [](tk::Ref ref) -> QWidget * { return (new PricingSettingsDialog(std::move(ref)))->dialog(); });
}

} // namespace oz::accounting
