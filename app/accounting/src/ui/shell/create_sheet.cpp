/*
 * Shows the create entries in a bottom sheet and runs the chosen one after the sheet has closed.
 * The rows know only their positions; a tap pops the sheet with a CreateChoice. The actions stay
 * with the coroutine runCreateSheet, which waits for the close and looks the choice up in its own
 * copy of the groups. Sheet and coroutine must therefore be given the same groups in the same
 * order. A drag on the handle or Escape pops the sheet with no choice, and nothing runs.
 */
#include "accounting/src/ui/shell/create_sheet.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/haptics.h"
#include "components/slim_scroll_area.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QCoro/QCoroTask>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kSheetRadius = 16;
// The strip above the scrolling rows: it holds the handle, and only a press within it can start a
// drag.
constexpr int kSheetHandleRoom = 22;
constexpr int kSheetHandleWidth = 36;
constexpr int kSheetHandleHeight = 4;
constexpr double kSheetTallest = 0.8;
constexpr int kSheetDragToClose = 48;
constexpr int kSheetRowHeight = 48;
constexpr int kSheetSide = 20;
constexpr int kSheetIcon = 20;
constexpr int kSheetIconGap = 16;

// Copies the label and icon of its entry but not the action, since its tap only reports a
// position.
class CreateSheetRow final : public AcTapTarget
{
public:
    CreateSheetRow(const AcCreateEntry &entry, std::function<void()> onTap) : AcTapTarget(std::move(onTap)), m_label(entry.label), m_icon(entry.icon)
    {
        setObjectName(QStringLiteral("acCreateSheetEntry"));
        setAccessibleName(m_label);
        setFixedHeight(kSheetRowHeight);
        repaintOnHover();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse())
            painter.fillRect(rect(), AcColors::slate50());
        paintAcIcon(painter, m_icon, QRectF(kSheetSide, (height() - kSheetIcon) / 2.0, kSheetIcon, kSheetIcon), AcColors::slate500());
        // Text starts after side, icon and gap, at 20 + 20 + 16 = 56, and stops 20 short of the
        // right edge: a row 375 wide leaves it 299, and a longer label is elided.
        const int left = kSheetSide + kSheetIcon + kSheetIconGap;
        const QFont font = acFont(15);
        painter.setFont(font);
        painter.setPen(AcColors::ink());
        painter.drawText(QRect(left, 0, width() - left - kSheetSide, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         acElided(font, m_label, width() - left - kSheetSide));
    }

private:
    QString m_label;
    AcIcon m_icon;
};

// Which entry: its group and its place in it.
struct CreateChoice {
    std::size_t group = 0;
    std::size_t entry = 0;
};

// Owns the groups, so the actions outlive the sheet. A close without a choice makes the cast give
// null, and the positions are checked against the groups before they are used as indexes.
QCoro::Task<> runCreateSheet(QPointer<QWidget> context, std::vector<AcCreateGroup> groups, tk::Future<std::any> closed)
{
    const std::any chosen = co_await tk::guarded(context.data(), closed);
    const auto *choice = std::any_cast<CreateChoice>(&chosen);
    if (choice && choice->group < groups.size() && choice->entry < groups[choice->group].entries.size())
        groups[choice->group].entries[choice->entry].action();
}

} // namespace

CreateSheet::CreateSheet(const std::vector<AcCreateGroup> &groups, QWidget *parent) : QWidget(parent), m_content(new QWidget)
{
    setObjectName(QStringLiteral("acCreateSheet"));
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(0);
    for (std::size_t group = 0; group < groups.size(); ++group) {
        QLabel *heading = acLabel(QStringLiteral("acCreateSheetHeading"), groups[group].title.toUpper(), &AcText::eyebrow);
        heading->setContentsMargins(kSheetSide, 12, kSheetSide, 4);
        column->addWidget(heading);
        for (std::size_t entry = 0; entry < groups[group].entries.size(); ++entry) {
            // Looks the navigator up at the tap, because the sheet is not yet in one while it is
            // being built. Both positions are captured by value, as the loop variables are gone by
            // then.
            auto *row = new CreateSheetRow(groups[group].entries[entry], [this, group, entry] {
                if (tk::Navigator *navigator = tk::Navigator::of(this))
                    navigator->popIfTop(this, CreateChoice{group, entry});
            });
            m_rows.push_back(row);
            column->addWidget(row);
        }
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("acCreateSheetScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_content);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which switches the fill on for the widget it takes. With viewport
    // and content unfilled, the surface painted by the sheet shows through.
    m_content->setAutoFillBackground(false);
    keepSlimScrollBar(scroll, ScreenTheme{.isDark = [] { return AcColors::isDark(); }});
    auto *frame = new QVBoxLayout(this);
    // The top margin keeps the scroll area off the handle strip, so presses there reach the sheet
    // itself.
    frame->setContentsMargins(0, kSheetHandleRoom, 0, 0);
    frame->addWidget(scroll);
    // Lets the sheet take the keyboard focus, which keyPressEvent needs to see Escape.
    setFocusPolicy(Qt::StrongFocus);
}

// The height is handle strip plus content, up to the limit. In a window 800 high the limit is 640:
// content of 500 gives 522, while content of 700 gives 640 and scrolls.
QSize CreateSheet::sizeHint() const
{
    const int tallest = int(window()->height() * kSheetTallest);
    return {0, std::min(kSheetHandleRoom + m_content->sizeHint().height(), tallest)};
}

void CreateSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AcColors::surface());
    // Rounded at the top only: the lower corners run past the bottom edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0, 0, 0, kSheetRadius), kSheetRadius, kSheetRadius);
    painter.setBrush(AcColors::lineStrong());
    const QRectF handle((width() - kSheetHandleWidth) / 2.0, (kSheetHandleRoom - kSheetHandleHeight) / 2.0, kSheetHandleWidth, kSheetHandleHeight);
    painter.drawRoundedRect(handle, kSheetHandleHeight / 2.0, kSheetHandleHeight / 2.0);
}

// Notes where a press in the handle strip began; a press lower down sets nothing, so its release
// can't count as a drag.
void CreateSheet::mousePressEvent(QMouseEvent *event)
{
    if (event->position().y() < kSheetHandleRoom)
        m_dragFrom = int(event->position().y());
    QWidget::mousePressEvent(event);
}

// Judged on release alone: from a press at y 10, letting go at 58 or beyond closes the sheet, and
// at 57 it stays.
void CreateSheet::mouseReleaseEvent(QMouseEvent *event)
{
    // A drag down from the handle closes the sheet without a choice.
    const bool pulledDown = m_dragFrom && event->position().y() - *m_dragFrom >= kSheetDragToClose;
    // Cleared whatever the outcome, so that a later release isn't measured from this press.
    m_dragFrom.reset();
    if (pulledDown) {
        dismiss();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void CreateSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Pops without a result, which runCreateSheet takes as no choice.
void CreateSheet::dismiss()
{
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

void showCreateSheet(QWidget *context, tk::Ref ref)
{
    // Without a navigator there is nowhere to show the sheet, so the call ends before the haptic
    // click.
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        return;
    Haptics::selectionClick();
    std::vector<AcCreateGroup> groups = acCreateGroups(context, ref);
    // The sheet reads the groups only while it is built and keeps no reference to them, so they
    // can be moved into the coroutine afterwards, but not before.
    auto *sheet = new CreateSheet(groups);
    tk::Future<std::any> closed = navigator->showBottomSheet(sheet, {.name = QStringLiteral("acCreateSheet")});
    tk::launch(context, runCreateSheet(context, std::move(groups), std::move(closed)));
}

} // namespace oz::accounting
