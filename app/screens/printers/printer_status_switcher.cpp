/*
 * Control runs in a circle through the owner: a tap on a choice calls onChange with its status,
 * and the selection moves only when the owner calls render with the new state. The switcher's
 * render works out for each choice whether it is selected and open, and the choice derives its
 * enabling, cursor, opacity and colours from these two flags. Until the first render no choice is
 * open, so no tap is passed on.
 */
#include "screens/printers/printer_status_switcher.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/printer_info_note.h"
#include "screens/printers/printer_look.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kChoiceHeight = 44;
constexpr qreal kClosedOpacity = 0.45;
constexpr auto kEase = std::chrono::milliseconds(150);

} // namespace

PrinterStatusChoice::PrinterStatusChoice(PrinterStatus status, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_status(status)
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_fill(this, kEase)
    , m_border(this, kEase)
{
    // The status's number is the index into the name table, so the names must stand in the order
    // of the enum's values.
    setObjectName(QStringLiteral("statusChoice_") + QString::fromLatin1(EnumNames<PrinterStatus>::kNames[size_t(status)].data()));
    setText(statusLook(status).label);
    // The choices take no keyboard focus, neither by a tap nor by the Tab key.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Both flags must be stored before the cursor is chosen, as isTappable() reads them.
void PrinterStatusChoice::render(bool selected, bool open)
{
    m_selected = selected;
    m_open = open;
    // Disabled, a tap reaches nothing; the chosen one stays enabled but does nothing.
    setEnabled(open);
    setCursor(isTappable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

// The chosen one keeps full strength even when closed, so the current status stays readable while
// the rest are locked.
qreal PrinterStatusChoice::drawnOpacity() const
{
    return !m_open && !m_selected ? kClosedOpacity : 1.0;
}

QSize PrinterStatusChoice::sizeHint() const
{
    return {160, kChoiceHeight};
}

void PrinterStatusChoice::paintEvent(QPaintEvent *)
{
    const PrinterLook look = statusLook(m_status);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(drawnOpacity());
    const QColor colour = m_theme(look.color);
    // Selection comes before hover, and hover counts only where a tap would do something.
    const QColor fill = m_selected                       ? m_theme(look.tint)
                        : isTappable() && m_hover.isOn() ? m_theme(colours::kPage)
                                                         : m_theme(colours::kSurface);
    const QColor border = m_selected ? faded(colour, 0.5) : m_theme(colours::kBorder);
    const qreal line = m_selected ? 1.5 : 1.0;
    // Only the two colours go through follow; the line's width, the font weight and the ink switch
    // at once.
    painter.setPen(QPen(m_border.follow(border), line));
    painter.setBrush(m_fill.follow(fill));
    painter.drawRoundedRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2), radius::k10, radius::k10);
    const qreal middle = height() / 2.0;
    paintLineDrawing(painter, look.icon, QRectF(space::k12, middle - 9, 18, 18), colour);
    painter.setFont(AppFonts::ui(13, m_selected ? 700 : 500));
    painter.setPen(m_selected ? m_theme(look.ink) : m_theme(colours::kInkSoft));
    const qreal textLeft = space::k12 + 18 + space::k8;
    painter.drawText(QRectF(textLeft, 0, width() - textLeft, height()), Qt::AlignLeft | Qt::AlignVCenter, look.label);
    if (m_selected)
        paintLineDrawing(painter, printerIcons::kCheck, QRectF(width() - space::k12 - 16, middle - 8, 16, 16), m_theme(look.ink));
}

// The widgets are created without a parent; adding the grid and the note to this widget's layout
// makes them its children, which then own their lifetime.
PrinterStatusSwitcher::PrinterStatusSwitcher(std::function<void(PrinterStatus)> onChange, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_note(new PrinterInfoNote(kLockNote, theme))
{
    setObjectName(QStringLiteral("statusSwitcher"));
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(space::k8);
    for (PrinterStatus status : {PrinterStatus::active, PrinterStatus::maintenance, PrinterStatus::offline, PrinterStatus::error}) {
        const int index = int(status);
        auto *choice = new PrinterStatusChoice(status, theme);
        m_choices[size_t(index)] = choice;
        // The status's number, not the order of the list, decides the cell and the slot in
        // m_choices, so the four values must be 0 to 3. Number 2 lands in row 1, column 0.
        grid->addWidget(choice, index / 2, index % 2);
        connect(choice, &QAbstractButton::clicked, this, [choice, onChange] {
            // The chosen one is still enabled when open and emits clicked, so it is filtered out
            // here. An empty onChange is ignored.
            if (choice->isTappable() && onChange)
                onChange(choice->status());
        });
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k10);
    column->addLayout(grid);
    column->addWidget(m_note);
}

// Printing closes all but active, and `enabled` false closes that too. The note depends on
// printing alone, so it also shows while nothing is enabled.
void PrinterStatusSwitcher::render(PrinterStatus status, bool printing, bool enabled)
{
    for (PrinterStatusChoice *choice : m_choices)
        choice->render(choice->status() == status, enabled && (choice->status() == PrinterStatus::active || !printing));
    m_note->setVisible(printing);
}

PrinterStatusChoice *PrinterStatusSwitcher::choice(PrinterStatus status) const
{
    return m_choices[size_t(status)];
}

} // namespace oz
