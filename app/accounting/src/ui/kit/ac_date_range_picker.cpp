/*
 * Shows the range picker as two overlay entries, a scrim and a panel, and turns what happens in
 * them into one future. The state lives in m_choice: typing, focus, day taps, hovering and month
 * steps change it, and render() copies its texts, errors and target back to the widgets. apply()
 * with a valid span and cancel() meet in finish(), which completes the future once and then takes
 * both entries away. open() is the way in: it ties the scrim to cancel() and places the panel by
 * its anchor.
 */
#include "accounting/src/ui/kit/ac_date_range_picker.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_month_grid.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_top_overlay.h"
#include "components/entrance_effect.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/modal_barrier.h>
#include <toolkit/navigation/overlay.h>

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

using Field = AcRangeChoice::Field;

constexpr int kRangePickerPadding = 12;
constexpr int kRangePickerEdge = 12;
constexpr int kRangePickerGap = 6;
constexpr qreal kRangePickerRadius = 12;
constexpr int kRangePickerInputHeight = 34;
constexpr qreal kRangePickerStartScale = 0.97;
constexpr auto kRangePickerEntrance = std::chrono::milliseconds(120);
constexpr QRgb kRangePickerScrim = 0x14000000; // black at alpha 20

// The anchor in the overlay's coordinates, when it has a size on screen.
std::optional<QRect> rangePickerAnchorRect(const QPointer<QWidget> &anchor, const QWidget &overlay)
{
    // The anchor can vanish or be hidden while the picker is open; the placement then falls back
    // to its fixed point.
    if (!anchor || !anchor->isVisible() || anchor->size().isEmpty())
        return std::nullopt;
    // Going through global coordinates does not require the overlay to be an ancestor of the
    // anchor.
    const QPoint topLeft = overlay.mapFromGlobal(anchor->mapToGlobal(QPoint(0, 0)));
    return QRect(topLeft, anchor->size());
}

} // namespace

// For an anchor at 700, 500 of 120 by 32 in an 800 by 600 window, the top below would be 538, and
// 538 + 392 + 12 passes 600, so the panel goes above at 500 - 392 - 6 = 102. To the right 700 +
// 312 + 12 passes 800, so the left becomes 700 + 120 - 312 = 508.
QPoint acRangePickerOrigin(std::optional<QRect> anchor, QSize window)
{
    if (!anchor)
        return {24, 80};
    int top = anchor->y() + anchor->height() + kRangePickerGap;
    // Planning with a fixed height keeps the panel from jumping above its anchor when an error
    // line makes it taller.
    if (top + kAcRangePickerPlannedHeight + kRangePickerEdge > window.height())
        top = std::max(kRangePickerEdge, anchor->y() - kAcRangePickerPlannedHeight - kRangePickerGap);
    int left = anchor->x();
    if (left + kAcRangePickerWidth + kRangePickerEdge > window.width())
        left = anchor->x() + anchor->width() - kAcRangePickerWidth;
    // In a narrow window the right-aligned left can be negative, so it is held at 12: an anchor at
    // 20, 100 wide, in a window of 300 gives -192 first.
    return {std::max(kRangePickerEdge, left), top};
}

// The grid is given the address of m_choice, which therefore has to be declared before it and live
// as long. Taps and month steps render everything, while hovering repaints the grid alone.
AcRangePicker::AcRangePicker(const DateSpan &span)
    : m_choice(span), m_from(new QLineEdit), m_to(new QLineEdit),
      m_grid(new AcMonthGrid(&m_choice, {.onTap = [this](QDate day) { m_choice.tap(day); render(); },
                                         .onHover = [this](std::optional<QDate> day) { m_choice.hover(day); m_grid->update(); },
                                         .onMonthStep = [this](int months) {
                                             m_choice.showMonth(m_choice.month().addMonths(months));
                                             render();
                                         }})),
      m_footer(acLabel(QStringLiteral("acRangeFooter"), {}, &AcText::muted)),
      m_cancel(acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { cancel(); })),
      m_apply(acButton(QStringLiteral("Apply"), ButtonRole::primary, [this] { apply(); }))
{
    setObjectName(QStringLiteral("acRangePicker"));
    setFocusPolicy(Qt::StrongFocus);
    m_cancel->setButtonSize(ButtonSize::small);
    m_apply->setButtonSize(ButtonSize::small);
    m_cancel->setObjectName(QStringLiteral("acRangeCancel"));
    m_apply->setObjectName(QStringLiteral("acRangeApply"));

    auto *fields = new QHBoxLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(kRangePickerGap);
    fields->addWidget(dateInput(Field::from, QStringLiteral("From")), 1, Qt::AlignTop);
    auto *arrow = new AcIconView(AcIcon::arrowRight, 14, &AcColors::slate400);
    auto *arrowColumn = new QVBoxLayout;
    // The margin is 16 + 10 + 4 = 30, where the 10 centres the 14-high arrow in the 34-high input.
    arrowColumn->setContentsMargins(0, 16 + (kRangePickerInputHeight - 14) / 2 + 4, 0, 0);
    arrowColumn->addWidget(arrow);
    arrowColumn->addStretch();
    fields->addLayout(arrowColumn);
    fields->addWidget(dateInput(Field::to, QStringLiteral("To")), 1, Qt::AlignTop);

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    footer->setSpacing(kRangePickerGap);
    m_footer->setMinimumWidth(0);
    // With its width ignored, a long summary cannot widen the panel; paintEvent() cuts the text to
    // the width the label gets.
    m_footer->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    footer->addWidget(m_footer, 1);
    footer->addWidget(m_cancel);
    footer->addWidget(m_apply);

    auto *column = new QVBoxLayout(this);
    // The shadow is painted inside this widget, so its room is added to the padding: 18 + 12 = 30
    // a side, and 312 + 36 = 348 for the whole width.
    column->setContentsMargins(kShadowRoom + kRangePickerPadding, kShadowRoom + kRangePickerPadding, kShadowRoom + kRangePickerPadding,
                               kShadowRoom + kRangePickerPadding);
    column->setSpacing(space::k10);
    column->addLayout(fields);
    column->addWidget(m_grid);
    column->addLayout(footer);
    setFixedWidth(kAcRangePickerWidth + 2 * kShadowRoom);
    // Needs the boxes that both dateInput() calls have stored.
    render();
}

AcRangePicker::~AcRangePicker()
{
    // A panel destroyed without finish() still answers, so the caller awaiting the result is not
    // left hanging.
    if (!m_done.isCompleted())
        m_done.complete(std::nullopt);
}

// Builds one labelled input and also stores its box in m_fromBox or m_toBox, so it must run for
// both fields before the first render().
QWidget *AcRangePicker::dateInput(Field field, const QString &label)
{
    QLineEdit *edit = field == Field::from ? m_from : m_to;
    edit->setObjectName(field == Field::from ? QStringLiteral("acRangeFrom") : QStringLiteral("acRangeTo"));
    edit->setAccessibleName(label);
    edit->installEventFilter(this);
    // No render() follows typing, so the error under an input is not renewed with each letter.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString &text) { m_choice.setText(field, text); });
    auto *box = new AcInputBox(acInputDecoration(currentDayFormat().hint()), edit);
    box->setErrorLines(2);
    box->outline()->setFixedHeight(kRangePickerInputHeight);
    (field == Field::from ? m_fromBox : m_toBox) = box;
    auto *view = new QWidget;
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k4);
    column->addWidget(acLabel(QStringLiteral("acRangeLabel"), label, &AcText::label));
    column->addWidget(box);
    return view;
}

QLineEdit *AcRangePicker::input(Field field) const
{
    return field == Field::from ? m_from : m_to;
}

AcInputBox *AcRangePicker::inputBox(Field field) const
{
    return field == Field::from ? m_fromBox : m_toBox;
}

QRect AcRangePicker::panelRect() const
{
    return rect().marginsRemoved(QMargins(kShadowRoom, kShadowRoom, kShadowRoom, kShadowRoom));
}

QSize AcRangePicker::sizeHint() const
{
    return QSize(kAcRangePickerWidth + 2 * kShadowRoom, layout()->sizeHint().height());
}

void AcRangePicker::render()
{
    for (const Field field : {Field::from, Field::to}) {
        QLineEdit *edit = input(field);
        // Setting an equal text would still send the cursor to the end while the user is editing.
        if (edit->text() != m_choice.text(field))
            edit->setText(m_choice.text(field));
        inputBox(field)->setError(m_choice.error(field));
        inputBox(field)->setTargeted(m_choice.target() == field);
    }
    // The tooltip holds the whole summary, since the label may show it cut.
    m_footer->setToolTip(m_choice.footer());
    m_grid->update();
    update();
    // The placement sizes the panel by sizeHint(), which an error line can change.
    updateGeometry();
}

void AcRangePicker::apply()
{
    const std::optional<DateSpan> span = m_choice.apply();
    // Rendering comes before the check so that a refused span leaves the panel open with its
    // errors showing.
    render();
    if (span)
        finish(span);
}

void AcRangePicker::cancel()
{
    finish(std::nullopt);
}

void AcRangePicker::finish(std::optional<DateSpan> span)
{
    if (m_finished)
        return;
    // Set before completing, so that a focus loss or second dismissal caused by the steps below
    // finds the picker already finished.
    m_finished = true;
    m_done.complete(std::move(span));
    if (auto *overlay = dynamic_cast<tk::Overlay *>(parentWidget())) {
        if (m_barrier)
            overlay->remove(m_barrier);
        // The panel itself goes last, and no member is touched after it.
        overlay->remove(this);
    }
}

void AcRangePicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the one-pixel border on pixel centres, which keeps it sharp.
    const QRectF panel = QRectF(panelRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintSoftShadow(painter, panel, kRangePickerRadius, SoftShadow{QColor::fromRgba(0x29000000), {0, 8}, 16, 0});
    painter.setPen(QPen(AcColors::line(), 1));
    painter.setBrush(AcColors::surface());
    painter.drawRoundedRect(panel, kRangePickerRadius, kRangePickerRadius);
    // The summary is cut to the room its label has once laid out.
    const QString footer = acElided(m_footer->font(), m_choice.footer(), m_footer->width());
    // setText() asks for another repaint, so setting an equal text here would repaint without end.
    if (m_footer->text() != footer)
        m_footer->setText(footer);
}

// Serves the keys pressed while the panel itself has the focus, or passed up by a child; the two
// inputs have theirs taken in eventFilter().
void AcRangePicker::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        apply();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool AcRangePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_from && watched != m_to)
        return QWidget::eventFilter(watched, event);
    const Field field = watched == m_from ? Field::from : Field::to;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            apply();
            // Consuming the key keeps it from passing up to keyPressEvent(), which would act on it
            // a second time.
            return true;
        }
        if (key == Qt::Key_Escape) {
            cancel();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        m_choice.focus(field);
        render();
        break;
    case QEvent::FocusOut:
        // Removing the panel takes the focus from its input, and a finished picker must not be
        // read and rendered again.
        if (!m_finished) {
            m_choice.read(field);
            render();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

AcRangePicker *AcRangePicker::open(QWidget *anchor, const DateSpan &span)
{
    tk::Overlay *overlay = acTopOverlayFor(anchor);
    auto *picker = new AcRangePicker(span);
    auto *barrier = new tk::ModalBarrier({.color = QColor::fromRgba(kRangePickerScrim), .dismissible = true,
                                          .accessibleName = QStringLiteral("Close")});
    picker->m_barrier = barrier;
    connect(barrier, &tk::ModalBarrier::dismissed, picker, &AcRangePicker::cancel);
    const QPointer<QWidget> anchored(anchor);
    // The scrim is inserted before the panel so that it lies beneath it.
    overlay->insert(barrier, tk::placement::fill());
    overlay->insert(picker, [anchored](const QWidget &layer, const QWidget &entry) {
        const QPoint origin = acRangePickerOrigin(rangePickerAnchorRect(anchored, layer), layer.size());
        const QPoint shadow(kShadowRoom, kShadowRoom);
        // The entry includes the shadow room, so it starts 18 up and left of the panel: an origin
        // of 508, 102 places it at 490, 84.
        return QRect(origin - shadow, entry.sizeHint());
    });
    // With the focus on the panel, Enter and Escape work before a field is chosen.
    picker->setFocus(Qt::PopupFocusReason);
    EntranceEffect::play(picker, kRangePickerEntrance, [](QPainter &painter, const QPixmap &picture, QPointF at, qreal progress) {
        // Only the opacity is eased: halfway through it is 0.875 while the scale is 0.985.
        const qreal eased = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress);
        const qreal scale = kRangePickerStartScale + (1 - kRangePickerStartScale) * progress;
        const QPointF corner = at + QPointF(kShadowRoom, kShadowRoom);
        painter.setOpacity(painter.opacity() * eased);
        // Scaling about the panel's visible corner, not the widget's, keeps that corner still as
        // the panel grows.
        painter.translate(corner);
        painter.scale(scale, scale);
        painter.translate(-corner);
        painter.drawPixmap(at, picture);
    });
    return picker;
}

tk::Future<std::optional<DateSpan>> showAcDateRangePicker(QWidget *anchor, const DateSpan &span)
{
    return AcRangePicker::open(anchor, span)->result();
}

} // namespace oz::accounting
