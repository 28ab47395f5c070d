/*
 * Builds a bottom sheet that asks for confirmation before a job is marked delivered. One painted
 * widget holds the summary and a layout holds the two buttons; both are stacked in the body layout
 * that the frame provides. A click on the confirm button switches to saving first and then runs
 * the callback, and nothing here ends the saving: the owner does that with setSaving(false) or by
 * closing the sheet. setSaving is the one place where the buttons and the spinner change state.
 */
#include "screens/delivery_dashboard/delivery_deliver_sheet.h"

#include "components/app_icon.h"
#include "components/entrance_effect.h"
#include "components/form_kit/form_icon.h"
#include "components/motion_curves.h"
#include "components/priority_meta.h"
#include "components/role_button.h"
#include "core/models/task.h"
#include "core/theme/theme_tokens.h"
#include "screens/delivery_dashboard/delivery_dashboard_lists.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace oz {

namespace {

constexpr QRgb kSheetGreen = 0xFF10B981;

// Everything above the buttons: the truck in its green circle, the question and the job.
class DeliverSheetSummary final : public QWidget
{
public:
    DeliverSheetSummary(TaskRow task, std::optional<DeliveryProject> project, ScreenTheme theme)
        : m_task(std::move(task)), m_project(std::move(project)), m_theme(std::move(theme))
    {
        // The height has to hold the fixed layout below: circle 0 to 56, title 70 to 96, question
        // 100 to 140, and the job box from 159.5 to 223.5, measured up from the bottom edge.
        setFixedHeight(224);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF circle(width() / 2.0 - 28, 0, 56, 56);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(0xFFECFDF5));
        painter.drawEllipse(circle);
        paintAppIcon(painter, AppIcon::Truck, circle.adjusted(15, 15, -15, -15), m_theme(kSheetGreen));
        painter.setPen(m_theme(colours::kInk));
        painter.setFont(AppFonts::ui(19, 800));
        painter.drawText(QRectF(0, circle.bottom() + 14, width(), 26), Qt::AlignCenter, QStringLiteral("Confirm Delivery"));
        painter.setPen(m_theme(colours::kInkMuted));
        painter.setFont(type::bodySmall());
        painter.drawText(QRectF(0, circle.bottom() + 44, width(), 40), Qt::AlignHCenter | Qt::AlignTop,
                         QStringLiteral("Mark this job as delivered?\nThis cannot be undone."));

        const QRectF box(0.5, height() - 64.5, width() - 1, 64);
        painter.setPen(QPen(m_theme(colours::kBorder), 1));
        painter.setBrush(m_theme(colours::kPage));
        painter.drawRoundedRect(box, 12, 12);
        // The row is dereferenced without a check, so the sheet must be built with a row that
        // holds a task.
        const Task &task = *m_task;
        const QColor accent = m_theme(deliveryPriorityColour(task.priority));
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(QRectF(box.left() + 12, box.top() + 12, 4, box.height() - 24), 2, 2);
        const PriMeta &meta = priMeta(task.priority);
        const qreal pillWidth = deliveryPillWidth(meta.label);
        paintDeliveryPill(painter, box.right() - 12 - pillWidth, box.center().y() - 12, meta.label, accent, meta.bg(m_theme));
        const qreal left = box.left() + 28;
        // The text ends 12 before the pill. At width 476 with a pill 80 wide, the box spans 0.5 to
        // 475.5, the text starts at 28.5 and is 343 wide, ending at 371.5, and the pill starts at
        // 383.5.
        const qreal textWidth = box.right() - 24 - pillWidth - left;
        // With a project, name and project line form a block of 22 + 2 + 18 = 42 starting 12 below
        // the box's top; without one, the 22-high name is centred alone.
        const QRectF name(left, m_project ? box.top() + 12 : box.center().y() - 11, textWidth, 22);
        painter.setFont(type::heading());
        painter.setPen(m_theme(colours::kInk));
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(type::heading()).elidedText(task.name, Qt::ElideRight, textWidth));
        if (m_project)
            paintDeliveryProjectLine(painter, QRectF(left, name.bottom() + 2, textWidth, 18), *m_project, m_theme);
    }

private:
    TaskRow m_task;
    std::optional<DeliveryProject> m_project;
    ScreenTheme m_theme;
};

} // namespace

// The theme is moved into the base and the task into m_task, so later code must read the members
// and not the emptied parameters. The buttons and the summary start without a parent and get one,
// the frame's card, when they enter its layout.
DeliveryDeliverSheet::DeliveryDeliverSheet(TaskRow task, std::optional<DeliveryProject> project, std::function<void()> confirm,
                                           ScreenTheme theme, QWidget *parent)
    : DeliverySheetFrame(QMargins(22, 18, 22, 24), std::move(theme), parent)
    , m_task(std::move(task))
    , m_onConfirm(std::move(confirm))
    , m_cancel(new RoleButton(QStringLiteral("deliverySheetCancel"), QStringLiteral("Cancel"), ButtonRole::outlined, m_theme))
    , m_confirm(new RoleButton(QStringLiteral("deliverySheetConfirm"), QStringLiteral("Yes, Delivered"), ButtonRole::primary, m_theme))
    , m_spin(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("deliveryDeliverSheet"));
    body()->addWidget(new DeliverSheetSummary(m_task, std::move(project), m_theme));
    body()->addSpacing(20);
    m_cancel->setButtonSize(ButtonSize::large);
    m_confirm->setButtonSize(ButtonSize::large);
    m_confirm->setAccent(kSheetGreen);
    // Saving, the confirm button keeps its white label and spinner on the green.
    m_confirm->setDisabledLook(DisabledLook::translucent);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    // Stretch 1 to 2: of 476 points the spacing leaves 464, so Cancel gets about 155 and the
    // confirm button about 309.
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_confirm, 2);
    body()->addLayout(buttons);
    connect(m_cancel, &QAbstractButton::clicked, this, &DeliveryDeliverSheet::close);
    connect(m_confirm, &QAbstractButton::clicked, this, [this] {
        // Saving comes first, so both buttons are already disabled while the callback runs, and a
        // callback that ends the saving at once is not overruled afterwards.
        setSaving(true);
        if (m_onConfirm)
            m_onConfirm();
    });
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(1.0);
    m_spin->setDuration(1000);
    // A loop count of -1 repeats the one-second run from 0 to 1 until stop() is called, which
    // setSaving does.
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &turn) { m_confirm->setIconTurn(turn.toDouble()); });
    // Also gives the confirm button its check icon, which its construction above leaves out.
    setSaving(false);
    EntranceEffect::play(this, kFadeIn, [](QPainter &painter, const QPixmap &picture, QPointF at, qreal progress) {
        // Multiplies the opacity already set on the painter instead of replacing it.
        painter.setOpacity(painter.opacity() * motion::easeOut(progress));
        painter.drawPixmap(at, picture);
    });
}

void DeliveryDeliverSheet::setSaving(bool saving)
{
    m_saving = saving;
    m_cancel->setEnabled(!saving);
    m_confirm->setEnabled(!saving);
    m_confirm->setLabel(saving ? QStringLiteral("Saving…") : QStringLiteral("Yes, Delivered"));
    m_confirm->setKitIcon(saving ? KitIcon(FormIcon::Refresh) : KitIcon(AppIcon::Check));
    if (saving) {
        m_spin->start();
        return;
    }
    m_spin->stop();
    // stop() leaves the icon at its last angle, so the turn is reset, or the check mark would
    // stand tilted.
    m_confirm->setIconTurn(0);
}

} // namespace oz
