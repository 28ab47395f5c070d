/*
 * Lays out the task's name, the stage line and the milestone track, and keeps them in step with a
 * task. render() pushes the task's values down into the child widgets; edits travel the other way,
 * through the two callbacks given to the constructor. Two remembered names steer the name field:
 * the one last shown decides when render() may overwrite the text, and together with the one last
 * committed it tells whether typed text is still unsaved.
 */
#include "screens/task_panel/panel_header.h"

#include "components/form_kit/ghost_text_field.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/milestone_track.h"
#include "screens/task_panel/panel_badge.h"
#include "screens/task_panel/stage_pill.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

// The hint, grey, with the next stage's label set apart in a darker, heavier type; right-aligned
// on one line and cut with an ellipsis when the line is short.
class HintLine final : public QWidget
{
public:
    // Keeps the address of the hint, not a copy. The owner must keep the object alive and call
    // update() after changing it, as PanelHeader::render() does.
    HintLine(const HeaderHint &hint, ScreenTheme theme) : m_hint(&hint), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("headerHint"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setMinimumWidth(0);
    }

    // No width of its own, so a long hint does not widen the panel; the stretch in the stage line
    // gives it the room left over.
    [[nodiscard]] QSize sizeHint() const override { return {0, 20}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QFont plain = AppFonts::ui(12, 400);
        const QFont strong = AppFonts::ui(12, 600);
        const int plainWidth = QFontMetrics(plain).horizontalAdvance(m_hint->text);
        const int strongWidth = m_hint->stage ? QFontMetrics(strong).horizontalAdvance(*m_hint->stage) : 0;
        // Eliding works on one string in one font, so a line that is too short gets the whole hint
        // in the plain type and loses the darker stage label.
        if (plainWidth + strongWidth > width()) {
            painter.setFont(plain);
            painter.setPen(m_theme(colours::kInkFaint));
            painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(m_hint->whole(), Qt::ElideRight, width()));
            return;
        }
        // Both parts are placed from the right edge: in a width of 200, a text of 30 and a stage
        // of 60 start at 110 and 140.
        const int left = width() - plainWidth - strongWidth;
        painter.setFont(plain);
        painter.setPen(m_theme(colours::kInkFaint));
        // The extra point keeps whole-number widths from clipping the last letter.
        painter.drawText(QRect(left, 0, plainWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, m_hint->text);
        if (m_hint->stage) {
            painter.setFont(strong);
            painter.setPen(m_theme(colours::kInkMuted));
            painter.drawText(QRect(left + plainWidth, 0, strongWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, *m_hint->stage);
        }
    }

private:
    const HeaderHint *m_hint;
    ScreenTheme m_theme;
};

} // namespace

// Members are initialised in the order the header declares them, not the order written here.
// m_theme has to stay ahead of the children that receive it, and m_hint ahead of the HintLine that
// keeps its address.
PanelHeader::PanelHeader(std::function<void(const QString &)> onNameCommitted, std::function<void(TaskStatus)> onStageChosen,
                         ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_name(new GhostTextField({.style = AppFonts::ui(18, 700),
                                 .hint = QStringLiteral("Task name"),
                                 .mode = GhostFieldMode::singleLine,
                                 .onSubmit =
                                     [this, commit = std::move(onNameCommitted)](const QString &text) {
                                         // Recorded before the callback runs, so hasTypedName()
                                         // already answers false for this text if the callback
                                         // leads to that question.
                                         m_committedName = text;
                                         commit(text);
                                     }},
                                m_theme))
    , m_stage(new StagePill(m_theme))
    , m_cancelled(new PanelBadge(QStringLiteral("Cancelled"), colours::kDangerInk, colours::kDangerTint, m_theme))
    , m_hintView(new HintLine(m_hint, m_theme))
    , m_track(new MilestoneTrack(std::move(onStageChosen), m_theme))
{
    setObjectName(QStringLiteral("panelHeader"));
    m_name->setObjectName(QStringLiteral("taskNameField"));
    m_cancelled->setObjectName(QStringLiteral("cancelledBadge"));
    m_cancelled->setToolTip(QStringLiteral("This task is cancelled. Change its billing status to move it between stages."));
    auto *stageLine = new QHBoxLayout;
    stageLine->setSpacing(space::k8);
    stageLine->addWidget(m_stage);
    stageLine->addWidget(m_cancelled);
    stageLine->addWidget(m_hintView, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k12, space::k12, space::k16, space::k12);
    column->setSpacing(space::k8);
    column->addWidget(m_name);
    column->addLayout(stageLine);
    column->addSpacing(space::k4);
    column->addWidget(m_track);
}

void PanelHeader::render(const Task &task, bool busy)
{
    // Compared with the name last shown, not with the field's text. If the user is typing "Box B"
    // over "Box A" and only the billing changes, the typing stays. The remembered name is empty at
    // first, so the first render fills the field even for an unnamed task.
    if (m_shownName != task.name) {
        m_shownName = task.name;
        m_name->setText(task.name);
    }
    m_stage->setStage(task.status());
    m_stage->setBusy(busy);
    m_track->render(task.status(), !busy && task.billingStatus != BillingStatus::cancelled);
    m_cancelled->setVisible(task.billingStatus == BillingStatus::cancelled);
    const HeaderHint hint = headerHint(task);
    if (hint != m_hint) {
        // Changed in place, since HintLine reads this very object; without the update() below it
        // would go on showing the old text.
        m_hint = hint;
        m_hintView->setToolTip(hint.whole());
        m_hintView->update();
    }
}

// Sets the field unconditionally. render() could not do this, because the stored name equals the
// one last shown and it would leave the rejected text standing.
void PanelHeader::restoreName(const QString &name)
{
    m_shownName = name;
    m_name->setText(name);
}

bool PanelHeader::hasTypedName() const
{
    const QString typed = m_name->text();
    // Outer blanks do not count as a change from the shown name, but the committed text must match
    // exactly. With "Vase" shown, " Vase " gives false and "Vase 2" gives true until it is
    // submitted; after that it gives false even while the task still carries the old name.
    return typed.trimmed() != m_shownName.value_or(QString()).trimmed() && typed != m_committedName;
}

} // namespace oz
