#include "screens/tasks/column_picker_button.h"

#include "components/app_icon.h"
#include "components/form_kit/kit_overlay.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/column_picker_panel.h"
#include "screens/tasks/task_list_icons.h"
#include "states/task_list_columns.h"

#include <toolkit/navigation/overlay.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kPickerPillHeight = 30;
constexpr int kPickerPillIcon = 15;
constexpr int kPickerBadgeHeight = 18;
constexpr qreal kSlideShare = 0.05; // of the panel's height, from above

const QString kColumnsLabel = QStringLiteral("Columns");

QFont pickerPillFont()
{
    return AppFonts::ui(12.5, 600);
}

QFont pickerBadgeFont()
{
    return AppFonts::ui(10.5, 700);
}

int badgeWidth(int count)
{
    return std::max(kPickerBadgeHeight, QFontMetrics(pickerBadgeFont()).horizontalAdvance(QString::number(count)) + space::k10);
}

} // namespace

ColumnPickerButton::ColumnPickerButton(Actions actions, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_actions(std::move(actions)), m_theme(std::move(theme)), m_motion(new QVariantAnimation(this)),
      m_hover(this), m_fill(this, std::chrono::milliseconds(kColourMs)), m_border(this, std::chrono::milliseconds(kColourMs)),
      m_ink(this, std::chrono::milliseconds(kColourMs))
{
    setObjectName(QStringLiteral("columnPickerButton"));
    setAccessibleName(kColumnsLabel);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kPickerPillHeight);
    m_motion->setDuration(kFadeMs);
    m_motion->setStartValue(0.0);
    m_motion->setEndValue(1.0);
    connect(m_motion, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { onProgress(value.toDouble()); });
    connect(m_motion, &QVariantAnimation::finished, this, [this] {
        if (m_motion->direction() == QAbstractAnimation::Backward) {
            removePanel();
            m_open = false;
            update();
        }
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_open && m_motion->direction() == QAbstractAnimation::Forward)
            close();
        else
            open();
    });
}

ColumnPickerButton::~ColumnPickerButton()
{
    removePanel();
}

void ColumnPickerButton::setInputs(const Inputs &inputs)
{
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    updateGeometry();
    update();
    // After the current turn: the panel shows the new choice if it is still open then.
    QTimer::singleShot(0, this, [this] {
        if (m_panel)
            m_panel->setVisibleSet(m_inputs.visible);
    });
}

bool ColumnPickerButton::customised() const
{
    return !setsEqual(m_inputs.visible, taskColumns::defaultOptionalIds());
}

QColor ColumnPickerButton::badgeFill() const
{
    return m_theme(customised() ? colours::kPrimary : colours::kSurfaceMuted);
}

QColor ColumnPickerButton::inkColour() const
{
    return m_theme(m_open || customised() ? colours::kPrimary : colours::kInkSoft);
}

QSize ColumnPickerButton::sizeHint() const
{
    int width = space::k10 + kPickerPillIcon + space::k6 + QFontMetrics(pickerPillFont()).horizontalAdvance(kColumnsLabel) + space::k6;
    if (badgeCount() > 0)
        width += badgeWidth(badgeCount()) + space::k6;
    return {width + 12 + space::k10, kPickerPillHeight};
}

void ColumnPickerButton::open()
{
    if (m_panel && m_motion->direction() == QAbstractAnimation::Backward) {
        // Closing still: it opens again from where it is.
        m_motion->setDirection(QAbstractAnimation::Forward);
        m_motion->setEasingCurve(QEasingCurve::OutCubic);
        if (m_motion->state() != QAbstractAnimation::Running)
            m_motion->start();
        return;
    }
    if (m_panel)
        return;
    m_open = true;
    update();
    m_panel = new ColumnPickerPanel(m_inputs.visible, m_inputs.singleProject,
                                    {.onToggle = m_actions.onToggle, .onReset = m_actions.onReset, .onClose = [this] { close(); }}, m_theme);
    m_panel->setGraphicsEffect(new QGraphicsOpacityEffect(m_panel));
    tk::Overlay *overlay = kitOverlayFor(this);
    overlay->insert(m_panel, [button = QPointer<ColumnPickerButton>(this)](const QWidget &layer, const QWidget &entry) {
        if (!button)
            return QRect();
        // Its card's top-right corner 6 points below the pill's bottom-right corner, sliding down.
        const QSize size = entry.sizeHint().boundedTo(entry.maximumSize()).expandedTo(entry.minimumSize());
        const QPoint corner = layer.mapFromGlobal(button->mapToGlobal(QPoint(button->width(), button->height())));
        const int m = ColumnPickerPanel::kShadowMargin;
        const int slide = qRound(-size.height() * kSlideShare * (1.0 - button->m_progress));
        const int left = std::clamp(corner.x() - (size.width() - m), -m, std::max(-m, layer.width() - size.width() + m));
        return QRect(QPoint(left, corner.y() + kPanelGap - m + slide), size);
    });
    qApp->installEventFilter(this);
    m_motion->setDirection(QAbstractAnimation::Forward);
    m_motion->setEasingCurve(QEasingCurve::Linear);
    onProgress(0);
    m_motion->start();
}

void ColumnPickerButton::close()
{
    if (!m_panel || m_motion->direction() == QAbstractAnimation::Backward)
        return;
    m_motion->setDirection(QAbstractAnimation::Backward);
    if (m_motion->state() != QAbstractAnimation::Running)
        m_motion->start();
}

void ColumnPickerButton::onProgress(qreal progress)
{
    m_progress = progress;
    if (m_panel) {
        // Ease-out on the way in, ease-in on the way out; the slide eases out as a cubic.
        const bool in = m_motion->direction() == QAbstractAnimation::Forward;
        const qreal fade = in ? QEasingCurve(QEasingCurve::OutQuad).valueForProgress(progress)
                              : QEasingCurve(QEasingCurve::InQuad).valueForProgress(progress);
        if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_panel->graphicsEffect()))
            effect->setOpacity(fade);
        m_progress = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress);
        QEvent relayout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(m_panel, &relayout);
    }
    update();
}

void ColumnPickerButton::removePanel()
{
    qApp->removeEventFilter(this);
    if (!m_panel)
        return;
    if (tk::Overlay *overlay = dynamic_cast<tk::Overlay *>(m_panel->parentWidget()))
        overlay->remove(m_panel);
    else
        m_panel->deleteLater();
    m_panel = nullptr;
}

bool ColumnPickerButton::eventFilter(QObject *watched, QEvent *event)
{
    // Noticed on its way, never taken: the press goes on to what lies under it.
    if (event->type() == QEvent::MouseButtonPress && m_panel && (watched->isWidgetType() || watched->isWindowType())) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        const QRect card(m_panel->mapToGlobal(m_panel->cardRect().topLeft()), m_panel->cardRect().size());
        const QRect pill(mapToGlobal(QPoint(0, 0)), size());
        if (!card.contains(global) && !pill.contains(global))
            close();
    }
    return QAbstractButton::eventFilter(watched, event);
}

void ColumnPickerButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool custom = customised();
    QColor fill = m_theme(colours::kSurface);
    QColor border = m_theme(colours::kBorder);
    if (m_open) {
        fill = m_theme(colours::kSurfaceMuted);
        border = m_theme(colours::kBorderStrong);
    } else if (custom) {
        fill = m_theme(colours::kPrimarySoft);
        border = m_theme(colours::kPrimary);
    } else if (m_hover.isOn()) {
        fill = m_theme(colours::kSurfaceMuted);
    }
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_border.follow(border), 1));
    painter.setBrush(m_fill.follow(fill));
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    const QColor ink = m_ink.follow(inkColour());
    const qreal mid = height() / 2.0;
    qreal x = space::k10;
    paintLineDrawing(painter, taskListIcons::kColumns, QRectF(x, mid - kPickerPillIcon / 2.0, kPickerPillIcon, kPickerPillIcon), ink);
    x += kPickerPillIcon + space::k6;
    painter.setFont(pickerPillFont());
    painter.setPen(ink);
    const int label = QFontMetrics(pickerPillFont()).horizontalAdvance(kColumnsLabel);
    painter.drawText(QRectF(x, 0, label + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, kColumnsLabel);
    x += label + space::k6;
    if (badgeCount() > 0) {
        const QRectF badge(x, mid - kPickerBadgeHeight / 2.0, badgeWidth(badgeCount()), kPickerBadgeHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(badgeFill());
        painter.drawRoundedRect(badge, kPickerBadgeHeight / 2.0, kPickerBadgeHeight / 2.0);
        painter.setPen(custom ? QColor::fromRgba(colours::kOnPrimary) : m_theme(colours::kInkMuted));
        painter.setFont(pickerBadgeFont());
        painter.drawText(badge, Qt::AlignCenter, QString::number(badgeCount()));
        x = badge.right() + space::k6;
    }
    // Half a turn while open.
    painter.translate(x + 6, mid);
    painter.rotate(180.0 * m_progress);
    paintLineDrawing(painter, taskListIcons::kChevronDown, QRectF(-6, -6, 12, 12), ink);
}

} // namespace oz
