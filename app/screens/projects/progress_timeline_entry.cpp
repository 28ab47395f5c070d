/*
 * Builds one entry of the timeline: a painted rail at the left and a clickable card at the right,
 * side by side in one row. The constructor creates everything from the log and the job list and
 * keeps just the log's id, the border state and the card, so a changed log needs a new entry. The
 * card paints its own frame and runs the caller's action on a click, while its labels lie in a
 * layout on top. texts() and struckJobs() read back from those labels rather than from stored
 * data.
 */
#include "screens/projects/progress_timeline_entry.h"

#include "components/app_icon.h"
#include "components/hairline.h"
#include "components/plain_label.h"
#include "components/status_circle.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/date_time_format.h"
#include "screens/projects/project_icons.h"
#include "screens/projects/status_badge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

// The marker is centred in this width, at x = 20, so one with a diameter above 40 would be cut off
// at the sides.
constexpr int kTimelineRailWidth = 40;
// Both the length of the upper connector and the top of the marker, so the line ends where the
// circle begins.
constexpr int kTimelineMarkerTop = 12;

// The rail: a short connector, the marker, and a connector to the bottom of the entry.
class TimelineRail final : public QWidget
{
public:
    // Only the width is fixed. The height follows the row, which lets the lower connector reach
    // the bottom of a card of any length.
    TimelineRail(StatusCircleLook marker, ScreenTheme theme) : m_marker(marker), m_theme(std::move(theme)) { setFixedWidth(kTimelineRailWidth); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal x = width() / 2.0;
        painter.setPen(QPen(m_theme(colours::kBorder), 2));
        painter.drawLine(QPointF(x, 0), QPointF(x, kTimelineMarkerTop));
        // Starts at the lower edge of the marker: with a diameter of 24 that is y = 12 + 24 = 36.
        // Leaving the marker's own area free keeps the line from showing through it.
        painter.drawLine(QPointF(x, kTimelineMarkerTop + m_marker.diameter), QPointF(x, height()));
        paintStatusCircle(painter, QRectF(x - m_marker.diameter / 2.0, kTimelineMarkerTop, m_marker.diameter, m_marker.diameter), m_marker, m_theme);
    }

private:
    StatusCircleLook m_marker;
    ScreenTheme m_theme;
};

// The card: white, light border or the issue's red one, pressed as a whole.
class TimelineCard final : public QWidget
{
public:
    // The border state is fixed for the card's lifetime; the hover state is the one thing that
    // changes after construction.
    TimelineCard(bool issueBorder, std::function<void()> onTap, ScreenTheme theme)
        : m_issueBorder(issueBorder), m_onTap(std::move(onTap)), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("timelineCard"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen is centred on the path, so the frame is moved in by half its width, 0.75 for an
        // issue and 0.5 otherwise, to keep the stroke inside the widget.
        const qreal border = m_issueBorder ? 1.5 : 1;
        // The issue colour comes before the hover colour, so a card with an issue stays red under
        // the pointer.
        painter.setPen(QPen(m_theme(m_issueBorder ? colours::kDanger : (m_hovered ? colours::kBorderStrong : colours::kBorder)), border));
        painter.setBrush(m_theme(colours::kSurface));
        painter.drawRoundedRect(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), radius::k12, radius::k12);
    }
    // The hover flag affects painting alone, so a change has to ask for a repaint.
    void enterEvent(QEnterEvent *) override { m_hovered = true; update(); }
    void leaveEvent(QEvent *) override { m_hovered = false; update(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Acts on release and checks the position, so a press can be called off by dragging out of
        // the card. An empty action is skipped, as calling an empty std::function throws.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }

private:
    bool m_issueBorder;
    bool m_hovered = false;
    std::function<void()> m_onTap;
    ScreenTheme m_theme;
};

class JobDot final : public QWidget
{
public:
    JobDot(QRgb colour, int side, ScreenTheme theme) : m_colour(colour), m_theme(std::move(theme)) { setFixedSize(side, side); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without a pen the fill reaches the edge of the ellipse with no outline around it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(m_colour));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    QRgb m_colour;
    ScreenTheme m_theme;
};

// Every text built here is a wrapping paragraph, so long names and descriptions make the card
// taller instead of wider.
QLabel *entryText(const QString &name, const QString &text, const QFont &font, QRgb colour, const ScreenTheme &theme)
{
    return plainParagraph(name, text, font, theme, colour);
}

// Done and open jobs get different label names; struckJobs() looks for "doneJob", so that string
// must stay the same in both places.
QWidget *jobLine(const JobItem &job, const ScreenTheme &theme)
{
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("jobLine"));
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k8);
    row->addWidget(new JobDot(job.done ? kJobDoneDot : kJobOpenDot, 6, theme));
    QFont font = AppFonts::ui(13, job.done ? 500 : 600);
    font.setStrikeOut(job.done);
    row->addWidget(entryText(job.done ? QStringLiteral("doneJob") : QStringLiteral("openJob"), job.name, font,
                            job.done ? colours::kInkFaint : colours::kInk, theme),
                   1);
    return line;
}

} // namespace

// m_issueBorder is declared before m_card and is therefore ready when the card is built with it.
// The theme is copied into the card, not moved, because the body goes on using it.
ProgressTimelineEntry::ProgressTimelineEntry(const ProgressLog &log, const std::vector<JobItem> &jobs, std::function<void()> onTap,
                                             ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_logId(log.id)
    , m_issueBorder(log.progressStatus() == ProgressStatus::issues)
    , m_card(new TimelineCard(m_issueBorder, std::move(onTap), theme))
{
    setObjectName(QStringLiteral("timelineEntry:") + log.id);
    // Asks for the timeline's variant of the look, whose issue badge wording and marker size
    // differ from the stage page's.
    const ProgressStatusLook look = progressStatusLook(log.progressStatus(), ProgressPage::timeline);

    auto *clock = new QLabel;
    clock->setPixmap(lineDrawingIcon(projectIcons::kClock, theme(colours::kInkMuted), 14).pixmap(14, 14));
    // A log without a due date, or one the formatter returns nothing for, shows "N/A".
    const QString due = CustomDateTimeFormatting::formatDisplay(log.dueDate).value_or(QStringLiteral("N/A"));
    auto *dueLine = new QHBoxLayout;
    dueLine->setSpacing(space::k4);
    dueLine->addWidget(clock);
    dueLine->addWidget(entryText(QStringLiteral("due"), due, type::caption(), colours::kInkMuted, theme), 1);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k4);
    titles->addWidget(entryText(QStringLiteral("stage"), stageTitle(log.status), AppFonts::ui(16, 700), colours::kInk, theme));
    titles->addLayout(dueLine);
    auto *top = new QHBoxLayout;
    top->setSpacing(space::k12);
    top->addLayout(titles, 1);
    top->addWidget(new StatusBadge(look.badge, look.badgeColour, theme), 0, Qt::AlignTop);

    // The layout belongs to the card, not to the entry, so all the labels become the card's
    // children; texts() and struckJobs() depend on that when they search m_card.
    auto *column = new QVBoxLayout(m_card);
    column->setContentsMargins(space::k16, space::k14, space::k16, space::k14);
    column->setSpacing(space::k10);
    column->addLayout(top);
    // An empty description is treated like a missing one and gets the fainter placeholder.
    const bool described = log.description && !log.description->isEmpty();
    column->addWidget(entryText(QStringLiteral("description"), described ? *log.description : QStringLiteral("No description"), type::bodySmall(),
                               described ? colours::kInkSoft : colours::kInkFaint, theme));
    // The dividing line belongs to the job list, so a stage without jobs shows neither.
    if (!jobs.empty()) {
        column->addWidget(hairline(colours::kBorder, theme));
        for (const JobItem &job : jobs)
            column->addWidget(jobLine(job, theme));
    }

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k12);
    // Added without an alignment, so the row stretches the rail to the full height of the entry.
    row->addWidget(new TimelineRail(look.marker, theme));
    auto *cardColumn = new QVBoxLayout;
    // The gap below the card lies inside the entry, not between entries. The rail spans it too, so
    // its line runs on past the bottom of the card.
    cardColumn->setContentsMargins(0, 0, 0, space::k16);
    cardColumn->addWidget(m_card);
    row->addLayout(cardColumn, 1);
}

QStringList ProgressTimelineEntry::texts() const
{
    QStringList texts;
    // The clock is also a QLabel, but it holds a pixmap and no text, so the empty check leaves it
    // out.
    for (const QLabel *label : m_card->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            texts.append(label->text());
    return texts;
}

QStringList ProgressTimelineEntry::struckJobs() const
{
    QStringList names;
    // Checks the font as well as the name, so the result reflects what is really drawn with a
    // strike.
    for (const QLabel *label : m_card->findChildren<QLabel *>(QStringLiteral("doneJob")))
        if (label->font().strikeOut())
            names.append(label->text());
    return names;
}

} // namespace oz
