#pragma once
// The tax periods beside the return, newest first, in a panel 300 wide: each row the period's
// first and last day, its due date and a badge of where it stands; the chosen period's row is
// tinted with an accent bar along its left edge. A tap on a row chooses its period.
//
//   auto *list = new TaxPeriodList([this](const DateSpan &span) { choose(span); });
//   list->setPeriods(periods, selected.span, settings.filingFrequency);
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/enums.h"
#include "accounting/src/intents/tax_intents.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_tap_target.h"

#include <QWidget>

#include <functional>
#include <vector>

class QVBoxLayout;

namespace oz::accounting {

class AcPanel;

// Where a period stands, in the tone the pages show it in.
[[nodiscard]] AcBadgeLook taxPeriodBadge(const TaxPeriod &period);

class TaxPeriodRow final : public AcTapTarget
{
public:
    TaxPeriodRow(TaxPeriod period, bool selected, std::function<void()> onTap, QWidget *parent = nullptr);

    [[nodiscard]] const TaxPeriod &period() const { return m_period; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] const AcBadgeLook &badge() const { return m_badge; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TaxPeriod m_period;
    bool m_selected;
    AcBadgeLook m_badge;
};

class TaxPeriodList final : public QWidget
{
    Q_OBJECT
public:
    explicit TaxPeriodList(std::function<void(const DateSpan &)> onChoose, QWidget *parent = nullptr);

    void setPeriods(const std::vector<TaxPeriod> &periods, const DateSpan &selected, FilingFrequency frequency);

    [[nodiscard]] const std::vector<TaxPeriodRow *> &rows() const { return m_rows; }
    [[nodiscard]] AcPanel *panel() const { return m_panel; }

private:
    std::function<void(const DateSpan &)> m_onChoose;
    AcPanel *m_panel;
    QVBoxLayout *m_column;
    std::vector<TaxPeriodRow *> m_rows;
};

} // namespace oz::accounting
