/*
 * Turns an optional connection status into one of three displays: a blank spacer, nothing at all,
 * or a tinted pill. setStatus() stores the outcome in m_sampled and m_look, and sizeHint() and
 * paintEvent() read it from there. The two fields belong together, because an empty look alone
 * does not tell "no status yet" from "connected".
 */
#include "screens/tasks/connection_pill.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/task_list_icons.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {
namespace {

constexpr int kConnectionPillHeight = 22;
constexpr int kConnectionPillIcon = 12;
constexpr int kConnectionUnsampledSide = 8;

QFont connectionPillFont()
{
    return AppFonts::ui(11, 700);
}

} // namespace

std::optional<ConnectionPillLook> connectionPillLook(ConnectionStatus status)
{
    switch (status) {
    case ConnectionStatus::connected:
        return std::nullopt;
    case ConnectionStatus::connecting:
    // Both states share one look, so moving between them changes nothing on screen.
    case ConnectionStatus::reconnecting:
        return ConnectionPillLook{colours::kWarning, QStringLiteral("Connecting..."), taskListIcons::kCloudSync};
    case ConnectionStatus::disconnected:
        return ConnectionPillLook{colours::kInkFaint, QStringLiteral("Disconnected"), taskListIcons::kCloudOff};
    case ConnectionStatus::error:
        return ConnectionPillLook{colours::kDanger, QStringLiteral("Connection error"), taskListIcons::kCloudOff};
    }
    // Reached only by a value outside the listed enumerators, which is then shown like connected.
    return std::nullopt;
}

ConnectionPill::ConnectionPill(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("connectionPill"));
    // A fixed policy holds the widget to sizeHint(), which is how it shrinks to nothing.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ConnectionPill::setStatus(std::optional<ConnectionStatus> status)
{
    m_sampled = status.has_value();
    m_look = status ? connectionPillLook(*status) : std::nullopt;
    setToolTip(m_look ? m_look->tooltip : QString());
    setAccessibleName(m_look ? kText + QStringLiteral(": ") + m_look->tooltip : QString());
    // The size depends on the status, so the layout must measure again; update() alone would
    // repaint at the old size.
    updateGeometry();
    update();
}

QSize ConnectionPill::sizeHint() const
{
    // Tested before the look, which is empty here too: no status gives 8 by 8, connected gives 0
    // by 0.
    if (!m_sampled)
        return {kConnectionUnsampledSide, kConnectionUnsampledSide};
    if (!m_look)
        return {0, 0};
    // Adds up the same paddings and icon width that paintEvent() uses as offsets; keep the two in
    // step.
    return {space::k8 + kConnectionPillIcon + space::k4 + QFontMetrics(connectionPillFont()).horizontalAdvance(kText) + space::k8, kConnectionPillHeight};
}

void ConnectionPill::paintEvent(QPaintEvent *)
{
    if (!m_look)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = m_theme(m_look->colour);
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Border and fill are fainter versions of the one status colour, so a new status needs just a
    // single colour.
    painter.setPen(QPen(faded(colour, 0.3), 1));
    painter.setBrush(faded(colour, 0.1));
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    const qreal mid = height() / 2.0;
    paintLineDrawing(painter, m_look->icon, QRectF(space::k8, mid - kConnectionPillIcon / 2.0, kConnectionPillIcon, kConnectionPillIcon), colour);
    painter.setPen(colour);
    painter.setFont(connectionPillFont());
    painter.drawText(QRectF(space::k8 + kConnectionPillIcon + space::k4, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, kText);
}

} // namespace oz
