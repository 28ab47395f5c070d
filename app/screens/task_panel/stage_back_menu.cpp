/*
 * Builds the move-back menu, places it over the page and takes it down again. openStageBackMenu
 * creates the barrier and the menu, ties them together and puts both on the overlay. From there a
 * row's click runs pick(), which closes the menu and then reports the stage, while a tap on the
 * barrier calls the opener's callback, which has to call close() itself. close() is guarded by
 * m_closed, so these paths may meet without removing anything twice.
 */
#include "screens/task_panel/stage_back_menu.h"

#include "components/entrance_effect.h"
#include "components/form_kit/kit_overlay.h"
#include "components/motion_curves.h"
#include "components/slim_scroll_area.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/stage_back_row.h"
#include "screens/task_panel/stage_back_rules.h"

#include <toolkit/navigation/modal_barrier.h>
#include <toolkit/navigation/overlay.h>

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kMenuRiseMs = 180;
constexpr qreal kMenuRiseShare = 0.04; // of the menu's height, below its place, where it starts
constexpr int kMenuAmberBar = 14;

// The menu's entrance: it fades in on an ease-out curve while it rises from a little below its
// place on an ease-out-cubic one, painted as an effect and removed at the end.
void playMenuRise(QWidget *menu)
{
    EntranceEffect::play(menu, std::chrono::milliseconds(kMenuRiseMs), [](QPainter &painter, const QPixmap &picture, QPointF at, qreal progress) {
        // A picture 200 high starts 0.04 * 200 = 8 below its place and reaches it at progress 1.
        const qreal rise = (1 - motion::easeOutCubic(progress)) * kMenuRiseShare * picture.deviceIndependentSize().height();
        painter.setOpacity(painter.opacity() * motion::easeOut(progress));
        painter.drawPixmap(at + QPointF(0, rise), picture);
    });
}

// The card's head: a near-white strip with a short amber bar and "MOVE BACK TO" over a rule.
class MenuHead final : public QWidget
{
public:
    explicit MenuHead(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("stageBackHead"));
        setAccessibleName(QStringLiteral("MOVE BACK TO"));
        setFixedHeight(StageBackMenu::kHeaderHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_theme(colours::kPage));
        painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kWarning));
        painter.drawRoundedRect(QRectF(space::k12, (height() - 3) / 2.0, kMenuAmberBar, 3), 1.5, 1.5);
        QFont font = AppFonts::ui(9.5, 700);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        painter.setFont(font);
        painter.setPen(m_theme(colours::kInkMuted));
        const int left = space::k12 + kMenuAmberBar + space::k8;
        painter.drawText(QRect(left, 0, width() - left, height() - 1), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("MOVE BACK TO"));
    }

private:
    ScreenTheme m_theme;
};

} // namespace

StageBackMenu::StageBackMenu(std::vector<TaskStatus> statuses, std::function<void(TaskStatus)> picked, std::function<void()> dismissed,
                             ScreenTheme theme, QWidget *parent)
    : MenuPanel(std::move(dismissed), parent)
    , m_picked(std::move(picked))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("stageBackMenu"));
    auto *rows = new QWidget;
    rows->setObjectName(QStringLiteral("stageBackRows"));
    auto *rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(0);
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        const TaskStatus status = statuses[i];
        // The status is captured by value because the loop's variable ends with its pass. The last
        // row is told so and leaves out its dividing line.
        auto *row = new StageBackRow(status, i + 1 == statuses.size(), [this, status] { pick(status); }, m_theme);
        rowColumn->addWidget(row);
        m_rows.push_back(row);
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("stageBackScroll"));
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepSlimScrollBar(scroll, m_theme, QMargins(0, 2, 2, 2));
    auto *column = new QVBoxLayout(this);
    // One point inside the card's border on every side, so the rows never paint over it.
    column->setContentsMargins(kShadowMargin + 1, kShadowMargin + 1, kShadowMargin + 1, kShadowMargin + 1);
    column->setSpacing(0);
    column->addWidget(new MenuHead(m_theme));
    // The head has a fixed height, so the scroll area takes what is left and scrolls when the menu
    // gets less than contentHeight().
    column->addWidget(scroll, 1);
}

int StageBackMenu::contentHeight() const
{
    // The 2 stands for the card's border at top and bottom, matching the extra point in the
    // layout's margins. Three rows give 2 + 30 + 3 * 36 = 140.
    return 2 + kHeaderHeight + int(m_rows.size()) * StageBackRow::kHeight;
}

QSize StageBackMenu::sizeHint() const
{
    return {StageBackMenuPlace::kWidth + 2 * kShadowMargin, contentHeight() + 2 * kShadowMargin};
}

void StageBackMenu::close()
{
    if (m_closed)
        return;
    // Set before anything is removed, so a second call made during the removal returns at once.
    m_closed = true;
    auto *overlay = dynamic_cast<tk::Overlay *>(parentWidget());
    if (m_barrier && overlay)
        overlay->remove(m_barrier);
    // A menu that is not on an overlay, such as one without a parent, deletes itself once control
    // is back in the event loop.
    if (overlay && overlay->contains(this))
        overlay->remove(this);
    else
        deleteLater();
}

// The callback is copied to a local because close() gives this menu up for removal, and no member
// is touched after that.
void StageBackMenu::pick(TaskStatus status)
{
    // Closed first, so what the pick starts finds the page as it was before the menu.
    const std::function<void(TaskStatus)> picked = m_picked;
    close();
    if (picked)
        picked(status);
}

void StageBackMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shownCard = QRectF(rect()).adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
    paintSoftShadow(painter, shownCard, radius::k10, {m_theme.pick(colours::elevation::kShadowKey), QPointF(0, 6), 16, 0});
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(shownCard.adjusted(0.5, 0.5, -0.5, -0.5), radius::k10, radius::k10);
}

StageBackMenu *openStageBackMenu(QWidget *button, std::vector<TaskStatus> statuses, std::function<void(TaskStatus)> picked,
                                 std::function<void()> dismissed, ScreenTheme theme)
{
    tk::Overlay *overlay = kitOverlayFor(button);
    auto *barrier = new tk::ModalBarrier({.color = Qt::transparent, .dismissible = true, .accessibleName = QStringLiteral("stage-back")});
    barrier->setObjectName(QStringLiteral("stage-back"));
    // dismissed is copied here and moved into the connection below, so this line must stay ahead
    // of that one.
    auto *menu = new StageBackMenu(std::move(statuses), std::move(picked), dismissed, std::move(theme));
    menu->setBarrier(barrier);
    // Queued: the tap that dismisses must not remove the barrier under its own handler.
    QObject::connect(barrier, &tk::ModalBarrier::dismissed, menu, [dismissed = std::move(dismissed)] {
        if (dismissed)
            dismissed();
    }, Qt::QueuedConnection);
    // A menu whose panel went is closed with it: its rows would move a task nobody shows.
    QObject::connect(button, &QObject::destroyed, menu, [menu] { menu->close(); });
    // The barrier goes in first so that the menu lies above it and gets the clicks on its rows.
    overlay->insert(barrier, tk::placement::fill());
    overlay->insert(menu, [anchor = QPointer<QWidget>(button)](const QWidget &layer, const QWidget &entry) {
        // With the button gone there is nothing to measure from, so the menu stays where it is.
        if (!anchor)
            return entry.geometry();
        const QPoint topLeft = layer.mapFromGlobal(anchor->mapToGlobal(QPoint(0, 0)));
        const int m = StageBackMenu::kShadowMargin;
        // The rules place the visible card, so the result grows by the shadow margin on all sides:
        // a card 240 wide gives a widget 264 wide.
        return stageBackMenuGeometry(topLeft, layer.size(), static_cast<const StageBackMenu &>(entry).contentHeight()).adjusted(-m, -m, m, m);
    });
    playMenuRise(menu);
    // Focus lets Enter pick the first row at once; an empty list has no front() to ask.
    if (!menu->rows().empty())
        menu->rows().front()->setFocus();
    return menu;
}

} // namespace oz
