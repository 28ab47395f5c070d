#include "screens/design_task_page/advance_stage_popup.h"

#include "components/app_icon.h"
#include "components/entrance_effect.h"
#include "components/form_kit/form_icon.h"
#include "components/form_kit/kit_overlay.h"
#include "components/keep_toned.h"
#include "components/motion_curves.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/models/task_component_helper.h"
#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "screens/design_task_page/stage_icon.h"
#include "screens/design_task_page/task_details_rules.h"
#include "states/stage_move_rules.h"

#include <toolkit/navigation/overlay.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kAdvanceHeadHeight = 76;
constexpr int kAdvanceNotesLines = 3;

QColor advanceStageColour(std::optional<TaskStatus> stage)
{
    return stage ? toQColor(TaskComponentHelper::get(*stage).color) : QColor::fromRgba(colours::kInkMuted);
}

// The card's entrance: it fades in while it grows from 90 % of its size around the middle of
// the edge that faces its button, painted as an effect and removed at the end.
void playAdvanceCardGrowth(QWidget *card, bool fromBottom)
{
    EntranceEffect::play(card, std::chrono::milliseconds(AdvanceStagePopup::kGrowMs),
                         [fromBottom](QPainter &painter, const QPixmap &picture, QPointF at, qreal progress) {
                             const QSizeF size = picture.deviceIndependentSize();
                             const qreal scale = 0.9 + 0.1 * motion::easeOutCubic(progress);
                             const qreal edge = fromBottom ? size.height() - AdvanceStagePopup::kShadowMargin
                                                           : AdvanceStagePopup::kShadowMargin;
                             const QPointF origin = at + QPointF(size.width() / 2, edge);
                             painter.setOpacity(painter.opacity() * motion::easeOut(progress));
                             painter.translate(origin);
                             painter.scale(scale, scale);
                             painter.translate(-origin);
                             painter.drawPixmap(at, picture);
                         });
}

// The band at the card's top, tinted with the next stage's colour, with its icon's tile.
class AdvanceHeadBand final : public QWidget
{
public:
    AdvanceHeadBand(const std::optional<TaskStatus> &stage, ScreenTheme theme) : m_stage(stage), m_theme(std::move(theme))
    {
        setFixedHeight(kAdvanceHeadHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour = m_theme.tone(advanceStageColour(m_stage));
        QLinearGradient ground(rect().topLeft(), rect().bottomRight());
        ground.setColorAt(0, faded(colour, 0.08));
        ground.setColorAt(1, faded(colour, 0.03));
        QPainterPath top;
        top.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, radius::k16), radius::k16, radius::k16);
        painter.setClipRect(rect());
        painter.fillPath(top, ground);
        const QRectF tile(space::k20, (height() - 40) / 2.0, 40, 40);
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(colour, 0.15));
        painter.drawRoundedRect(tile, radius::k10, radius::k10);
        if (m_stage)
            paintKitIcon(painter, stageIcon(*m_stage), tile.adjusted(10, 10, -10, -10), colour);
    }

private:
    const std::optional<TaskStatus> &m_stage;
    ScreenTheme m_theme;
};

// The "Add notes" row: a tap anywhere on it flips the box.
class AdvanceNotesRow final : public QWidget
{
public:
    explicit AdvanceNotesRow(QCheckBox *box) : m_box(box) { setCursor(Qt::PointingHandCursor); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_box->toggle();
    }

private:
    QCheckBox *m_box;
};

} // namespace

AdvanceStagePopup::AdvanceStagePopup(Confirmed confirmed, ScreenTheme theme)
    : m_confirmed(std::move(confirmed))
    , m_theme(std::move(theme))
    , m_head(new AdvanceHeadBand(m_next, m_theme))
    , m_stageLabel(plainLineLabel(QStringLiteral("nextStage"), QString(), AppFonts::ui(20, 700), m_theme, colours::kInk))
    , m_taskName(plainParagraph(QStringLiteral("taskName"), QString(), type::field(), m_theme, colours::kInkSoft))
    , m_close(new RoleButton(QStringLiteral("close"), QString(), ButtonRole::ghost, m_theme))
    , m_notesToggle(new QCheckBox)
    , m_notesBox(new QWidget)
    , m_notes(new QPlainTextEdit)
    , m_notesGrowth(new QVariantAnimation(this))
    , m_body(new QWidget)
    , m_footer(new QWidget)
    , m_cancel(new RoleButton(QStringLiteral("cancel"), QStringLiteral("Cancel"), ButtonRole::outlined, m_theme))
    , m_confirm(new RoleButton(QStringLiteral("confirm"), QStringLiteral("Confirm"), ButtonRole::primary, m_theme))
{
    setObjectName(QStringLiteral("advanceStagePopup"));

    auto *headRow = new QHBoxLayout(m_head);
    headRow->setContentsMargins(space::k20 + 40 + space::k12, space::k12, space::k12, space::k12);
    headRow->setSpacing(space::k8);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    titles->addStretch(1);
    titles->addWidget(plainLineLabel(QStringLiteral("advanceTo"), QStringLiteral("Advance to"), type::caption(), m_theme, colours::kInkMuted));
    titles->addWidget(m_stageLabel);
    titles->addStretch(1);
    headRow->addLayout(titles, 1);
    auto *close = static_cast<RoleButton *>(m_close);
    close->setKitIcon(FormIcon::Close);
    close->setRound(true);
    close->setButtonSize(ButtonSize::small);
    close->setToolTip(QStringLiteral("Close"));
    headRow->addWidget(m_close, 0, Qt::AlignTop);
    connect(m_close, &QAbstractButton::clicked, this, [this] { dismiss(); });
    keepToned(m_stageLabel, [this] { m_stageLabel->setStyleSheet(plainTextStyle(m_theme.tone(advanceStageColour(m_next)))); });

    // The task's box.
    auto *taskBox = new QWidget;
    taskBox->setObjectName(QStringLiteral("taskBox"));
    keepStyleSheet(taskBox, [this] {
        return QStringLiteral("#taskBox { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(m_theme(colours::kPage).name(QColor::HexArgb), m_theme(colours::kBorder).name(QColor::HexArgb))
            .arg(radius::k10);
    });
    taskBox->setAttribute(Qt::WA_StyledBackground);
    auto *taskRow = new QHBoxLayout(taskBox);
    taskRow->setContentsMargins(space::k12, space::k10, space::k12, space::k10);
    taskRow->setSpacing(space::k10);
    auto *taskIcon = new QLabel;
    taskIcon->setFixedSize(18, 18);
    keepToned(taskIcon, [this, taskIcon] { taskIcon->setPixmap(appIcon(AppIcon::Assignment, m_theme(colours::kInkMuted), 18).pixmap(18, 18)); });
    m_taskName->setMaximumHeight(QFontMetrics(type::field()).lineSpacing() * 2 + 2);
    taskRow->addWidget(taskIcon, 0, Qt::AlignTop);
    taskRow->addWidget(m_taskName, 1);

    // "Add notes" and the field it opens.
    m_notesToggle->setObjectName(QStringLiteral("addNotes"));
    auto *notesRow = new AdvanceNotesRow(m_notesToggle);
    notesRow->setObjectName(QStringLiteral("addNotesRow"));
    auto *notesLine = new QHBoxLayout(notesRow);
    notesLine->setContentsMargins(0, space::k4, 0, space::k4);
    notesLine->setSpacing(space::k8);
    notesLine->addWidget(m_notesToggle);
    notesLine->addWidget(plainLineLabel(QStringLiteral("addNotesLabel"), QStringLiteral("Add notes"), type::field(), m_theme, colours::kInk), 1);
    connect(m_notesToggle, &QCheckBox::toggled, this, [this](bool on) { setNotesShown(on); });

    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setPlaceholderText(QStringLiteral("Add any comments or notes..."));
    m_notes->setFont(type::field());
    m_notes->setTabChangesFocus(true);
    keepStyleSheet(m_notes, [this] {
        return QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 1px solid %3; border-radius: %4px; padding: 4px; }")
            .arg(m_theme(colours::kSurface).name(QColor::HexArgb), m_theme(colours::kInk).name(QColor::HexArgb),
                 m_theme(colours::kBorderStrong).name(QColor::HexArgb))
            .arg(radius::k8);
    });
    const int notesHeight = QFontMetrics(type::field()).lineSpacing() * kAdvanceNotesLines + 2 * space::k8 + 4;
    m_notes->setFixedHeight(notesHeight);
    auto *notesColumn = new QVBoxLayout(m_notesBox);
    notesColumn->setContentsMargins(0, space::k4, 0, 0);
    notesColumn->addWidget(m_notes);
    m_notesBox->setMaximumHeight(0);
    m_notesBox->hide();
    m_notesGrowth->setDuration(kGrowMs);
    m_notesGrowth->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_notesGrowth, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_notesBox->setMaximumHeight(value.toInt());
        updateGeometry();
    });
    connect(m_notesGrowth, &QVariantAnimation::finished, this, [this] {
        if (m_notesBox->maximumHeight() == 0)
            m_notesBox->hide();
        // Once more with the body settled, so the card ends at its full height.
        QTimer::singleShot(0, this, [this] { updateGeometry(); });
    });

    auto *body = m_body;
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(space::k20, space::k16, space::k20, space::k16);
    bodyColumn->setSpacing(space::k12);
    bodyColumn->addWidget(taskBox);
    bodyColumn->addWidget(notesRow);
    bodyColumn->addWidget(m_notesBox);
    bodyColumn->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("advanceBody"));
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    body->setAutoFillBackground(false);

    auto *footer = m_footer;
    footer->setObjectName(QStringLiteral("advanceFooter"));
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(space::k20, space::k12, space::k20, space::k16);
    footerRow->setSpacing(space::k12);
    m_cancel->setFullWidth(true);
    m_confirm->setFullWidth(true);
    footerRow->addWidget(m_cancel, 1);
    footerRow->addWidget(m_confirm, 2);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { dismiss(); });
    connect(m_confirm, &QAbstractButton::clicked, this, [this] { confirm(); });

    auto *divider = new QWidget;
    divider->setFixedHeight(1);
    divider->setObjectName(QStringLiteral("advanceDivider"));
    keepStyleSheet(divider, [this] { return QStringLiteral("background: %1;").arg(m_theme(colours::kBorder).name(QColor::HexArgb)); });
    divider->setAttribute(Qt::WA_StyledBackground);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
    column->setSpacing(0);
    column->addWidget(m_head);
    column->addWidget(scroll, 1);
    column->addWidget(divider);
    column->addWidget(footer);
}

AdvanceStagePopup *AdvanceStagePopup::show(QWidget *anchor, const Task &task, Confirmed confirmed, ScreenTheme theme)
{
    if (!anchor || !anchor->isVisible() || anchor->size().isEmpty())
        return nullptr;
    tk::Overlay *overlay = kitOverlayFor(anchor);
    if (!overlay)
        return nullptr;
    auto *backdrop = new tk::ModalBarrier({.color = QColor(0, 0, 0, 77), .dismissible = true, .accessibleName = QStringLiteral("advance-stage")});
    backdrop->setObjectName(QStringLiteral("advanceStageBackdrop"));
    auto *popup = new AdvanceStagePopup(std::move(confirmed), std::move(theme));
    popup->m_backdrop = backdrop;
    popup->setTask(task);
    // Queued: the tap that dismisses must not remove the backdrop under its own handler.
    QObject::connect(backdrop, &tk::ModalBarrier::dismissed, popup, [popup] { popup->dismiss(); }, Qt::QueuedConnection);
    // A card whose page went is closed with it: its answer would reach nobody.
    QObject::connect(anchor, &QObject::destroyed, popup, [popup] { popup->dismiss(); });
    const QRect anchorBox(overlay->mapFromGlobal(anchor->mapToGlobal(QPoint(0, 0))), anchor->size());
    // The side it opens on decides where it grows from.
    popup->m_above = advanceCardPlace(anchorBox, overlay->size()).above;
    overlay->insert(backdrop, tk::placement::fill());
    overlay->insert(popup, [anchor = QPointer<QWidget>(anchor), last = anchorBox](const QWidget &layer, const QWidget &entry) mutable {
        // A control that went leaves the card where it last stood beside it.
        if (anchor)
            last = QRect(layer.mapFromGlobal(anchor->mapToGlobal(QPoint(0, 0))), anchor->size());
        const AdvanceCardPlace place = advanceCardPlace(last, layer.size());
        const int height = std::min(AdvanceCardPlace::kMaxHeight, entry.sizeHint().height() - 2 * kShadowMargin);
        // Above its control the card hangs from the place worked out for its full height.
        const int m = kShadowMargin;
        return QRect(place.topLeft, QSize(AdvanceCardPlace::kWidth, height)).adjusted(-m, -m, m, m);
    });
    playAdvanceCardGrowth(popup, popup->m_above);
    popup->m_confirm->setFocus();
    return popup;
}

void AdvanceStagePopup::setTask(const Task &task)
{
    m_next = nextStage(task.status());
    m_taskName->setText(task.name);
    if (m_next) {
        const TaskComponentHelper look = task.componentHelper(*m_next);
        m_stageLabel->setText(look.label);
        m_confirm->setAccent(toQColor(look.color).rgba());
        m_confirm->setKitIcon(stageIcon(*m_next), IconPlace::trailing);
    } else {
        m_stageLabel->setText(QStringLiteral("No next stage"));
        m_confirm->setKitIcon(std::nullopt);
    }
    m_stageLabel->setStyleSheet(plainTextStyle(m_theme.tone(advanceStageColour(m_next))));
    m_confirm->setEnabled(m_next.has_value());
    m_head->update();
}

QSize AdvanceStagePopup::sizeHint() const
{
    // The body's own height, not its scroll area's: the card grows with the notes up to its
    // limit, and only then does the body scroll.
    const int card = kAdvanceHeadHeight + m_body->sizeHint().height() + 1 + m_footer->sizeHint().height();
    return {AdvanceCardPlace::kWidth + 2 * kShadowMargin, std::min(card, AdvanceCardPlace::kMaxHeight) + 2 * kShadowMargin};
}

void AdvanceStagePopup::setNotesShown(bool shown)
{
    const int open = m_notes->height() + space::k4;
    m_notesGrowth->stop();
    m_notesGrowth->setStartValue(m_notesBox->isVisible() ? m_notesBox->maximumHeight() : 0);
    m_notesGrowth->setEndValue(shown ? open : 0);
    if (shown) {
        m_notesBox->show();
        m_notes->setFocus();
    }
    m_notesGrowth->start();
}

void AdvanceStagePopup::confirm()
{
    if (m_closed || !m_next)
        return;
    const QString text = m_notes->toPlainText();
    Confirmation confirmation{.note = m_notesToggle->isChecked() && !text.isEmpty() ? std::optional(text) : std::nullopt,
                              .target = *m_next};
    // Closed first, so what the answer starts finds the page as it was before the card.
    const Confirmed confirmed = m_confirmed;
    dismiss();
    if (confirmed)
        confirmed(std::move(confirmation));
}

void AdvanceStagePopup::dismiss()
{
    if (m_closed)
        return;
    m_closed = true;
    auto *overlay = dynamic_cast<tk::Overlay *>(parentWidget());
    if (m_backdrop && overlay)
        overlay->remove(m_backdrop);
    if (overlay && overlay->contains(this))
        overlay->remove(this);
    else
        deleteLater();
}

void AdvanceStagePopup::keyPressEvent(QKeyEvent *event)
{
    // Escape answers the card, never the page under it.
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AdvanceStagePopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shownCard = QRectF(rect()).adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
    // A soft edge of a few widening rings under the card.
    painter.setPen(Qt::NoPen);
    const QColor shade = m_theme.pick(colours::elevation::kShadowResting);
    for (int ring = kShadowMargin - 4; ring > 0; ring -= 2) {
        painter.setBrush(faded(shade, 0.35));
        painter.drawRoundedRect(shownCard.adjusted(-ring, -ring + 4, ring, ring + 4), radius::k16 + ring, radius::k16 + ring);
    }
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(shownCard, radius::k16, radius::k16);
}

} // namespace oz
