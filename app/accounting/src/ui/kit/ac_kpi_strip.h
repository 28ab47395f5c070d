#pragma once
// The band of figures at the top of a list page: a framed row of equal cells, each a label, a
// figure (already formatted by the page) and an optional note in a tone. On a phone the cells
// go two to a row, the last one full width when their number is odd. A cell with a callback
// reacts to the pointer and to a tap; a loading cell shows its label and placeholders only. A
// label or note cut to its cell's width keeps its whole text in the cell's tooltip.
//
//   strip->setItems({{.label = "Outstanding", .value = money.compact(open), .note = "3 open"},
//                    {.label = "Overdue", .value = money.compact(late), .tone = AcTone::negative,
//                     .onTap = [this] { showOverdue(); }}});
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_tone.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QGridLayout;

namespace oz {
class PulseLight;
}

namespace oz::accounting {

class AcPhoneWatch;

struct AcKpi {
    QString label;
    QString value;
    std::optional<QString> note;
    AcTone tone = AcTone::neutral;
    std::function<void()> onTap;
    bool loading = false;
};

class AcKpiStrip final : public QWidget
{
public:
    // One figure of the strip.
    class Cell final : public AcTapTarget
    {
    public:
        explicit Cell(AcKpi kpi, QWidget *parent = nullptr);

        [[nodiscard]] const AcKpi &kpi() const { return m_kpi; }
        // The rules along its top and left edges, as its place in the strip asks.
        void setRules(bool top, bool left);
        [[nodiscard]] bool hasTopRule() const { return m_ruleTop; }
        [[nodiscard]] bool hasLeftRule() const { return m_ruleLeft; }
        // How much the figure is shrunk to fit: 1 when it fits as it is.
        [[nodiscard]] qreal valueScale() const;
        [[nodiscard]] bool isHovered() const { return m_hovered; }
        [[nodiscard]] bool showsValue() const { return !m_kpi.loading; }

        [[nodiscard]] QSize sizeHint() const override;
        [[nodiscard]] QSize minimumSizeHint() const override;

    protected:
        void paintEvent(QPaintEvent *event) override;
        void resizeEvent(QResizeEvent *event) override;
        void enterEvent(QEnterEvent *event) override;
        void leaveEvent(QEvent *event) override;

    private:
        [[nodiscard]] int contentWidth() const;
        // Where the label, the figure and the note go.
        [[nodiscard]] QRect labelRoom() const;
        [[nodiscard]] int valueTop() const;
        [[nodiscard]] QRectF noteRoom() const;
        void holdWholeTextsInToolTip();

        AcKpi m_kpi;
        bool m_ruleTop = false;
        bool m_ruleLeft = false;
        bool m_hovered = false;
        PulseLight *m_valueSkeleton = nullptr;
        PulseLight *m_noteSkeleton = nullptr;
    };

    explicit AcKpiStrip(QWidget *parent = nullptr);

    void setItems(std::vector<AcKpi> items);
    [[nodiscard]] const std::vector<Cell *> &cells() const { return m_cells; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void arrange(bool phone);

    QGridLayout *m_grid;
    std::vector<Cell *> m_cells;
    AcPhoneWatch *m_phone;
};

} // namespace oz::accounting
