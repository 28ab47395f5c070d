/*
 * Slides a card over the foot of its panel, keeps unsent text by task and posts it. setOpen starts
 * one animation whose values go through moveTo to place, which sets the card and its shadow
 * together; the end of the run either scrolls the list or hides everything and deletes it.
 * Messages from render are stored even while no list exists, so the next opening can fill a new
 * one. Posting is a coroutine, so the shown task may change before the answer comes.
 */
#include "screens/task_panel/discussion/discussion_sheet.h"

#include "components/toast/failure_toast.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/discussion/compose_bar.h"
#include "screens/task_panel/discussion/discussion_sheet_header.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace oz {
namespace {

constexpr int kSheetShadowHeight = 14;

// The soft shadow the card casts upwards onto the panel, in a strip of its own above the card
// that takes no input, so the panel's top stays usable up to the card's edge.
class DiscussionSheetShadow final : public QWidget
{
public:
    DiscussionSheetShadow(ScreenTheme theme, QWidget *panel) : QWidget(panel), m_theme(std::move(theme))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void setStrength(qreal strength)
    {
        m_strength = strength;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The gradient runs from the bottom edge up, so stop 0, the dark end, lies against the
        // card.
        QLinearGradient shade(0, height(), 0, 0);
        const QColor shadow = m_theme.pick(colours::elevation::kShadowKey);
        shade.setColorAt(0, faded(shadow, m_strength));
        shade.setColorAt(1, faded(shadow, 0));
        painter.fillRect(rect(), shade);
    }

private:
    ScreenTheme m_theme;
    qreal m_strength = 1;
};

} // namespace

// The header, compose bar and shadow read m_actions and m_theme, which therefore must stay
// declared before them in the class.
DiscussionSheet::DiscussionSheet(Actions actions, QWidget *panel, ScreenTheme theme)
    : QWidget(panel)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_header(new DiscussionSheetHeader(m_actions.close, m_theme))
    , m_listBox(new QVBoxLayout)
    , m_compose(new ComposeBar([this] { send(); }, m_theme))
    , m_fade(new QGraphicsOpacityEffect(this))
    , m_motion(new QVariantAnimation(this))
    , m_shadow(new DiscussionSheetShadow(m_theme, panel))
{
    setObjectName(QStringLiteral("discussionSheet"));
    setAttribute(Qt::WA_StyledBackground, false);
    m_listBox->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, 0, 1, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addLayout(m_listBox, 1);
    column->addWidget(m_compose);
    setGraphicsEffect(m_fade);
    m_fade->setEnabled(false);
    connect(m_motion, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { moveTo(value.toReal()); });
    connect(m_motion, &QVariantAnimation::finished, this, [this] {
        // The position reached tells which way the run went, since both directions share this
        // handler.
        if (m_openness >= 1) {
            if (m_list)
                m_list->scrollToNewest();
            return;
        }
        // Closed: nothing shows and the list goes until the next opening.
        hide();
        m_shadow->hide();
        // The QPointer turns null with the delete, which is how setOpen knows to build a new list.
        delete m_list.data();
    });
    // The sheet sits in no layout of the panel, so it must watch the panel's resizes to keep its
    // place.
    panel->installEventFilter(this);
    hide();
}

void DiscussionSheet::setTask(int taskId)
{
    if (taskId == m_taskId)
        return;
    // Has to run before m_taskId changes, or the old task's text would be filed under the new one.
    m_drafts[m_taskId] = m_compose->text();
    m_taskId = taskId;
    const auto draft = m_drafts.find(taskId);
    m_compose->setText(draft == m_drafts.end() ? QString() : draft->second);
    m_header->setTaskId(taskId);
}

void DiscussionSheet::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    // Reopened while still closing, the sheet finds its list alive and keeps it; a new one starts
    // from the last facts given to render.
    if (open && !m_list) {
        m_list = new MessageList(m_actions.paging, m_theme);
        m_listBox->addWidget(m_list);
        renderList();
    }
    m_shadow->show();
    // The shadow is raised first so that the sheet, raised after it, ends on top.
    m_shadow->raise();
    show();
    raise();
    m_motion->stop();
    m_motion->setStartValue(m_openness);
    // Time shrinks with the distance left, so a reversal keeps its pace: closing from 0.5 takes
    // 220 * 0.5 = 110 ms, opening from 0.25 takes 300 * 0.75 = 225 ms.
    m_motion->setEndValue(open ? 1.0 : 0.0);
    // The same movement both ways: the curves apply to where it stands, not to the time.
    m_motion->setDuration(int(std::lround((open ? kOpenMs : kCloseMs) * std::abs((open ? 1.0 : 0.0) - m_openness))));
    m_motion->start();
}

void DiscussionSheet::render(std::vector<Message> newestFirst, std::optional<QString> signedInUserId, DiscussionLoads loads)
{
    m_messages = std::move(newestFirst);
    m_userId = std::move(signedInUserId);
    m_loads = std::move(loads);
    renderList();
}

void DiscussionSheet::renderList()
{
    if (m_list)
        m_list->render(m_messages, m_userId, m_loads);
}

void DiscussionSheet::moveTo(qreal openness)
{
    m_openness = openness;
    // Fully in place the effect is off, so the card draws directly.
    m_fade->setEnabled(openness < 1);
    m_fade->setOpacity(QEasingCurve(QEasingCurve::OutQuad).valueForProgress(openness));
    place();
}

void DiscussionSheet::place()
{
    const QWidget *panel = parentWidget();
    const int height = int(std::lround(panel->height() * kHeightShare));
    // With a panel 1000 high the card is 740. At openness 0 it is pushed down 1000, out of sight;
    // at 0.5 the curve gives 0.875, so it sits 125 below its resting top of 260, at 385.
    const qreal below = (1 - QEasingCurve(QEasingCurve::OutCubic).valueForProgress(m_openness)) * panel->height();
    const int top = panel->height() - height + int(std::lround(below));
    setGeometry(0, top, panel->width(), height);
    m_shadow->setGeometry(0, top - kSheetShadowHeight, panel->width(), kSheetShadowHeight);
    // The cast holds because the constructor puts nothing but a DiscussionSheetShadow in m_shadow;
    // the class is local to this file, so the header knows it as a plain QWidget.
    static_cast<DiscussionSheetShadow *>(m_shadow)->setStrength(QEasingCurve(QEasingCurve::OutQuad).valueForProgress(m_openness));
}

bool DiscussionSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void DiscussionSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A card with rounded top corners and square bottom ones, on the panel's foot.
    const qreal corner = radius::k16;
    QPainterPath card;
    // The box reaches one corner radius below the widget, so its lower rounding and bottom border
    // are clipped away. The half-pixel inset keeps the 1-point border sharp.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, corner);
    card.addRoundedRect(box, corner, corner);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawPath(card);
}

void DiscussionSheet::send()
{
    tk::launch(this, post());
}

void DiscussionSheet::setSending(bool sending)
{
    m_sending = sending;
    m_compose->setSending(sending);
}

QCoro::Task<> DiscussionSheet::post()
{
    const QString text = m_compose->text().trimmed();
    // A post already out blocks a second one, so a repeated send cannot post the same text twice.
    if (text.isEmpty() || m_sending || !m_actions.send)
        co_return;
    // Taken before the wait, because setTask may change m_taskId while the post is out.
    const int taskId = m_taskId;
    setSending(true);
    // Either way a message not sent leaves its text for another try.
    const tk::ErrorHandler failed = failureToast(QStringLiteral("Couldn’t send the message"));
    auto posting = tk::guarded(this, m_actions.send(taskId, text));
    if (co_await tk::guardedCall(std::move(posting), failed) == true) {
        // If the user moved to another task meanwhile, setTask has stored the sent text as a
        // draft, so it is dropped here; the field is cleared only if it still belongs to this
        // task.
        m_drafts.erase(taskId);
        if (m_taskId == taskId)
            m_compose->setText({});
    }
    setSending(false);
}

} // namespace oz
