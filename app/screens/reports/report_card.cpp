/*
 * Lays out a report card as a header of fixed height above a replaceable content widget, and
 * paints the divider between them by hand. The card owns its content: setContent deletes the old
 * widget once the new one has taken its place in the layout.
 */
#include "screens/reports/report_card.h"

#include "components/elided_label.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

// Shared by the header's height and the divider's position. The column has no top margin, so the
// header covers y 0 to 63 and the divider lies at y 64.
constexpr int kReportCardHeader = 64;

} // namespace

QLabel *reportTextLine(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme, QRgb ink)
{
    auto *label = new ElidedLabel(text);
    label->setObjectName(objectName);
    label->setFont(font);
    // The theme is captured by value, so the styling function does not depend on the caller's
    // object staying alive.
    keepToned(label, [label, theme, ink] { label->setStyleSheet(plainTextStyle(theme(ink))); });
    return label;
}

ReportCard::ReportCard(const QString &objectName, const Look &look, QWidget *content, ScreenTheme theme, QWidget *parent)
    : SurfaceCard(radius::k12, std::move(theme), parent)
    , m_content(content)
{
    setObjectName(objectName);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k16, 0, space::k16, space::k16);
    column->setSpacing(0);
    auto *header = new QWidget;
    header->setFixedHeight(kReportCardHeader);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k10);
    auto *tile = new TintedTile({.fill = look.tile, .icon = look.icon, .iconColour = look.accent, .iconSide = 16}, m_theme);
    tile->setFixedSize(30, 30);
    row->addWidget(tile);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    // This stretch and the one below the subtitle centre the two lines in the header's height.
    titles->addStretch(1);
    titles->addWidget(reportTextLine(QStringLiteral("cardTitle"), look.title, type::heading(), m_theme, colours::kInk));
    m_subtitle = reportTextLine(QStringLiteral("cardSubtitle"), look.subtitle, type::caption(), m_theme, colours::kInkMuted);
    titles->addWidget(m_subtitle);
    titles->addStretch(1);
    row->addLayout(titles, 1);
    column->addWidget(header);
    column->addSpacing(space::k12);
    content->setParent(this);
    column->addWidget(content, 1);
}

void ReportCard::setContent(QWidget *content)
{
    // Without this check, passing the current content again would delete the very widget being
    // set.
    if (content == m_content)
        return;
    content->setParent(this);
    // replaceWidget hands back the old layout item, which the caller must delete; the old widget
    // itself is not deleted with it.
    delete layout()->replaceWidget(m_content, content);
    delete m_content;
    m_content = content;
    // setParent leaves a widget hidden, even one that was visible before.
    content->show();
}

void ReportCard::setSubtitle(const QString &subtitle) { m_subtitle->setText(subtitle); }

void ReportCard::paintEvent(QPaintEvent *event)
{
    // The panel is painted first, or it would cover the divider.
    SurfaceCard::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(space::k16, kReportCardHeader, width() - 2 * space::k16, 1), m_theme(colours::kBorder));
}

} // namespace oz
