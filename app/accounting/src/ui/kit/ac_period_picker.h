#pragma once
// The period button of reports and registers: labelled with the standard period its span is
// (its dates in a tooltip), or with the dates themselves, and opening a menu of the seven
// standard periods and "Custom range…", which opens the range picker on the button. The page
// keeps the span and sets it again after each change; the presets follow the book's financial
// year, which the page hands over from the settings it watches (January while they load).
//
//   auto *period = new AcPeriodPicker({.span = m_span, .onChanged = [this](const DateSpan &span) { setSpan(span); }});
//   ref.watch(settingsProvider, this, [period](const tk::AsyncValue<BookSettings> &settings) { period->setSettings(settings); });
#include "accounting/src/data/date_span.h"
#include "accounting/src/domain/period_presets.h"
#include "accounting/src/domain/book_settings.h"

#include <toolkit/state/async_value.h>

#include <QWidget>

#include <functional>
#include <vector>

namespace oz::accounting {

class AcMenuButton;

inline const QString kAcCustomRange = QStringLiteral("Custom range…");

struct AcPeriodPickerParams {
    DateSpan span;
    std::function<void(const DateSpan &)> onChanged;
};

class AcPeriodPicker final : public QWidget
{
    Q_OBJECT
public:
    explicit AcPeriodPicker(AcPeriodPickerParams params, QWidget *parent = nullptr);

    void setSpan(const DateSpan &span);
    [[nodiscard]] const DateSpan &span() const { return m_params.span; }
    void setSettings(const tk::AsyncValue<BookSettings> &settings);
    [[nodiscard]] int fiscalYearStartMonth() const { return m_fiscalYearStartMonth; }

    [[nodiscard]] QString label() const;
    [[nodiscard]] QString tooltip() const;
    [[nodiscard]] AcMenuButton *button() const { return m_button; }
    // Opens the range picker on the button, as "Custom range…" does.
    void openCustomRange();

private:
    void render();

    AcPeriodPickerParams m_params;
    int m_fiscalYearStartMonth = 1;
    std::vector<PeriodPreset> m_presets;
    AcMenuButton *m_button;
};

} // namespace oz::accounting
