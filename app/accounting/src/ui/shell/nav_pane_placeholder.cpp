/*
 * Lists the sections under group headings as a flat pane of fixed width, with a way back to the
 * workspace on top. The rows are built once in the constructor and stay; afterwards only the
 * highlight changes. A tap just calls the callback passed in and does not move the highlight, so
 * the owner must call setCurrent() for that, and no section is highlighted until it first does.
 */
#include "accounting/src/ui/shell/nav_pane_placeholder.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// The same width as kNavPaneWidth but a separate constant, so a change to one has to be made to
// the other if they are to stay equal.
constexpr int kPaneWidth = 230;
constexpr int kRowHeight = 26;

// One line of the pane: a section, or the way back to the workspace.
class PaneRow final : public AcTapTarget
{
public:
    PaneRow(QString label, std::function<void()> onTap, bool leading) : AcTapTarget(std::move(onTap)), m_label(std::move(label)), m_leading(leading)
    {
        setObjectName(QStringLiteral("acNavRow"));
        setAccessibleName(m_label);
        repaintOnHover();
        setFixedHeight(kRowHeight);
    }

    void setCurrent(bool current)
    {
        // Nothing else asks for a repaint when the current section changes, so without update()
        // the old highlight would stay until the next hover.
        m_current = current;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_current || underMouse()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(acWhite(m_current ? 0.1 : 0.05));
            // Inset by 1 above and below, so the fills of two neighbouring rows are 2 apart: a row
            // 26 high gets a fill 24 high.
            painter.drawRoundedRect(QRectF(rect()).adjusted(8, 1, -8, -1), 6, 6);
        }
        // Labels start at 18, or at 38 after the arrow, which leaves 180 for the text of the
        // leading row in a pane 230 wide.
        qreal x = 18;
        if (m_leading) {
            paintAcIcon(painter, AcIcon::arrowLeft, QRectF(x, (height() - 14) / 2.0, 14, 14), acWhite(0.7));
            x += 20;
        }
        painter.setFont(acFont(13, m_current ? 600 : 500));
        painter.setPen(acWhite(m_current ? 1.0 : 0.72));
        painter.drawText(QRectF(x, 0, width() - x - 12, height()), Qt::AlignLeft | Qt::AlignVCenter, m_label);
    }

private:
    QString m_label;
    bool m_leading;
    bool m_current = false;
};

class GroupHeading final : public QWidget
{
public:
    explicit GroupHeading(QString text) : m_text(std::move(text)) { setFixedHeight(22); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(AcText::eyebrow().font);
        painter.setPen(acWhite(0.45));
        // The 6 taken off the top pushes the text down, nearer the rows it heads than the ones
        // before it. The 18 on the left lines it up with their labels.
        painter.drawText(rect().adjusted(18, 6, -12, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text.toUpper());
    }

private:
    QString m_text;
};

} // namespace

NavPanePlaceholder::NavPanePlaceholder(std::function<void(AcSection)> onChoose, std::function<void()> onLeave, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("acNavPane"));
    setFixedWidth(kPaneWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(0);
    auto *leave = new PaneRow(QStringLiteral("Back to workspace"), std::move(onLeave), true);
    // Replaces the "acNavRow" set by PaneRow's constructor, so this row isn't taken for a section.
    leave->setObjectName(QStringLiteral("acBackToWorkspace"));
    column->addWidget(leave);
    QString group;
    for (const AcSection section : kAcSections) {
        // A heading goes in wherever the group differs from the previous section's, so sections of
        // one group must be neighbours in kAcSections or its heading is repeated.
        if (sectionGroup(section) != group) {
            group = sectionGroup(section);
            column->addWidget(new GroupHeading(group));
        }
        // Each row gets its own copy of `onChoose`, since the loop needs it again; `onLeave` has a
        // single user and could be moved.
        auto *row = new PaneRow(sectionLabel(section), [onChoose, section] { onChoose(section); }, false);
        m_rows[section] = row;
        column->addWidget(row);
    }
    column->addStretch();
}

void NavPanePlaceholder::setCurrent(AcSection section)
{
    // The cast holds because the constructor puts nothing but PaneRow objects into m_rows; any
    // other widget stored there would make it undefined behaviour. Setting every row clears the
    // previous highlight without having to remember it.
    for (const auto &[each, row] : m_rows)
        static_cast<PaneRow *>(row)->setCurrent(each == section);
}

void NavPanePlaceholder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), AcColors::sidebar());
    painter.fillRect(QRect(width() - 1, 0, 1, height()), AcColors::sidebarLine());
}

} // namespace oz::accounting
