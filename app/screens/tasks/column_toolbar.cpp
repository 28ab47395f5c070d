/*
 * Draws a thin bar and swaps its right end between a live column picker and a painted chip. State
 * enters through render(), which drops repeated inputs, creates or deletes the picker according to
 * compact, and passes the visible set on to it. paintEvent() then works from the stored inputs
 * alone. The filter note is independent of that swap and can appear beside either.
 */
#include "screens/tasks/column_toolbar.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/task_list_icons.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

namespace oz {
namespace {

constexpr int kChipHeight = 26;
constexpr int kChipIcon = 13;

QFont noteFont()
{
    return AppFonts::ui(12, 500);
}

} // namespace

ColumnToolbar::ColumnToolbar(ColumnPickerButton::Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_actions(std::move(actions)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("columnToolbar"));
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(space::k20, 0, space::k16, 0);
    // The stretch pushes a picker added later to the right end.
    row->addStretch(1);
}

void ColumnToolbar::render(const Inputs &inputs)
{
    // The counter test lets the first call through even when its inputs equal the default ones;
    // otherwise the picker would not be created.
    if (m_renders > 0 && inputs == m_inputs)
        return;
    ++m_renders;
    m_inputs = inputs;
    if (inputs.compact && m_picker) {
        // The open panel goes with its button.
        delete m_picker;
        // Clearing the pointer lets a later wide render build a new picker, and makes picker()
        // return nullptr meanwhile.
        m_picker = nullptr;
    } else if (!inputs.compact && !m_picker) {
        // Passes a copy of m_actions, which stays here for the next picker.
        m_picker = new ColumnPickerButton(m_actions, m_theme);
        layout()->addWidget(m_picker);
    }
    // Comes after the swap, so a picker just created gets its inputs in the same call.
    if (m_picker)
        m_picker->setInputs({inputs.visible, inputs.singleProject});
    update();
}

void ColumnToolbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
    if (m_inputs.singleProject) {
        painter.setFont(noteFont());
        painter.setPen(m_theme(colours::kInkFaint));
        painter.drawText(QRect(space::k20, 0, width() / 2, height()), Qt::AlignLeft | Qt::AlignVCenter, kFilterNote);
    }
    if (!m_inputs.compact)
        return;
    const QFontMetrics metrics(noteFont());
    const int width = space::k10 + kChipIcon + space::k6 + metrics.horizontalAdvance(kCoreColumns) + space::k10;
    // The right edge keeps the layout's right margin, so the chip ends where the picker would. In
    // the 40-high bar it starts at (40 - 26) / 2 = 7.
    const QRectF chip(this->width() - space::k16 - width, (height() - kChipHeight) / 2.0, width, kChipHeight);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), kChipHeight / 2.0, kChipHeight / 2.0);
    paintLineDrawing(painter, taskListIcons::kSidePanel, QRectF(chip.left() + space::k10, chip.center().y() - kChipIcon / 2.0, kChipIcon, kChipIcon),
                     m_theme(colours::kInkMuted));
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRectF(chip.left() + space::k10 + kChipIcon + space::k6, chip.top(), width, kChipHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     kCoreColumns);
}

} // namespace oz
