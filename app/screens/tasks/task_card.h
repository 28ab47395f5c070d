#pragma once
// The card of one task in a lane of the task board, painted by the lane's delegate: a white card
// with the priority as a strip along its left edge and as a pill, the name (wrapping; struck
// through when the billing is cancelled), the project, the assignee's avatar, the discussion
// (unread messages stand out), the due date coloured by urgency and the billing state unless it
// is pending. What it shows is worked out by `look` from the task, the members and the moment;
// the selection and the pill's colours come eased from the lane.
#include "components/screen_theme.h"
#include "core/models/member.h"
#include "core/models/project_row.h"
#include "core/models/task.h"
#include "screens/tasks/selection_pill.h"

#include <QColor>
#include <QDateTime>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <optional>
#include <vector>

class QPainter;

namespace oz {

struct TaskCardLook {
    enum class Due { none, overdue, soon, later };
    enum class Messages { none, unread, total };
    struct Billing {
        QString label;
        quint32 colour;
        const char *icon;
        friend bool operator==(const Billing &, const Billing &) = default;
    };

    Due due = Due::none;
    QString dueText; // "5 Mar 2026"
    Messages messages = Messages::none;
    QString messageText; // "2 unread", or the count
    bool struck = false; // the billing is cancelled
    std::optional<Billing> billing;
    std::optional<Member> assignee;
};

// A task's name laid out on a card `width` wide: shaped once, then drawn at every paint and
// read for the card's height, so that a repaint shapes no text.
class TaskCardName final
{
public:
    TaskCardName(const Task &task, int width);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int lines() const { return m_lines; }
    void draw(QPainter &painter, const QPointF &topLeft) const;

private:
    QTextLayout m_layout;
    int m_width;
    int m_lines;
};

class TaskCard final
{
public:
    static constexpr int kBorderMs = 180;
    static constexpr int kStripMs = 400;

    // What the lane eases: 0 to 1 towards selected, for the frame and for the strip, and the pill.
    struct Motion {
        qreal selected = 0;
        qreal strip = 0;
        QColor pillInk;
        QColor pillFill;
    };

    // The priority pill's three options.
    [[nodiscard]] static const SelectionPillOptions<TaskPriority> &priorityPill();
    [[nodiscard]] static QString priorityTitle(TaskPriority priority);
    // The day as "5 Mar 2026".
    [[nodiscard]] static QString fullDate(const QDate &date);
    // `now` in local time; the assignee is the first member, in list order, the task names.
    [[nodiscard]] static TaskCardLook look(const Task &task, const std::vector<Member> &members, const QDateTime &now);

    // The card's height at the width `name` was laid out at, the name wrapped (and the due date
    // under the meta line where that line cannot hold it).
    [[nodiscard]] static int height(const Task &task, const TaskCardName &name, const TaskCardLook &look, bool hasProject);
    // A guess at that height without measuring the text: the name's lines from its length at
    // the font's average letter, the due date on the meta line.
    [[nodiscard]] static int estimatedHeight(const Task &task, bool hasProject, int width);
    // The least height the card takes at any width: its name on one line, the due date on the
    // meta line.
    [[nodiscard]] static int shortestHeight(const Task &task, bool hasProject);
    // The frame's border width and the strip's rectangle for a motion: what selection changes.
    [[nodiscard]] static qreal borderWidth(qreal selected) { return 1 + 0.5 * selected; }
    [[nodiscard]] static QRectF stripRect(const QRectF &card, qreal strip);
    // `name` laid out at the card's width.
    static void paint(QPainter &painter, const QRectF &card, const Task &task, const TaskCardName &name, const ProjectRow &project,
                      const TaskCardLook &look, const Motion &motion, const ScreenTheme &theme);
};

} // namespace oz
