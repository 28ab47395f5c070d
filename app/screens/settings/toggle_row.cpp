/*
 * Shows two labels in a layout and paints the switch by hand in the margin kept free at their
 * right. A click only reports the opposite value through the callback; the stored value and the
 * picture change when the owner calls setValue. An owner that refuses the change can therefore
 * simply leave the row as it is.
 */
#include "screens/settings/toggle_row.h"

#include "core/theme/theme_tokens.h"
#include "screens/settings/settings_labels.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <tuple>

namespace oz::settings {
namespace {

constexpr int kSwitchWidth = 36;
constexpr int kSwitchHeight = 20;

} // namespace

ToggleRow::ToggleRow(Params params, ScreenTheme theme, QWidget *parent) : QWidget(parent), m_params(std::move(params)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("toggleRow"));
    setAccessibleName(m_params.title);
    auto *texts = new QVBoxLayout(this);
    // The right margin holds the 36 of the track with a gap on either side, so long texts never
    // run under the switch. It must stay in step with the track's place in paintEvent.
    texts->setContentsMargins(space::k16, space::k12, space::k16 + kSwitchWidth + space::k16, space::k12);
    texts->setSpacing(space::k2);
    for (auto [name, text, font, colour] : {std::tuple{"toggleTitle", m_params.title, AppFonts::ui(13, 600), colours::kInk},
                                            std::tuple{"toggleDescription", m_params.description, type::caption(), colours::kInkMuted}}) {
        QLabel *label = leftParagraph(QString::fromLatin1(name), text, font, m_theme, colour);
        // Mouse events over the texts go straight to the row, in the row's own coordinates.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(label);
    }
    // The flag is already stored; this call is needed for the matching cursor.
    setInteractive(m_params.enabled);
}

// Does not call onChanged, so an owner may call it from inside that callback without a loop.
void ToggleRow::setValue(bool value)
{
    m_params.value = value;
    update();
}

void ToggleRow::setInteractive(bool interactive)
{
    m_params.enabled = interactive;
    setCursor(interactive ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void ToggleRow::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the row that was pressed even when the pointer has left it, so the
    // rect check lets a user drag off to cancel.
    if (m_params.enabled && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_params.onChanged)
        m_params.onChanged(!m_params.value);
}

void ToggleRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(width() - space::k16 - kSwitchWidth, (height() - kSwitchHeight) / 2.0, kSwitchWidth, kSwitchHeight);
    const QColor on = m_theme(colours::kPrimary);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_params.value ? (m_params.enabled ? on : faded(on, 0.5)) : m_theme(colours::kBorderStrong));
    painter.drawRoundedRect(track, kSwitchHeight / 2.0, kSwitchHeight / 2.0);
    const qreal knob = kSwitchHeight - 4;
    // The knob is 16 across in a track of 36 by 20: off it starts 2 from the left edge, on at 36 -
    // 2 - 16 = 18.
    const qreal x = m_params.value ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(QColor::fromRgba(colours::kOnPrimary));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    if (!m_params.last)
        painter.fillRect(QRect(space::k16, height() - 1, width() - space::k16, 1), m_theme(colours::kBorder));
}

} // namespace oz::settings
