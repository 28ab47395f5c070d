/*
 * Lays out one printer's details as a bottom sheet and routes its buttons through a single closing
 * step. The constructor builds everything once from its own copy of the printer: handle and header
 * stay put, while the sections and any action buttons scroll beneath them. Every button click ends
 * in closeThen, which pops the sheet from its navigator before running the caller's action.
 */
#include "screens/printers/printer_details_bottom_sheet.h"

#include "components/role_button.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/printer_detail_parts.h"

#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kSheetRadius = 20;

} // namespace

PrinterDetailsBottomSheet::PrinterDetailsBottomSheet(Printer printer, std::function<void()> onStartMaintenance,
                                                     std::function<void()> onBlock, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_printer(std::move(printer))
    , m_theme(theme)
{
    setObjectName(QStringLiteral("printerDetailsSheet"));
    QWidget *header = surfaceBand(m_theme);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(space::k20, space::k12, space::k12, space::k16);
    headerRow->addWidget(printerIdentity(m_printer, m_theme), 1);
    auto *close = new RoleButton(QStringLiteral("close"), QStringLiteral("Close"), ButtonRole::ghost, m_theme);
    close->setKitIcon(FormIcon::Close);
    close->setRound(true);
    connect(close, &QAbstractButton::clicked, this, [this] { closeThen({}); });
    headerRow->addWidget(close, 0, Qt::AlignTop);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(space::k20, space::k20, space::k20, space::k24);
    column->setSpacing(0);
    addPrinterInfoSections(column, m_printer, m_theme);
    column->addStretch(1);
    // For other printers the block is skipped and both button pointers keep their nullptr.
    if (m_printer.isAvailable()) {
        column->addSpacing(space::k24);
        // The wrapping lambdas are themselves never empty, so both buttons are enabled here
        // whatever the caller passed; with an empty action a click just closes the sheet.
        std::tie(m_maintenance, m_block) = addPrinterActionButtons(column, [this, run = std::move(onStartMaintenance)] { closeThen(run); },
                                                                   [this, run = std::move(onBlock)] { closeThen(run); }, m_theme);
    }
    QScrollArea *scroll = phoneScroll(content);

    auto *sheet = new QVBoxLayout(this);
    sheet->setContentsMargins(0, 0, 0, 0);
    sheet->setSpacing(0);
    sheet->addWidget(dragHandle(m_theme));
    sheet->addWidget(header);
    sheet->addWidget(scroll, 1);
}

QSize PrinterDetailsBottomSheet::sizeHint() const
{
    // Without a parent a height of 844 is assumed, giving 844 * 0.85 = 717.4, cut to 717.
    const int over = parentWidget() ? parentWidget()->height() : 844;
    return {390, int(over * kHeightShare)};
}

void PrinterDetailsBottomSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    const QRectF area = rect();
    // The shape reaches one radius below the widget, so its lower curves fall outside the clip and
    // only the top corners look round. At a height of 717 it ends at 737, and the bottom curves
    // start just at 717.
    body.addRoundedRect(area.adjusted(0, 0, 0, kSheetRadius), kSheetRadius, kSheetRadius);
    painter.setClipRect(area);
    painter.fillPath(body, m_theme(colours::kPage));
}

void PrinterDetailsBottomSheet::closeThen(const std::function<void()> &action)
{
    // `action` refers to a function held by the clicked button's own lambda, which dies with the
    // sheet if the pop deletes it. The local copy outlives that, and nothing after the pop may
    // touch a member.
    const std::function<void()> run = action;
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
    if (run)
        run();
}

} // namespace oz
