/*
 * Shows the measure types as custom-painted chips in a wrapping flow, with an error row beneath.
 * The picker holds the value and the error flag, and the chips keep no copy: they read both back
 * from the picker whenever they paint. A tap only calls the callback; the chosen chip changes when
 * the owner passes the new value to render, which stores it and repaints all the chips.
 */
#include "screens/materials/measure_type_picker.h"

#include "components/app_icon.h"
#include "components/flow_layout.h"
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/form_icon.h"
#include "components/plain_label.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_form_rules.h"
#include "screens/materials/material_stock.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

namespace oz {
namespace {

using namespace std::chrono_literals;

constexpr int kChipHeight = 38;
constexpr int kChipGap = 8;
// Margin kept free on each side of a chip's box, inside its widget, so that the glow of a chosen
// chip has somewhere to be painted. Size, painting and flow spacing all account for it.
constexpr int kShadowRoom = 3;

QFont chipLabelFont(bool chosen)
{
    return AppFonts::ui(13, chosen ? 700 : 500);
}

QFont unitBadgeFont()
{
    return AppFonts::ui(10, 700);
}

} // namespace

// One selectable chip. It holds a reference to its picker, so it must not outlive it; the widget
// tree sees to that, since the chips become descendants of the picker.
class MeasureTypePicker::Chip final : public QWidget
{
public:
    Chip(MeasureTypeChoice choice, MeasureTypePicker &picker)
        : m_choice(std::move(choice))
        , m_picker(picker)
        , m_frame(this, 150ms)
        , m_fill(this, 150ms)
        , m_ink(this, 150ms)
    {
        setObjectName(QStringLiteral("typeChip_") + QString::fromLatin1(nameOf(m_choice.type).data(), qsizetype(nameOf(m_choice.type).size())));
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(m_choice.label);
    }

    [[nodiscard]] bool chosen() const { return m_picker.m_value == m_choice.type; }

    // Being chosen outranks the error, so a chosen chip keeps the primary frame even while the
    // error is shown.
    [[nodiscard]] QColor frameTarget() const
    {
        const ScreenTheme &theme = m_picker.m_theme;
        if (chosen())
            return theme(colours::kPrimary);
        return theme(m_picker.m_showError ? colours::kDanger : colours::kBorder);
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // Room for a chosen chip's bold label and check mark, so choosing moves nothing.
        const qreal label = QFontMetricsF(chipLabelFont(true)).horizontalAdvance(m_choice.label);
        const qreal badge = QFontMetricsF(unitBadgeFont()).horizontalAdvance(m_choice.badge) + 10;
        // The terms run from left to right as paintEvent advances: margin, padding, icon, gap,
        // label, gap, badge, gap, check mark, padding, margin. A label 80 wide with a badge of 30
        // gives 3+12+16+8+80+8+30+6+14+12+3 = 192, and the height is 38+6 = 44. A change to an
        // offset in paintEvent has to be repeated here, or the contents no longer fit.
        return {int(std::ceil(kShadowRoom + 12 + 16 + 8 + label + 8 + badge + 6 + 14 + 12 + kShadowRoom)), kChipHeight + 2 * kShadowRoom};
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Releasing outside the chip cancels the tap. The test uses the whole widget, so the
        // shadow margin counts as part of the chip.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_picker.m_onChanged)
            m_picker.m_onChanged(m_choice.type);
    }

    void paintEvent(QPaintEvent *) override
    {
        const ScreenTheme &theme = m_picker.m_theme;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool isChosen = chosen();
        // Back from the widget's area to the visible box, which is 38 high when the widget has its
        // hinted height of 44.
        const QRectF box = QRectF(rect()).adjusted(kShadowRoom, kShadowRoom, -kShadowRoom, -kShadowRoom);
        if (isChosen) {
            QColor glow = theme(colours::kPrimary);
            glow.setAlphaF(0.18);
            paintSoftShadow(painter, box, radius::k10, {.colour = glow, .offset = {0, 1}, .blur = 6});
        }
        const qreal frameWidth = isChosen ? 1.5 : 1.0;
        // The colour targets are handed over again on each paint, so a change of state needs
        // nothing more than an update of the chip.
        painter.setPen(QPen(m_frame.follow(frameTarget()), frameWidth));
        painter.setBrush(m_fill.follow(theme(isChosen ? colours::kPrimarySoft : colours::kSurface)));
        // A stroke is centred on its path, so the path moves in by half the pen width: 0.75 for a
        // chosen chip, 0.5 otherwise. The outer edge of the frame then stays on the box.
        painter.drawRoundedRect(box.adjusted(frameWidth / 2, frameWidth / 2, -frameWidth / 2, -frameWidth / 2), radius::k10, radius::k10);

        const QColor ink = m_ink.follow(theme(isChosen ? colours::kPrimary : colours::kInkSlate));
        qreal x = box.left() + 12;
        paintLineDrawing(painter, measureTypeIcon(m_choice.type), QRectF(x, box.center().y() - 8, 16, 16),
                         isChosen ? ink : theme(colours::kInkMuted));
        x += 16 + 8;
        // Only a chosen chip's label is bold; the narrower regular label leaves the badge further
        // left, and the spare width stays at the right end.
        painter.setFont(chipLabelFont(isChosen));
        painter.setPen(ink);
        const qreal labelWidth = QFontMetricsF(painter.font()).horizontalAdvance(m_choice.label);
        painter.drawText(QRectF(x, box.top(), labelWidth + 1, box.height()), Qt::AlignLeft | Qt::AlignVCenter, m_choice.label);
        x += labelWidth + 8;
        painter.setFont(unitBadgeFont());
        // The same sum as in sizeHint: the 10 extra leave 5 on either side of the centred text.
        const qreal badgeWidth = QFontMetricsF(unitBadgeFont()).horizontalAdvance(m_choice.badge) + 10;
        const QRectF badge(x, box.center().y() - 9, badgeWidth, 18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme(isChosen ? colours::kPrimaryTint : colours::kSurfaceMuted));
        painter.drawRoundedRect(badge, 5, 5);
        painter.setPen(isChosen ? ink : theme(colours::kInkMuted));
        painter.drawText(badge, Qt::AlignCenter, m_choice.badge);
        if (isChosen)
            paintFormIcon(painter, FormIcon::Check, QRectF(badge.right() + 6, box.center().y() - 7, 14, 14), ink);
    }

private:
    MeasureTypeChoice m_choice;
    MeasureTypePicker &m_picker;
    ColourTransition m_frame;
    ColourTransition m_fill;
    ColourTransition m_ink;
    friend class MeasureTypePicker;
};

MeasureTypePicker::MeasureTypePicker(std::function<void(MeasureType)> onChanged, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_onChanged(std::move(onChanged))
    , m_theme(std::move(theme))
    , m_error(new QWidget)
{
    setObjectName(QStringLiteral("measureTypePicker"));
    auto *chips = new QWidget;
    // Neighbouring chips each bring a margin of 3, so a flow gap of 8 - 6 = 2 puts their visible
    // boxes 3 + 2 + 3 = 8 apart.
    auto *flow = new FlowLayout(kChipGap - 2 * kShadowRoom, kChipGap - 2 * kShadowRoom, chips);
    for (const MeasureTypeChoice &choice : measureTypeChoices()) {
        auto *chip = new Chip(choice, *this);
        // The list is for repainting only; ownership goes to the widget tree through the layout.
        m_chips.push_back(chip);
        flow->addWidget(chip);
    }
    m_error->setObjectName(QStringLiteral("typeError"));
    auto *errorRow = new QHBoxLayout(m_error);
    errorRow->setContentsMargins(0, 0, 0, 0);
    errorRow->setSpacing(space::k4);
    auto *icon = new QLabel;
    icon->setPixmap(formIcon(FormIcon::Error, QColor::fromRgba(colours::kDanger), 13).pixmap(13));
    errorRow->addWidget(icon);
    errorRow->addWidget(plainLineLabel(QStringLiteral("typeErrorText"), kError, AppFonts::ui(11, 400), m_theme, colours::kDanger), 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    column->addWidget(chips);
    // Adding the row to the column gives m_error its parent, which it lacked since the initialiser
    // list. It is hidden afterwards and stays so until render asks for it.
    column->addWidget(m_error);
    m_error->hide();
}

// The value and the flag are stored before the repaints are requested, because the chips read them
// from here. An empty value leaves no chip chosen.
void MeasureTypePicker::render(std::optional<MeasureType> value, bool showError)
{
    m_value = value;
    m_showError = showError;
    m_error->setVisible(showError);
    for (Chip *chip : m_chips)
        chip->update();
}

} // namespace oz
