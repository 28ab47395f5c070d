#pragma once
// What the server creates for a jurisdiction, shown under the setup form: a panel titled after
// the regime's country, its tax authority under the title, and five lines each with an icon.
#include "accounting/src/domain/tax_regime.h"
#include "accounting/src/ui/kit/ac_icon.h"

#include <QWidget>

#include <vector>

namespace oz::accounting {

struct RegimeSummaryLine {
    AcIcon icon;
    QString text;

    friend bool operator==(const RegimeSummaryLine &, const RegimeSummaryLine &) = default;
};

// The country name the jurisdiction choice and the summary show: "Other / not listed" for
// the generic regime.
[[nodiscard]] QString regimeChoiceLabel(const TaxRegime &regime);
[[nodiscard]] QString regimeSummaryTitle(const TaxRegime &regime);
[[nodiscard]] std::vector<RegimeSummaryLine> regimeSummaryLines(const TaxRegime &regime);

class RegimeSummary final : public QWidget
{
public:
    explicit RegimeSummary(const TaxRegime &regime, QWidget *parent = nullptr);

    // Builds the panel anew for `regime` when it is another one.
    void setRegime(const TaxRegime &regime);

private:
    QString m_regimeId;
    QWidget *m_panel = nullptr;
};

} // namespace oz::accounting
