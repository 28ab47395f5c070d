/*
 * Keeps two copies of a spec, the one last handed in and a working copy that the fields edit, and
 * derives the row's look from how they differ. A submitted field goes through commit into the
 * working copy; a draft then passes it out through the save callback, while a saved spec waits for
 * its action area to ask for saving or discarding. State changes end in refresh, which sets the
 * highlights, the action face and the busy look. A render with a new revision replaces both copies
 * and drops unsaved edits. Hover normally comes from enter and leave events, but right after a
 * busy spell it is tracked through the window's events.
 */
#include "screens/task_panel/spec_row_inline.h"

#include "components/form_kit/ghost_text_field.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/change_highlight.h"
#include "screens/task_panel/spec_row_actions.h"
#include "screens/task_panel/spec_source_chip.h"

#include <toolkit/async/timer.h>

#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <iterator>

namespace oz {
namespace {

constexpr qreal kRowRadius = 8;
constexpr qreal kBusyOpacity = 0.5;

QFont fieldFont()
{
    return AppFonts::ui(13, 500);
}

QString quantityText(const PrintSpec &spec)
{
    // A missing quantity gives empty text, while a stored 0 gives "0", so the two stay distinct in
    // the field.
    return spec.quantity ? QString::number(*spec.quantity) : QString();
}

// One part of the row's width: its views from the left, the rest of it empty.
QWidget *rowPart(std::initializer_list<QWidget *> views, QWidget *trailing = nullptr)
{
    auto *part = new QWidget;
    auto *row = new QHBoxLayout(part);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (QWidget *view : views)
        row->addWidget(view);
    // The stretch takes up the spare width, which keeps the views packed to the left and pushes a
    // trailing widget to the right edge.
    row->addStretch(1);
    if (trailing)
        row->addWidget(trailing);
    return part;
}

} // namespace

QFont SpecRowInline::referenceFont()
{
    QFont mono = AppFonts::ui(12.5, 500);
    // The style hint matters when no family of the name set below is installed: font matching then
    // still looks for a fixed-pitch face.
    mono.setStyleHint(QFont::Monospace);
    mono.setFamily(QStringLiteral("monospace"));
    return mono;
}

// The field() calls in this list read m_theme, so the theme has to stay declared before the fields
// in the class. Remove goes straight to the owner's callback, whereas discard and save run through
// the row first because they act on the working copy.
SpecRowInline::SpecRowInline(const Shown &shown, Callbacks callbacks, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_spec(shown.spec)
    , m_working(shown.spec)
    , m_revision(shown.revision)
    , m_callbacks(std::move(callbacks))
    , m_theme(std::move(theme))
    , m_ref(field(Field::ref, QStringLiteral("specRef")))
    , m_width(field(Field::width, QStringLiteral("specWidth")))
    , m_height(field(Field::height, QStringLiteral("specHeight")))
    , m_quantity(field(Field::quantity, QStringLiteral("specQuantity")))
    , m_refFrame(new ChangeHighlight(m_ref, m_theme))
    , m_widthFrame(new ChangeHighlight(m_width, m_theme))
    , m_heightFrame(new ChangeHighlight(m_height, m_theme))
    , m_quantityFrame(new ChangeHighlight(m_quantity, m_theme))
    , m_refPart(rowPart({m_refFrame}))
    , m_actions(new SpecRowActions({.remove = [this] { if (m_callbacks.remove) m_callbacks.remove(); },
                                    .discard = [this] { discardLocalChanges(); },
                                    .save = [this] { saveLocalChanges(); }},
                                   m_theme))
    , m_chip(new SpecSourceChip(kChipSlot))
    , m_savingEnds(new tk::Timer(this))
{
    setObjectName(QStringLiteral("specRow"));
    m_refPart->setObjectName(QStringLiteral("specRowReference"));
    m_savingEnds->setSingleShot(true);
    connect(m_savingEnds, &tk::Timer::timeout, this, [this] {
        m_saving = false;
        refresh();
    });
    auto *times = plainLabel(QStringLiteral("specTimes"), QStringLiteral("\u00D7"), fieldFont(), m_theme, colours::kInkFaint);
    auto *pieces = plainLabel(QStringLiteral("specPcs"), QStringLiteral("pcs"), AppFonts::ui(12, 400), m_theme, colours::kInkMuted);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 2, 2);
    row->setSpacing(0);
    row->addWidget(m_chip);
    // The three parts share the width beside the chip about 3:4:2, as far as their minimum sizes
    // allow. When the reference part is hidden it takes no space, and the other two split the
    // width 4:2.
    row->addWidget(m_refPart, 3);
    row->addWidget(rowPart({m_widthFrame, times, m_heightFrame}), 4);
    row->addWidget(rowPart({m_quantityFrame, pieces}, m_actions), 2);
    // The keys go along the row as it reads, whatever order its parts were put together in.
    QWidget *const chain[] = {m_ref->editor(), m_width->editor(), m_height->editor(), m_quantity->editor(), m_actions};
    // Qt links tab stops only between widgets of one window, so this has to come after the layouts
    // have brought the parts under the row.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // The render below sees the revision already stored and skips its own reset, so the fields get
    // their first texts here.
    resetFields();
    render(shown);
}

GhostTextField *SpecRowInline::field(Field which, const QString &name)
{
    // Width, height and quantity share the numeric setup; the reference alone takes free text, the
    // monospaced font and wider limits.
    const bool numeric = which != Field::ref;
    auto *made = new GhostTextField({.initialText = {},
                                     .style = numeric ? fieldFont() : referenceFont(),
                                     .hint = which == Field::quantity ? QStringLiteral("0") : QString(),
                                     .mode = GhostFieldMode::inlineText,
                                     .onSubmit = [this, which](const QString &text) { commit(which, text); },
                                     .decimal = numeric,
                                     .minWidth = numeric ? 28 : 44,
                                     .maxWidth = numeric ? 72 : 132},
                                    m_theme);
    made->setObjectName(name);
    return made;
}

void SpecRowInline::render(const Shown &shown)
{
    // With an unchanged revision the incoming spec is ignored and local edits survive; just the
    // marks and the sheet below are taken over. To make the row show other values, the caller has
    // to pass a different revision.
    if (shown.revision != m_revision) {
        m_revision = shown.revision;
        m_spec = shown.spec;
        m_working = shown.spec;
        m_saving = false;
        m_savingEnds->stop();
        resetFields();
    }
    m_refPart->setVisible(!shown.singleReference);
    m_creating = shown.creating;
    m_deleting = shown.deleting;
    m_chip->setSheet(shown.sheet);
    refresh();
}

SpecFieldChanges SpecRowInline::changes() const
{
    // Reporting nothing for a draft keeps its frames unlit and its action area out of the changed
    // face, since its edits are not held back for a save.
    return isDraft() ? SpecFieldChanges{} : changesBetween(m_working, m_spec);
}

void SpecRowInline::commit(Field which, const QString &text)
{
    switch (which) {
    case Field::ref:
        m_working = m_working.copyWith({.ref = text});
        break;
    case Field::width:
        m_working = withWidthText(m_working, text);
        break;
    case Field::height:
        m_working = withHeightText(m_working, text);
        break;
    case Field::quantity:
        m_working = m_working.copyWith({.quantity = quantityFromText(text)});
        break;
    }
    // The draft path does not refresh here: m_spec stays as it was until a render brings a new
    // revision. Without a save callback a draft falls through to a plain refresh.
    if (isDraft() && m_callbacks.save)
        m_callbacks.save(m_working);
    else
        refresh();
}

void SpecRowInline::saveLocalChanges()
{
    // The mark and the timer are set before the callback runs, because the callback may lead
    // straight back into render, which clears both. Set afterwards, they would leave an already
    // updated row busy for the full 3000 ms. If no new revision arrives, the timer ends the busy
    // look; the working copy is untouched, so unsaved differences show again with their actions.
    m_saving = true;
    m_savingEnds->start(std::chrono::milliseconds(kSavingLookMs));
    refresh();
    // The editor usually hands the row the saved spec at once, which ends the saving look.
    if (m_callbacks.save)
        m_callbacks.save(m_working);
}

void SpecRowInline::discardLocalChanges()
{
    m_working = m_spec;
    resetFields();
    refresh();
}

void SpecRowInline::resetFields()
{
    const auto show = [](GhostTextField *field, const QString &text) {
        // Fields that already show the right text are not written to again.
        if (field->text() != text)
            field->showAsReported(text);
    };
    show(m_ref, m_working.ref.value_or(QString()));
    show(m_width, dimensionText(m_working.width()));
    show(m_height, dimensionText(m_working.height()));
    show(m_quantity, quantityText(m_working));
}

void SpecRowInline::refresh()
{
    const SpecFieldChanges changed = changes();
    m_refFrame->setChanged(changed.ref);
    m_widthFrame->setChanged(changed.width);
    m_heightFrame->setChanged(changed.height);
    m_quantityFrame->setChanged(changed.quantity);
    const bool busy = isBusy();
    // Busy wins over changed: while a save runs the copies still differ, yet the progress circle
    // shows instead of the two buttons.
    m_actions->setFace(busy ? SpecRowActions::Face::busy : changed.any() ? SpecRowActions::Face::changed : SpecRowActions::Face::clean);
    // m_lookBusy remembers the look last applied, so the effect and the hover state are touched
    // only on a switch and not on each refresh.
    if (busy != m_lookBusy) {
        m_lookBusy = busy;
        setAttribute(Qt::WA_TransparentForMouseEvents, busy);
        if (busy) {
            auto *half = new QGraphicsOpacityEffect(this);
            half->setOpacity(kBusyOpacity);
            setGraphicsEffect(half);
        } else {
            // Setting a null effect also deletes the old one, since the widget owns its effect.
            setGraphicsEffect(nullptr);
        }
        // Hover was not followed while busy: take it from where the pointer is now. The window
        // does not know the pointer entered this row, so it will not say when it leaves: the
        // row watches the pointer itself until then.
        const bool under = !busy && rect().contains(mapFromGlobal(QCursor::pos()));
        setHovered(under);
        watchPointer(under);
    }
    update();
}

void SpecRowInline::setHovered(bool hovered)
{
    m_hovered = hovered;
    m_actions->setRowHovered(hovered);
    update();
}

void SpecRowInline::watchPointer(bool watch)
{
    QWindow *shown = window()->windowHandle();
    // Nothing to do when watching is already off, or already on for the current window. If the row
    // has moved to another window, the code goes on and shifts the filter there.
    if (watch == bool(m_pointerWindow) && (!watch || m_pointerWindow == shown))
        return;
    if (m_pointerWindow)
        m_pointerWindow->removeEventFilter(this);
    // The handle is null until the window has a native counterpart, and then nothing is watched.
    // The QPointer also clears itself if the window is destroyed.
    m_pointerWindow = watch ? shown : nullptr;
    if (m_pointerWindow)
        m_pointerWindow->installEventFilter(this);
}

bool SpecRowInline::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pointerWindow) {
        // The move's position is relative to the window, so it goes through global coordinates to
        // be compared with the row's own rectangle.
        const bool left = event->type() == QEvent::Leave
                          || (event->type() == QEvent::MouseMove
                              && !rect().contains(mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint())));
        if (left) {
            watchPointer(false);
            setHovered(false);
        }
    }
    // The event is only observed; it goes on to the window as usual.
    return QWidget::eventFilter(watched, event);
}

void SpecRowInline::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // From here the window tells when the pointer leaves.
    watchPointer(false);
    // A save can begin or end with the pointer resting here, so a busy row takes no hover now and
    // refresh settles it when the row is free again.
    if (!isBusy())
        setHovered(true);
}

void SpecRowInline::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void SpecRowInline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1-pixel pen on the outermost pixels: a row 400 wide gets
    // its frame from 0.5 to 399.5, with no part of the line cut off.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Deleting is checked first and needs no hover; as it also makes the row busy, the tint is
    // seen through the half-opacity effect.
    if (m_deleting) {
        painter.setPen(QPen(faded(m_theme(colours::kDanger), 0.20), 1));
        painter.setBrush(faded(m_theme(colours::kDangerTint), 0.50));
        painter.drawRoundedRect(frame, kRowRadius, kRowRadius);
    } else if (m_hovered && !isBusy()) {
        painter.setPen(QPen(m_theme(colours::kBorder), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, kRowRadius, kRowRadius);
    }
}

} // namespace oz
