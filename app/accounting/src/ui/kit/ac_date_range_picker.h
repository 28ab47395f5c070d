#pragma once
// The compact range picker that pops up under the control that opened it: typed From and To
// fields over a month grid, a summary and Cancel and Apply. It opens as a modal layer over a
// faint scrim (a click there cancels), comes in over 120 ms, and completes with the chosen
// span, or none when cancelled; the caller keeps its span until then. Enter anywhere in the
// panel applies; Escape cancels.
//
//   const std::optional<DateSpan> chosen = co_await tk::guarded(this, showAcDateRangePicker(m_button, m_span));
#include "accounting/src/data/date_span.h"
#include "accounting/src/ui/kit/ac_range_choice.h"
#include "components/role_button.h"

#include <toolkit/async/completer.h>
#include <toolkit/async/future.h>

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

namespace oz::accounting {

class AcInputBox;
class AcMonthGrid;

inline constexpr int kAcRangePickerWidth = 312;
// The height the placement plans for, whatever the panel's own.
inline constexpr int kAcRangePickerPlannedHeight = 392;

// Where the panel's top-left corner goes in a window of `window` size: under the anchor
// (`anchor` in window coordinates), or above it when there is no room below, its right edge on
// the anchor's when there is no room to the right; 24 by 80 without an anchor.
[[nodiscard]] QPoint acRangePickerOrigin(std::optional<QRect> anchor, QSize window);

class AcRangePicker final : public QWidget
{
    Q_OBJECT
public:
    // Shows a picker over the outermost page stack of `anchor` (over its window when it is in
    // none), with its scrim; the overlay owns both.
    static AcRangePicker *open(QWidget *anchor, const DateSpan &span);
    ~AcRangePicker() override;

    [[nodiscard]] tk::Future<std::optional<DateSpan>> result() const { return m_done.future(); }
    [[nodiscard]] const AcRangeChoice &choice() const { return m_choice; }
    [[nodiscard]] QLineEdit *input(AcRangeChoice::Field field) const;
    [[nodiscard]] AcInputBox *inputBox(AcRangeChoice::Field field) const;
    [[nodiscard]] AcMonthGrid *grid() const { return m_grid; }
    [[nodiscard]] RoleButton *applyButton() const { return m_apply; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    // The panel without the room for its shadow, in this widget's coordinates.
    [[nodiscard]] QRect panelRect() const;

    void apply();
    void cancel();

    [[nodiscard]] QSize sizeHint() const override;
    static constexpr int kShadowRoom = 18;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AcRangePicker(const DateSpan &span);

    [[nodiscard]] QWidget *dateInput(AcRangeChoice::Field field, const QString &label);
    void finish(std::optional<DateSpan> span);
    void render();

    AcRangeChoice m_choice;
    QLineEdit *m_from;
    QLineEdit *m_to;
    AcInputBox *m_fromBox = nullptr;
    AcInputBox *m_toBox = nullptr;
    AcMonthGrid *m_grid;
    QLabel *m_footer;
    RoleButton *m_cancel;
    RoleButton *m_apply;
    QPointer<QWidget> m_barrier;
    tk::Completer<std::optional<DateSpan>> m_done;
    bool m_finished = false;
};

// Opens the picker anchored on `anchor`, starting from `span` (AcRangePicker::open).
[[nodiscard]] tk::Future<std::optional<DateSpan>> showAcDateRangePicker(QWidget *anchor, const DateSpan &span);

} // namespace oz::accounting
