/*
 * Draws the action icons of a row and reports the one chosen. The face decides what is there: a
 * close mark when clean, undo and check when changed, a spinner when busy. setFace starts every
 * change of look, from the width and the fade to the cursor and the focus policy. rectIn places
 * each action for painting, and rectOf asks it about the current face for clicks and tips, so what
 * a face lacks cannot be hit. The callbacks do the work, and the owner sets the next face.
 */
#include "screens/task_panel/spec_row_actions.h"

#include "components/app_icon.h"
#include "components/form_kit/form_icon.h"
#include "components/progress_ring.h"
#include "core/theme/theme_tokens.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kActionIconSide = 16;
constexpr int kSpinnerSide = 12;
constexpr qreal kFocusRingSide = 20;

const char *const kUndoDrawing = R"(<path d="M9 14L4 9l5-5"/><path d="M4 9h10.5a5.5 5.5 0 0 1 0 11H11"/>)";

// Start and end are equal, so the animation can be read as a settled value before it first runs.
QVariantAnimation *valueAnimation(QObject *owner, int ms, qreal start)
{
    auto *running = new QVariantAnimation(owner);
    running->setDuration(ms);
    running->setStartValue(start);
    running->setEndValue(start);
    return running;
}

// Goes on from the value reached so far, so turning back halfway does not jump: a mark shown at
// 0.5 fades from 0.5 to 0. The value is read first, because setting new ends can change it.
void restart(QVariantAnimation *running, qreal to)
{
    const QVariant from = running->currentValue();
    running->stop();
    running->setStartValue(from);
    running->setEndValue(to);
    running->start();
}

// Only the changed face holds two actions; going between clean and busy keeps the width.
int widthOf(SpecRowActions::Face face)
{
    return face == SpecRowActions::Face::changed ? SpecRowActions::kWide : SpecRowActions::kNarrow;
}

QString tipOf(SpecRowActions::Action action)
{
    switch (action) {
    case SpecRowActions::Action::discard:
        return QStringLiteral("Discard changes");
    case SpecRowActions::Action::save:
        return QStringLiteral("Save changes");
    case SpecRowActions::Action::remove:
        // The close mark has no tip, and event asks only about the other two.
        break;
    }
    return {};
}

} // namespace

SpecRowActions::SpecRowActions(Callbacks callbacks, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_callbacks(std::move(callbacks))
    , m_theme(std::move(theme))
    , m_width(valueAnimation(this, kWidthMs, kNarrow))
    , m_fade(valueAnimation(this, kFadeMs, 1))
    , m_closeShown(valueAnimation(this, kFadeMs, 0))
    , m_spinner(new ProgressRing(colours::kInkFaint, 1.5, kSpinnerSide, m_theme, this))
{
    setObjectName(QStringLiteral("specRowActions"));
    m_spinner->setObjectName(QStringLiteral("specRowSpinner"));
    setFixedWidth(kNarrow);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    m_spinner->setFixedSize(kSpinnerSide, kSpinnerSide);
    m_spinner->hide();
    // Each step sets a fixed width, so the layout around follows the animation, and resizeEvent
    // keeps the spinner in its slot.
    connect(m_width, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { setFixedWidth(qRound(value.toReal())); });
    for (QVariantAnimation *running : {m_fade, m_closeShown})
        connect(running, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void SpecRowActions::setFace(Face face)
{
    if (face == m_face)
        return;
    // Kept for paintEvent, which fades the old face out under the new one.
    m_previous = m_face;
    m_face = face;
    restart(m_width, widthOf(face));
    // Unlike the width, the fade begins at 0 each time, since it now stands for a new pair of
    // faces.
    m_fade->stop();
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->start();
    m_spinner->setVisible(face == Face::busy);
    setCursor(face == Face::busy ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // Only the close icon is reached by the keys; the row's edits are saved or discarded by mouse.
    setFocusPolicy(face == Face::clean ? Qt::TabFocus : Qt::NoFocus);
    // A new focus policy does not take away a focus already held, so it is given up here.
    if (face != Face::clean && hasFocus())
        clearFocus();
    update();
}

void SpecRowActions::setRowHovered(bool hovered)
{
    if (hovered == m_rowHovered)
        return;
    m_rowHovered = hovered;
    showClose();
}

void SpecRowActions::showClose()
{
    // Either the pointer on the row or the focus is enough, so a focused mark stays when the
    // pointer leaves.
    restart(m_closeShown, m_rowHovered || hasFocus() ? 1.0 : 0.0);
}

void SpecRowActions::keyPressEvent(QKeyEvent *event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Every other key, and any key on another face, goes to QWidget, which ignores it and so lets
    // the parent have it.
    if (!press || m_face != Face::clean)
        return QWidget::keyPressEvent(event);
    if (m_callbacks.remove)
        m_callbacks.remove();
}

void SpecRowActions::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Qt has already moved the focus when this event arrives, so showClose reads the new state.
    showClose();
    // The ring needs a repaint of its own: on a hovered row the mark is already shown and its
    // value does not change.
    update();
}

void SpecRowActions::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    showClose();
    update();
}

QRect SpecRowActions::slotFromRight(int k) const
{
    // Counted from the right edge, so slot 0 stays at the end while the width changes. At the
    // narrow width slot 1 lies wholly to the left of the widget and comes into view as it widens.
    return {width() - (k + 1) * kNarrow, 0, kNarrow, height()};
}

QRect SpecRowActions::rectIn(Face face, Action action) const
{
    if (face == Face::clean && action == Action::remove)
        return slotFromRight(0);
    if (face == Face::changed && action == Action::save)
        return slotFromRight(0);
    if (face == Face::changed && action == Action::discard)
        return slotFromRight(1);
    // An empty rectangle contains no point, which is how an action missing from the face is kept
    // from clicks and tips.
    return {};
}

QRect SpecRowActions::rectOf(Action action) const
{
    return rectIn(m_face, action);
}

void SpecRowActions::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // QRect rounds its centre down, and the added 1 makes up for it: in a slot 24 wide the centre
    // is 11, and 11 - 6 + 1 = 6 leaves 6 on either side of the 12 wide spinner.
    m_spinner->move(slotFromRight(0).center() - QPoint(kSpinnerSide / 2, kSpinnerSide / 2) + QPoint(1, 1));
}

void SpecRowActions::paintFace(QPainter &painter, Face face, qreal opacity) const
{
    const auto icon = [&](Action action, const auto &paint) {
        const QRect slot = rectIn(face, action);
        // The added half centres the box on the middle of the centre pixel: a centre at 12 gives
        // 4.5 to 20.5.
        paint(QRectF(slot.center().x() - kActionIconSide / 2.0 + 0.5, slot.center().y() - kActionIconSide / 2.0 + 0.5,
                     kActionIconSide, kActionIconSide));
    };
    painter.setOpacity(opacity);
    switch (face) {
    case Face::changed:
        icon(Action::discard, [&](const QRectF &box) { paintLineDrawing(painter, kUndoDrawing, box, m_theme(colours::kInkMuted)); });
        icon(Action::save, [&](const QRectF &box) { paintFormIcon(painter, FormIcon::Check, box, m_theme(colours::kSuccess)); });
        break;
    case Face::clean:
        // Two fades multiply: a face at 0.5 with the mark half shown gives 0.25. The focus ring
        // below is drawn at the same opacity.
        painter.setOpacity(opacity * m_closeShown->currentValue().toReal());
        icon(Action::remove, [&](const QRectF &box) { paintFormIcon(painter, FormIcon::Close, box, m_theme(colours::kDanger)); });
        if (hasFocus()) {
            painter.setPen(QPen(m_theme(colours::kPrimary), 1.5));
            painter.setBrush(Qt::NoBrush);
            const QPointF centre = QRectF(rectIn(face, Action::remove)).center();
            painter.drawRoundedRect(QRectF(centre.x() - kFocusRingSide / 2, centre.y() - kFocusRingSide / 2, kFocusRingSide, kFocusRingSide), 4, 4);
        }
        break;
    case Face::busy:
        break; // the progress circle is a view of its own
    }
}

void SpecRowActions::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal shown = m_fade->currentValue().toReal();
    // At 0.25 the old face is drawn at 0.75 under the new one; once the fade is done it is left
    // out.
    if (shown < 1)
        paintFace(painter, m_previous, 1 - shown);
    paintFace(painter, m_face, shown);
}

void SpecRowActions::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    // Tested against the current face, so during a fade the new icons take the click and the old
    // ones do not. The busy face has no rectangles and lets clicks do nothing.
    const auto hit = [&](Action action) { return rectOf(action).contains(at); };
    if (hit(Action::remove) && m_callbacks.remove)
        m_callbacks.remove();
    else if (hit(Action::discard) && m_callbacks.discard)
        m_callbacks.discard();
    else if (hit(Action::save) && m_callbacks.save)
        m_callbacks.save();
}

bool SpecRowActions::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        for (Action action : {Action::discard, Action::save}) {
            if (rectOf(action).contains(help->pos())) {
                // Given the rectangle, Qt hides the tip as soon as the pointer leaves that icon.
                QToolTip::showText(help->globalPos(), tipOf(action), this, rectOf(action));
                return true;
            }
        }
        // Away from the two icons a tip still showing is taken down, and the event is marked
        // ignored because no tip was given.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

} // namespace oz
