/*
 * Shows a task's name with its project below, where the project may arrive later than the name.
 * The line starts with a skeleton chip in the project's place, and `showProject` puts a
 * `ProjectChip` there instead. The link and the chip both paint their own text: the hover flag
 * picks the target colour, and the transition's `follow` turns it into the colour for the current
 * paint. Each measures with the font it paints in, so size and drawing agree.
 */
#include "screens/materials/task_project_line.h"

#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/inline_skeleton_bar.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

namespace oz {

using namespace std::chrono_literals;

// The task's name on at most two lines, the second cut with an ellipsis.
class TaskProjectLine::TaskLink final : public QWidget
{
public:
    TaskLink(const QString &name, ScreenTheme theme)
        : m_name(name)
        , m_theme(std::move(theme))
        , m_hover(this)
        , m_ink(this, 100ms)
    {
        setObjectName(QStringLiteral("taskLink"));
        // The name is painted and not held by a label, so assistive tools get it from here.
        setAccessibleName(name);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // Uses the same `lines` as `paintEvent`, so the height fits what is drawn. Rounded up once for
    // the whole text: at a line height of 16.5 two lines take 33 and one takes 17.
    [[nodiscard]] int heightForWidth(int width) const override { return int(std::ceil(lines(width).size() * lineHeight())); }
    [[nodiscard]] QSize sizeHint() const override { return {200, heightForWidth(200)}; }
    // One line high at the least, whatever the name's length.
    [[nodiscard]] QSize minimumSizeHint() const override { return {40, int(std::ceil(lineHeight()))}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QFont font = textFont();
        font.setUnderline(m_hover.isOn());
        painter.setFont(font);
        painter.setPen(m_ink.follow(m_theme(m_hover.isOn() ? colours::kPrimary : colours::kInkSlate)));
        qreal top = 0;
        for (const QString &line : lines(width())) {
            painter.drawText(QRectF(0, top, width(), lineHeight()), Qt::AlignLeft | Qt::AlignVCenter, line);
            top += lineHeight();
        }
    }

private:
    [[nodiscard]] static QFont textFont() { return AppFonts::ui(13, 600); }
    [[nodiscard]] static qreal lineHeight() { return QFontMetricsF(textFont()).height(); }

    [[nodiscard]] QStringList lines(int width) const
    {
        QTextLayout layout(m_name, textFont());
        layout.beginLayout();
        QStringList shown;
        while (shown.size() < 2) {
            // Goes on where the previous line ended and is invalid once the text has run out, so a
            // short name gives a single entry.
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // Setting the width is what breaks the line, and the floor of 1 keeps it positive when
            // the widget has no width yet.
            line.setLineWidth(std::max(1, width));
            if (shown.size() == 1) {
                // Takes all the remaining text and not just what fits on the line, so that
                // `elidedText` can see the overflow and cut it. A rest that fits comes back
                // unchanged.
                const QString rest = m_name.mid(line.textStart());
                shown << QFontMetricsF(textFont()).elidedText(rest, Qt::ElideRight, width);
                break;
            }
            // Trimming drops the space at which the line was broken.
            shown << m_name.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return shown;
    }

    QString m_name;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    ColourTransition m_ink;
};

// A small rounded chip: a dot in the project's colour and its name; darker under the pointer.
class TaskProjectLine::ProjectChip final : public QWidget
{
public:
    ProjectChip(ProjectRow project, ScreenTheme theme)
        : m_project(std::move(project))
        , m_theme(std::move(theme))
        , m_hover(this)
        , m_fill(this, 120ms)
        , m_frame(this, 120ms)
        , m_ink(this, 120ms)
    {
        setObjectName(QStringLiteral("projectChip"));
        setAccessibleName(m_project->name);
        setCursor(Qt::PointingHandCursor);
        // The size is fixed from the name at construction, so `m_project` must be set by then.
        // Another project needs a new chip.
        setFixedSize(sizeHint());
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // Left margin 8, dot 7 and gap 5 add up to the 20 at which `paintEvent` starts the name; 9
        // follow it on the right. A name 40.2 wide gives 69.2, rounded up to 70. Change these
        // together with the offsets there.
        return {int(std::ceil(8 + 7 + 5 + QFontMetricsF(textFont()).horizontalAdvance(m_project->name) + 9)), 20};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool hovered = m_hover.isOn();
        // Frame, fill and ink each have their own transition, as each moves between a different
        // pair of colours.
        painter.setPen(QPen(m_frame.follow(m_theme(hovered ? colours::kBorderStrong : colours::kBorder)), 1));
        painter.setBrush(m_fill.follow(m_theme(hovered ? colours::kBorder : colours::kSurfaceMuted)));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(toQColor(m_project->color).rgba()));
        // Centred by hand: at a height of 20 the dot runs from 6.5 to 13.5.
        painter.drawEllipse(QRectF(8, height() / 2.0 - 3.5, 7, 7));
        painter.setFont(textFont());
        painter.setPen(m_ink.follow(m_theme(hovered ? colours::kInkSlate : colours::kInkMuted)));
        painter.drawText(QRectF(20, 0, width() - 20, height()), Qt::AlignLeft | Qt::AlignVCenter, m_project->name);
    }

private:
    [[nodiscard]] static QFont textFont() { return AppFonts::ui(11, 600); }

    ProjectRow m_project;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    ColourTransition m_fill;
    ColourTransition m_frame;
    ColourTransition m_ink;
};

TaskProjectLine::TaskProjectLine(const QString &taskName, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_link(new TaskLink(taskName, m_theme))
    , m_project(inlineSkeletonChip(m_theme))
{
    setObjectName(QStringLiteral("taskProjectLine"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k4);
    column->addWidget(m_link);
    // Aligned left so that the column does not stretch the skeleton to its full width.
    column->addWidget(m_project, 0, Qt::AlignLeft);
}

// `m_project` is whatever stands in the project's place, the skeleton at first and a chip
// afterwards, so a further call replaces the earlier chip in the same way.
void TaskProjectLine::showProject(const ProjectRow &project)
{
    auto *chip = new ProjectChip(project, m_theme);
    layout()->replaceWidget(m_project, chip);
    // The layout lets go of the old widget without deleting it. The pointer has to be set anew
    // straight after, or the next call would work on a deleted widget.
    delete m_project;
    m_project = chip;
}

} // namespace oz
