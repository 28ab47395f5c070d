/*
 * Words and drawing are kept apart: stateSummaryTexts turns a printer, its task and a moment into
 * strings, and paintStateSummary and fullStateSummaryHeight both work from those strings. isBusy()
 * is asked first everywhere, so the status only counts while there is no job. Painting and
 * measuring must agree on fonts, line limits and paddings, which is why these sit in small shared
 * helpers. The view stores the printer and task, builds the texts anew for each paint and height
 * query, and runs a timer while a busy printer is visible.
 */
#include "screens/printers/printer_state_summary.h"

#include "components/app_icon.h"
#include "core/models/task.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/painted_text.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/printer_time_texts.h"

#include <QDateTime>

#include <climits>
#include <cmath>
#include <QPainter>
#include <QTimerEvent>

namespace oz {
namespace {

constexpr QRgb kSummaryTitle = 0xFF334155;
constexpr qint64 kPulseHalfMs = 900;
constexpr qint64 kBarRunMs = 1400;
constexpr qreal kIconSide = 18;
// Fixed, because the box's rows sit at fixed offsets and the task's name has a single row, so a
// long name cannot make the box taller.
constexpr qreal kPrintingHeight = 70; // padding, the caps row, the task's line and the bar
// About 20 frames a second. The phases are computed from the clock, so a late tick makes the
// animation skip ahead and not slow down.
constexpr int kTickMs = 50;

struct SummaryWords {
    QString title;
    QString text;
    // Decides the tinted box and its padding, so the painting and the height must both read it.
    bool boxed;
};

// The switch has no default; a value outside the four cases falls through to empty texts without a
// box.
SummaryWords summaryWords(PrinterStatus status)
{
    switch (status) {
    case PrinterStatus::active:
        return {QStringLiteral("Ready for the next job"), QStringLiteral("Idle · can be assigned"), false};
    case PrinterStatus::maintenance:
        return {QStringLiteral("Under maintenance"), QStringLiteral("Not accepting jobs until set back to Ready"), true};
    case PrinterStatus::offline:
        return {QStringLiteral("Offline"), QStringLiteral("Powered off or unreachable"), false};
    case PrinterStatus::error:
        return {QStringLiteral("Fault reported"), QStringLiteral("Check the printer before assigning jobs"), true};
    }
    return {};
}

// The actual start wins over productionStartTime. Without a task, or with neither time set, there
// is no start and so no elapsed text.
std::optional<DateTime> startOf(const TaskRow &task)
{
    if (!task)
        return std::nullopt;
    return task->actualProductionStartTime ? task->actualProductionStartTime : task->productionStartTime;
}

QFont titleFont()
{
    return AppFonts::ui(13, 600);
}

QFont textFont()
{
    return AppFonts::ui(12, 400);
}

// Passed to drawLines and linesHeight alike; INT_MAX stands for no limit, so the full form never
// cuts a title.
int titleLines(bool compact)
{
    return compact ? 2 : INT_MAX;
}

int textLines(bool compact)
{
    return compact ? 2 : 6;
}

// Draws from the back to the front: box, dot, caps row, task's line, track, moving segment. The
// pen is switched to NoPen for the filled shapes and must be set again before each text that
// follows, since QPainter draws no text without a pen.
void paintPrinting(QPainter &painter, const QRectF &area, const StateSummaryTexts &texts, qint64 animationMs, const ScreenTheme &theme)
{
    const PrinterLook look = printingLook();
    const QColor colour = theme(look.color);
    painter.setPen(QPen(faded(colour, 0.18), 1));
    painter.setBrush(theme(look.tint));
    // A pen 1 wide is centred on the outline; the half pixel inset keeps the whole stroke inside
    // the area.
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius::k10, radius::k10);
    const QRectF inner = area.adjusted(space::k10, space::k8, -space::k10, -space::k8);

    // The dot's opacity swings 0.35 to 1 and back, 900 ms each way.
    const qint64 swing = animationMs % (2 * kPulseHalfMs);
    // A triangle wave between 0 and 1. At 450 ms t is 0.5 on the way up, at 1,350 ms it is (1800 -
    // 1350) / 900 = 0.5 on the way down, and both give an opacity of 0.675.
    const qreal t = swing < kPulseHalfMs ? qreal(swing) / kPulseHalfMs : qreal(2 * kPulseHalfMs - swing) / kPulseHalfMs;
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(colour, 0.35 + 0.65 * t));
    painter.drawEllipse(QRectF(inner.left(), inner.top() + 5, 6, 6));
    QFont caps = AppFonts::ui(10.5, 700);
    caps.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    painter.setFont(caps);
    painter.setPen(theme(look.ink));
    painter.drawText(QRectF(inner.left() + 12, inner.top(), inner.width(), 16), Qt::AlignLeft | Qt::AlignVCenter, texts.title);
    // Shares the caps row, aligned to the right, and keeps the ink set for the title.
    if (!texts.elapsed.isEmpty()) {
        painter.setFont(AppFonts::ui(11.5, 600));
        painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), 16), Qt::AlignRight | Qt::AlignVCenter, texts.elapsed);
    }
    painter.setFont(AppFonts::ui(13, 600));
    painter.setPen(theme(colours::kInk));
    drawOneLine(painter, QRectF(inner.left(), inner.top() + 20, inner.width(), 20), texts.text);

    // A bar without a value: a third of the track runs across it and starts again.
    const QRectF track(inner.left(), inner.bottom() - 3, inner.width(), 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(colour, 0.15));
    painter.drawRoundedRect(track, 1.5, 1.5);
    const qreal run = qreal(animationMs % kBarRunMs) / kBarRunMs;
    const qreal segment = track.width() / 3;
    // The segment starts wholly left of the track and ends wholly right of it, so the restart is
    // not seen. On a track 300 wide it is 100 wide and its left edge goes from -100 through 100 at
    // half time to 300.
    const QRectF moving(track.left() - segment + run * (track.width() + segment), track.top(), segment, 3);
    painter.save();
    // The clip hides the parts of the segment outside the track; save and restore keep it from
    // cutting what the caller paints next.
    painter.setClipRect(track);
    painter.setBrush(colour);
    painter.drawRoundedRect(moving, 1.5, 1.5);
    painter.restore();
}

} // namespace

// Takes the moment as an argument and reads no clock, so equal input gives equal texts. Without a
// job the task is ignored and elapsed stays empty.
StateSummaryTexts stateSummaryTexts(const Printer &printer, const TaskRow &task, const DateTime &now)
{
    if (!printer.isBusy()) {
        const SummaryWords words = summaryWords(printer.status);
        return {.title = words.title, .text = words.text};
    }
    // A busy printer whose task is missing or unnamed shows the job's number instead, such as
    // "Task #12", or "Task #0" if there is no job id either.
    StateSummaryTexts texts{.title = QStringLiteral("NOW PRINTING"),
                            .text = task && !task->name.isEmpty() ? task->name
                                                                  : QStringLiteral("Task #%1").arg(printer.currentJobId().value_or(0))};
    if (const std::optional<DateTime> start = startOf(task))
        texts.elapsed = elapsedText(*start, now);
    return texts;
}

// `texts` must come from the same printer: the box, icon and colours are chosen from the printer
// again and not from the strings. While a job runs `compact` has no effect. The painter's pen,
// brush and font are left changed.
void paintStateSummary(QPainter &painter, const QRectF &area, const Printer &printer, const StateSummaryTexts &texts, bool compact,
                       qint64 animationMs, const ScreenTheme &theme)
{
    if (printer.isBusy()) {
        paintPrinting(painter, area, texts, animationMs, theme);
        return;
    }
    const PrinterLook look = lookOf(printer);
    const bool boxed = summaryWords(printer.status).boxed;
    QRectF inner = area;
    if (boxed) {
        painter.setPen(QPen(faded(theme(look.color), 0.25), 1));
        painter.setBrush(theme(look.tint));
        painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius::k10, radius::k10);
        inner = area.adjusted(space::k10, space::k8, -space::k10, -space::k8);
    }
    paintLineDrawing(painter, look.icon, QRectF(inner.left(), inner.top() + 1, kIconSide, kIconSide), theme(look.color));
    const QRectF words = inner.adjusted(kIconSide + space::k8, 0, 0, 0);
    painter.setFont(titleFont());
    painter.setPen(theme(boxed ? look.ink : kSummaryTitle));
    // The height the title took places the text 2 below its last line, however many lines it
    // wrapped to.
    const qreal used = drawLines(painter, words, texts.title, titleLines(compact));
    painter.setFont(textFont());
    painter.setPen(theme(colours::kInkMuted));
    drawLines(painter, words.adjusted(0, used + 2, 0, 0), texts.text, textLines(compact));
}

// Repeats the layout of paintStateSummary without drawing: the same fonts, the same gap of 2, and
// a words' width less the icon, its gap and, if boxed, the side padding. A change to one must be
// made in the other, or the text is cut or leaves a gap.
qreal fullStateSummaryHeight(const Printer &printer, const StateSummaryTexts &texts, qreal width)
{
    if (printer.isBusy())
        return kPrintingHeight;
    const bool boxed = summaryWords(printer.status).boxed;
    const qreal padding = boxed ? 2 * space::k8 : 0;
    const qreal wordsWidth = width - (boxed ? 2 * space::k10 : 0) - kIconSide - space::k8;
    return padding + linesHeight(titleFont(), texts.title, wordsWidth, titleLines(false)) + 2
           + linesHeight(textFont(), texts.text, wordsWidth, textLines(false));
}

// Every measure scales with the width, so `square` must have equal sides. A side of 40 gives
// corners of 11.2 and a centred icon of 19.2.
void paintPrinterBadge(QPainter &painter, const PrinterLook &look, const QRectF &square, const ScreenTheme &theme)
{
    const qreal side = square.width();
    painter.setPen(QPen(faded(theme(look.color), 0.22), 1));
    painter.setBrush(theme(look.tint));
    painter.drawRoundedRect(square.adjusted(0.5, 0.5, -0.5, -0.5), 0.28 * side, 0.28 * side);
    const qreal icon = 0.48 * side;
    paintLineDrawing(painter, printerIcons::kPrinter, QRectF(square.center() - QPointF(icon / 2, icon / 2), QSizeF(icon, icon)),
                     theme(look.color));
}

// m_started is the zero point of both animations and is not reset by setState, so new data does
// not make the dot or bar jump.
PrinterStateSummaryView::PrinterStateSummaryView(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_started(QDateTime::currentMSecsSinceEpoch())
{
    setObjectName(QStringLiteral("stateSummary"));
    // The layout is to give exactly the height that heightForWidth returns for the width at hand,
    // neither stretched nor squeezed.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// New data can change the wrapped height, start or end a job and change the drawing, hence the new
// geometry, the timer check and the repaint. The printer must be stored before followTicks, which
// reads it.
void PrinterStateSummaryView::setState(const Printer &printer, const TaskRow &task)
{
    m_printer = printer;
    m_task = task;
    updateGeometry();
    followTicks();
    update();
}

StateSummaryTexts PrinterStateSummaryView::texts() const
{
    return stateSummaryTexts(m_printer, m_task, DateTime::now());
}

int PrinterStateSummaryView::heightForWidth(int width) const
{
    // Rounded up, since cutting the fraction off could clip the last line.
    return int(std::ceil(fullStateSummaryHeight(m_printer, texts(), width)));
}

QSize PrinterStateSummaryView::sizeHint() const
{
    return {360, heightForWidth(360)};
}

void PrinterStateSummaryView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintStateSummary(painter, QRectF(rect()), m_printer, texts(), false, QDateTime::currentMSecsSinceEpoch() - m_started, m_theme);
}

// The dot and the bar move only while a job runs and the summary is on screen; each frame also
// reads the time printed again.
void PrinterStateSummaryView::followTicks()
{
    // m_tick is 0 while no timer runs, so repeated calls neither start a second timer nor kill one
    // twice.
    const bool moving = m_printer.isBusy() && isVisible();
    if (moving && !m_tick)
        m_tick = startTimer(kTickMs);
    else if (!moving && m_tick) {
        killTimer(m_tick);
        m_tick = 0;
    }
}

void PrinterStateSummaryView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_tick)
        update();
    else
        QWidget::timerEvent(event);
}

void PrinterStateSummaryView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt has already updated isVisible() when it sends the show and hide events, so followTicks
    // sees the new value in both handlers.
    followTicks();
}

void PrinterStateSummaryView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    followTicks();
}

} // namespace oz
