/*
 * Shows one warning at a time, or nothing. render() stores the callout and fills the two labels;
 * paintEvent() then draws the ground, the accent rule and the icon beneath them from that same
 * stored value. The labels are laid out as children, so the left margin must keep the painted
 * parts clear of the text.
 */
#include "screens/task_panel/panel_callout.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kCalloutRule = 3;
constexpr int kCalloutIcon = 16;
constexpr int kCalloutPadding = space::k12;

} // namespace

PanelCalloutView::PanelCalloutView(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_title(plainParagraph(QStringLiteral("calloutTitle"), {}, AppFonts::ui(12.5, 700), m_theme, colours::kInk))
    , m_body(plainParagraph(QStringLiteral("calloutBody"), {}, AppFonts::ui(12, 400), m_theme, colours::kInkSlate))
{
    setObjectName(QStringLiteral("panelCallout"));
    auto *column = new QVBoxLayout(this);
    // The left margin adds up what paintEvent() draws there: the rule, the padding, the icon and a
    // gap. Change it together with the icon's rectangle.
    column->setContentsMargins(kCalloutRule + kCalloutPadding + kCalloutIcon + space::k8, space::k10, kCalloutPadding, space::k10);
    column->setSpacing(space::k2);
    column->addWidget(m_title);
    column->addWidget(m_body);
    // The title takes the accent of the callout shown; set again when the look changes.
    keepStyleSheet(m_title, [this] { return plainTextStyle(m_callout ? m_theme(m_callout->accent) : m_theme(colours::kInk)); });
    // m_callout starts empty as well, so a first render() without a callout returns early and
    // relies on this.
    hide();
}

void PanelCalloutView::render(const std::optional<PanelCallout> &callout)
{
    if (callout == m_callout)
        return;
    // Stored before the labels are touched, because the title's style function above reads the
    // accent from it.
    m_callout = callout;
    setVisible(callout.has_value());
    if (!callout)
        return;
    m_title->setText(callout->title);
    m_body->setText(callout->body);
    // A one-line warning is its title alone.
    m_body->setVisible(!callout->body.isEmpty());
    m_title->setStyleSheet(plainTextStyle(m_theme(callout->accent)));
    setAccessibleName(callout->title);
    update();
}

void PanelCalloutView::paintEvent(QPaintEvent *)
{
    if (!m_callout)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = m_theme(m_callout->accent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(m_callout->ground));
    painter.drawRoundedRect(QRectF(rect()), radius::k8, radius::k8);
    // The whole rounded box is filled again in the accent, but clipped to its left 3 points, so
    // the rule follows the round corners.
    painter.setClipRect(QRect(0, 0, kCalloutRule, height()));
    painter.setBrush(accent);
    painter.drawRoundedRect(QRectF(rect()), radius::k8, radius::k8);
    // The icon lies to the right of that strip and would vanish if the clip stayed on.
    painter.setClipping(false);
    paintPanelIcon(painter, m_callout->icon, QRectF(kCalloutRule + kCalloutPadding, space::k10 + 1, kCalloutIcon, kCalloutIcon), accent);
}

} // namespace oz
