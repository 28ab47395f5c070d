/*
 * Wraps one field in a layout and paints a rounded amber frame behind it. setChanged stores a flag
 * and asks for a repaint; the paint then gives both transitions their new target and draws with
 * the colours they return.
 */
#include "screens/task_panel/change_highlight.h"

#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QPainter>

namespace oz {
namespace {

// Room for the 1-point border, which the field would otherwise cover.
constexpr int kHighlightMargin = 1;
constexpr qreal kHighlightRadius = 7;

} // namespace

ChangeHighlight::ChangeHighlight(QWidget *field, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_fill(this, std::chrono::milliseconds(kFadeMs))
    , m_border(this, std::chrono::milliseconds(kFadeMs))
{
    setObjectName(QStringLiteral("changeHighlight"));
    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(kHighlightMargin, kHighlightMargin, kHighlightMargin, kHighlightMargin);
    box->setSpacing(0);
    box->addWidget(field);
    // Takes over the field's policy, so a row stretches the frame as it would the bare field.
    setSizePolicy(field->sizePolicy());
}

void ChangeHighlight::setChanged(bool changed)
{
    if (changed == m_changed)
        return;
    m_changed = changed;
    update();
}

void ChangeHighlight::paintEvent(QPaintEvent *)
{
    // The unchanged state aims at this same amber at strength 0, so a fade varies the strength and
    // not the hue.
    const QColor amber = m_theme(colours::kWarning);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_border.follow(faded(amber, m_changed ? 0.30 : 0)), 1));
    painter.setBrush(m_fill.follow(faded(amber, m_changed ? 0.12 : 0)));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kHighlightRadius, kHighlightRadius);
}

} // namespace oz
