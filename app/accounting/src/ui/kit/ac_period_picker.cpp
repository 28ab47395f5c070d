/*
 * Shows a date span on a menu button and reports the span the user picks through onChanged. The
 * menu and label are both derived in render(), which the constructor, setSpan() and setSettings()
 * call after changing what it reads. A pick does not change m_params.span here: the label stays as
 * it is until the owner calls setSpan().
 */
#include "accounting/src/ui/kit/ac_period_picker.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_date_range_picker.h"
#include "accounting/src/ui/kit/ac_menu_button.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QCoro/QCoroTask>
#include <QHBoxLayout>

namespace oz::accounting {
namespace {

// The parameters are taken by value so that they live in the coroutine's frame while it is
// suspended. A picker that returns no span leaves everything unchanged.
QCoro::Task<> chooseCustomRange(QPointer<AcPeriodPicker> picker, DateSpan span, std::function<void(const DateSpan &)> onChanged)
{
    const std::optional<DateSpan> chosen = co_await tk::guarded(picker, showAcDateRangePicker(picker->button(), span));
    if (chosen && onChanged)
        onChanged(*chosen);
}

} // namespace

AcPeriodPicker::AcPeriodPicker(AcPeriodPickerParams params, QWidget *parent)
    : QWidget(parent), m_params(std::move(params)), m_button(new AcMenuButton({}, ButtonRole::secondary, {}))
{
    setObjectName(QStringLiteral("acPeriodPicker"));
    m_button->setKitIcon(acKitIcon(AcIcon::dateRange));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_button);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    render();
}

void AcPeriodPicker::setSpan(const DateSpan &span)
{
    m_params.span = span;
    render();
}

void AcPeriodPicker::setSettings(const tk::AsyncValue<BookSettings> &settings)
{
    m_fiscalYearStartMonth = settings.value() ? settings.value()->fiscalYearStartMonth : 1;
    render();
}

QString AcPeriodPicker::label() const
{
    const std::optional<PeriodPreset> preset = presetMatching(m_presets, m_params.span);
    return preset ? preset->label : formatSpan(m_params.span);
}

QString AcPeriodPicker::tooltip() const
{
    // Empty when no preset matches, since the label then shows the dates already.
    return presetMatching(m_presets, m_params.span) ? formatSpan(m_params.span) : QString();
}

void AcPeriodPicker::openCustomRange()
{
    tk::launch(this, chooseCustomRange(this, m_params.span, m_params.onChanged));
}

void AcPeriodPicker::render()
{
    // The presets come first because label() and tooltip() below match the span against them.
    m_presets = periodPresets(m_fiscalYearStartMonth);
    std::vector<AcMenuItem> items;
    for (const PeriodPreset &preset : m_presets)
        items.push_back({preset.label, [this, span = preset.span] {
                             if (m_params.onChanged)
                                 m_params.onChanged(span);
                         }});
    items.push_back({kAcCustomRange, [this] { openCustomRange(); }});
    m_button->setItems(std::move(items));
    m_button->trigger()->setLabel(label());
    m_button->trigger()->setToolTip(tooltip());
    // The size policy is fixed, so a longer or shorter label needs the layout to ask for the size
    // hint again.
    updateGeometry();
}

} // namespace oz::accounting
