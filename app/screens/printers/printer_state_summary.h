#pragma once
// A printer's state in words, as its card and its details panel show it: without a job, the
// look's icon with a title and a line chosen by status (boxed in the look's tint for the states
// that need attention); with one, the "NOW PRINTING" box with a pulsing dot, the time printed,
// the task's name and a moving bar. Compact (the card) cuts title and text at two lines each;
// full (the details) leaves the title whole and cuts the text at six. Also the printer badge,
// which both draw beside the names.
#include "components/screen_theme.h"
#include "core/models/printer.h"
#include "core/models/task_row.h"
#include "core/wire/date_time.h"
#include "screens/printers/printer_look.h"

#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

namespace oz {

struct StateSummaryTexts {
    QString title;
    QString text;
    QString elapsed; // empty without a known start
};

[[nodiscard]] StateSummaryTexts stateSummaryTexts(const Printer &printer, const TaskRow &task, const DateTime &now);
// `animationMs` is the time since the animations started: the dot swings 900 ms each way, the
// bar runs across in 1,400 ms.
void paintStateSummary(QPainter &painter, const QRectF &area, const Printer &printer, const StateSummaryTexts &texts, bool compact,
                       qint64 animationMs, const ScreenTheme &theme);
// The height the full form takes at `width`.
[[nodiscard]] qreal fullStateSummaryHeight(const Printer &printer, const StateSummaryTexts &texts, qreal width);

// A square of the look's tint with a printer icon in its colour, corners 0.28 of its side.
void paintPrinterBadge(QPainter &painter, const PrinterLook &look, const QRectF &square, const ScreenTheme &theme);

// The full summary as a view: it repaints its animations while a job runs and reads the time
// it shows on each paint, at least every 30 seconds.
class PrinterStateSummaryView final : public QWidget
{
    Q_OBJECT
public:
    explicit PrinterStateSummaryView(ScreenTheme theme, QWidget *parent = nullptr);

    void setState(const Printer &printer, const TaskRow &task);
    [[nodiscard]] StateSummaryTexts texts() const;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void followTicks();

    ScreenTheme m_theme;
    Printer m_printer;
    TaskRow m_task;
    qint64 m_started;
    int m_tick = 0;
};

} // namespace oz
