#pragma once
// The card on the Overview tab of a printing task: which printer the job runs on (with its
// name and location), for how long and since when, behind a printer tile whose live dot
// pulses (still when the platform asks for reduced motion), and, when the user may, a footer
// to choose or change the printer. The times refresh every 30 s. A printer the holder does not
// list yet is asked for once in the card's life, through `fetchPrinters`; the card made anew
// (the task printing again) may ask again.
#include "components/screen_theme.h"
#include "core/models/printer.h"
#include "core/models/task_row.h"

#include <QDateTime>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace tk {
class Timer;
}

namespace oz {

class RoleButton;

class NowPrintingCard final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBodyHeight = 72;
    static constexpr std::chrono::milliseconds kRefresh{30000};
    static constexpr std::chrono::milliseconds kPulseHalf{1400};
    static constexpr qreal kDotLow = 0.35;

    NowPrintingCard(std::function<void()> changePrinter, std::function<void()> fetchPrinters, ScreenTheme theme = ScreenTheme::current(),
                    QWidget *parent = nullptr);

    // `mayChangePrinter`: the footer is offered.
    void render(const TaskRow &task, const std::vector<Printer> &printers, bool mayChangePrinter);
    // The printers as the holder lists them now, for the same task.
    void showPrinters(const std::vector<Printer> &printers);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString detailLine() const { return m_detail; }
    // Empty without a start time.
    [[nodiscard]] QString elapsed() const { return m_elapsed; }
    [[nodiscard]] QString since() const { return m_since; }
    [[nodiscard]] bool matchedPrinter() const { return m_matched; }
    [[nodiscard]] bool requestedPrinters() const { return m_requested; }
    // The live dot's opacity now.
    [[nodiscard]] qreal dotOpacity() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    std::function<void()> m_fetchPrinters;
    ScreenTheme m_theme;
    TaskRow m_task;
    std::vector<Printer> m_printers;
    QString m_title;
    QString m_detail;
    QString m_elapsed;
    QString m_since;
    bool m_matched = false;
    bool m_requested = false;
    QWidget *m_footer;
    RoleButton *m_action;
    tk::Timer *m_refresh;
    tk::Timer *m_pulse = nullptr; // made on first use; none while motion is reduced
    QDateTime m_pulseStarted;
};

} // namespace oz
