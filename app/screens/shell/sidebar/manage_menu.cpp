/*
 * Paints the Manage row and runs the flyout it opens. The table from manageGroups feeds both: the
 * row looks up the current view's name in it, and the panel lists its entries. Opening inserts a
 * new panel in the navigator's overlay and plays one animation forwards; closing plays it
 * backwards, and only at its end is the panel removed. m_closing marks that last phase. From
 * opening to removal an event filter on the whole application watches for presses outside the
 * panel.
 */
#include "screens/shell/sidebar/manage_menu.h"

#include "components/keep_toned.h"
#include "components/menu_entry.h"
#include "components/motion_curves.h"
#include "components/screen_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/overlay.h>

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace oz {
namespace {

// One entry of the flyout: icon tile, label over description, a check when it is shown.
class ManageFlyoutRow final : public MenuEntry
{
public:
    // The selected state is fixed at construction. That is enough because show builds a new panel,
    // and so new rows, at each opening.
    ManageFlyoutRow(ManageItem item, bool selected, std::function<void()> choose, ScreenTheme theme, QWidget *parent = nullptr)
        : MenuEntry(std::move(choose), 44, parent)
        , m_item(std::move(item))
        , m_selected(selected)
        , m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("manageFlyoutRow"));
        setAccessibleName(m_item.label);
    }
    [[nodiscard]] const ManageItem &item() const { return m_item; }
    [[nodiscard]] bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool lit = isLit();
        const QColor blue = m_theme(colours::kPrimary);
        painter.setPen(Qt::NoPen);
        // Selection wins over hover: a selected row looks the same with or without the pointer on
        // it.
        painter.setBrush(m_selected ? m_theme(colours::kPrimarySoft) : lit ? m_theme(colours::kSurfaceMuted) : m_theme(colours::kSurface));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
        const QRectF tile(8, (height() - 28) / 2.0, 28, 28);
        painter.setBrush(m_selected ? faded(blue, 0.10) : m_theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(tile, 7, 7);
        paintAppIcon(painter, m_item.icon, tile.adjusted(6, 6, -6, -6), m_selected ? blue : m_theme(colours::kInkMuted));
        const int textLeft = 46;
        // A selected row keeps 30 points free on the right for the check, which is 16 wide and
        // starts 26 from the edge.
        const int right = width() - (m_selected ? 30 : 8);
        painter.setFont(AppFonts::ui(12.5, 600));
        painter.setPen(m_selected ? blue : m_theme(colours::kInk));
        painter.drawText(QRect(textLeft, 5, right - textLeft, 18), Qt::AlignLeft | Qt::AlignVCenter, m_item.label);
        // Set before the text is shortened below, as elidedText measures with the painter's
        // current font.
        painter.setFont(AppFonts::ui(10.5, 400));
        painter.setPen(m_theme(colours::kInkFaint));
        painter.drawText(QRect(textLeft, 22, right - textLeft, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_item.description, Qt::ElideRight, right - textLeft));
        if (m_selected)
            paintAppIcon(painter, AppIcon::Check, QRectF(width() - 26, (height() - 16) / 2.0, 16, 16), blue);
    }

private:
    ManageItem m_item;
    bool m_selected;
    ScreenTheme m_theme;
};

} // namespace

// The table is built on the first call and shared by reference afterwards. A view listed here gets
// an entry in the flyout and also makes the row active, with its label beside "Manage", while that
// view is shown; adding one changes both.
const std::vector<ManageGroup> &manageGroups()
{
    static const std::vector<ManageGroup> groups{
        {QStringLiteral("People"),
         {{AdminView::employees, AppIcon::People, QStringLiteral("Employees"), QStringLiteral("Directory, roles and pay")},
          {AdminView::receptionist, AppIcon::Checklist, QStringLiteral("Attendance"), QStringLiteral("Live check-ins and alerts")},
          {AdminView::team, AppIcon::PeopleOutline, QStringLiteral("Team"), QStringLiteral("App members and access")}}},
        {QStringLiteral("Business"),
         {{AdminView::clients, AppIcon::Supervisor, QStringLiteral("Clients"), QStringLiteral("Client companies and contacts")}}},
        {QStringLiteral("Workspace"),
         {{AdminView::settings, AppIcon::Settings, QStringLiteral("Settings"), QStringLiteral("Organisation preferences")}}},
    };
    return groups;
}

// Gives a copy of the first entry for the view, or nullopt for a view that is not in the table,
// such as projects or printers.
std::optional<ManageItem> manageItemFor(AdminView view)
{
    for (const ManageGroup &group : manageGroups())
        for (const ManageItem &item : group.items)
            if (item.view == view)
                return item;
    return std::nullopt;
}

ManageMenu::ManageMenu(std::function<void(AdminView)> chooseView, QWidget *parent)
    : SidebarRow(parent)
    , m_chooseView(std::move(chooseView))
    , m_animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("manageMenu"));
    setAccessibleName(QStringLiteral("Manage"));
    setFixedHeight(kHeight);
    m_animation->setDuration(kAnimationMs);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_flyout)
            m_flyout->setProgress(value.toDouble());
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        // finished arrives at the end of either direction. After opening there is nothing to do;
        // only the end of a closing run removes the panel and the event filter.
        if (!m_closing)
            return;
        m_closing = false;
        if (m_flyout)
            tk::Navigator::of(this)->overlay()->remove(m_flyout);
        m_flyout = nullptr;
        qApp->removeEventFilter(this);
        update();
    });
    connect(this, &SidebarRow::activated, this, &ManageMenu::toggle);
}

// The panel's callbacks hold a pointer to this row, so it must not outlive it. Destruction during
// the fade would never reach the finished handler, so the filter and the panel are dealt with here
// too.
ManageMenu::~ManageMenu()
{
    qApp->removeEventFilter(this);
    delete m_flyout; // leaving the screen removes the flyout at once
}

void ManageMenu::render(AdminView currentView, bool collapsed)
{
    m_view = currentView;
    m_collapsed = collapsed;
    // Collapsed, paintEvent draws only the icon, so the tooltip carries the word.
    setSideTooltip(collapsed ? QStringLiteral("Manage") : QString());
    update();
}

bool ManageMenu::isActive() const
{
    return manageItemFor(m_view).has_value() || isOpen();
}

// paintEvent does not use this string: it draws the word and the label separately, in different
// weights and shades.
QString ManageMenu::text() const
{
    const std::optional<ManageItem> item = manageItemFor(m_view);
    return item ? QStringLiteral("Manage  ·  ") + item->label : QStringLiteral("Manage");
}

void ManageMenu::toggle()
{
    // m_closing is tested as well, so that a click during the fade out does not ask to close
    // again.
    if (isOpen() && !m_closing)
        close();
    else if (!isOpen())
        show();
}

void ManageMenu::show()
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    // Without a navigator around the row there is no overlay to hold the panel, and nothing opens.
    if (!navigator || isOpen())
        return;
    auto *panel = new ManageFlyoutPanel(m_view, [this](AdminView view) { select(view); }, [this] { close(); });
    m_flyout = panel;
    // The guarded pointer lets the placement function cope with a row that is gone or hidden: it
    // then gives an empty rectangle.
    const QPointer<ManageMenu> anchor(this);
    navigator->overlay()->insert(panel, [anchor](const QWidget &overlay, const QWidget &entry) {
        if (!anchor || !anchor->isVisible())
            return QRect();
        // The panel's bottom-left corner at the row's bottom-right, moved to the right.
        const QPoint rowBottomRight = overlay.mapFromGlobal(anchor->mapToGlobal(QPoint(anchor->width(), anchor->height())));
        const QSize size(ManageFlyoutPanel::kWidth, entry.sizeHint().height());
        // The panel grows upwards from the row: with the row's corner at (212, 700) and a panel
        // 300 high, its top is at 400 and its left edge at 212 plus kGap.
        return QRect(QPoint(rowBottomRight.x() + kGap, rowBottomRight.y() - size.height()), size);
    });
    // Installed on the application because a press outside the panel goes to some other widget. It
    // is removed when closing ends or the row is destroyed.
    qApp->installEventFilter(this);
    m_closing = false;
    m_animation->setDirection(QAbstractAnimation::Forward);
    m_animation->start();
    panel->setFocus();
    update();
}

void ManageMenu::close()
{
    if (!isOpen() || m_closing)
        return;
    m_closing = true;
    m_animation->setDirection(QAbstractAnimation::Backward);
    // A panel that is still opening just turns round and fades from where it is. An animation that
    // has finished must be started again, and running backwards it begins at 1 and ends at 0.
    if (m_animation->state() != QAbstractAnimation::Running)
        m_animation->start();
}

// The choice is reported before the panel starts to fade. The check stays on the former view
// meanwhile, as the open panel's rows do not change.
void ManageMenu::select(AdminView view)
{
    m_chooseView(view);
    close();
}

bool ManageMenu::eventFilter(QObject *watched, QEvent *event)
{
    // A click outside the panel closes it and still reaches what it was made on.
    if (event->type() == QEvent::MouseButtonPress && m_flyout && watched->isWidgetType()) {
        // The application's filter also sees events for objects that are not widgets, hence the
        // type test before this cast.
        auto *widget = static_cast<QWidget *>(watched);
        // A press on this row is left out because its activation calls toggle, which closes the
        // panel itself.
        if (widget != m_flyout && !m_flyout->isAncestorOf(widget) && widget != this)
            close();
    }
    return SidebarRow::eventFilter(watched, event);
}

void ManageMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool active = isActive();
    paintBackground(painter, active, 0.06, 0.03);
    const int iconX = m_collapsed ? (width() - 16) / 2 : 10;
    paintAppIcon(painter, AppIcon::AdminPanel, QRectF(iconX, (height() - 16) / 2.0, 16, 16), onSidebar(active ? 0.9 : 0.4));
    if (m_collapsed)
        return;
    const int left = iconX + 26;
    const int chevronLeft = width() - 10 - 16;
    QFont word = AppFonts::ui(13, active ? 600 : 500);
    painter.setFont(word);
    painter.setPen(onSidebar(active ? 0.9 : 0.55));
    const QString manage = QStringLiteral("Manage");
    const int manageWidth = painter.fontMetrics().horizontalAdvance(manage);
    painter.drawText(QRect(left, 0, manageWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, manage);
    if (const std::optional<ManageItem> item = manageItemFor(m_view)) {
        painter.setFont(AppFonts::ui(13, 500));
        painter.setPen(onSidebar(0.45));
        // The label gets the room from the end of the word to 4 points before the chevron. In a
        // row 196 wide the word starts at 36 and the chevron at 170, so a word of 50 leaves 80,
        // and a longer label is elided.
        const QRect rest(left + manageWidth, 0, chevronLeft - 4 - left - manageWidth, height());
        painter.drawText(rest, Qt::AlignVCenter | Qt::AlignLeft,
                         painter.fontMetrics().elidedText(QStringLiteral("  ·  ") + item->label, Qt::ElideRight, rest.width()));
    }
    // A down chevron turned three quarters (pointing right) while closed, half (up) while open.
    painter.save();
    // The origin moves to the chevron's centre so that it turns in place, and restore undoes both
    // steps. m_closing is tested so that the arrow turns back as soon as closing begins.
    painter.translate(chevronLeft + 8, height() / 2.0);
    painter.rotate(isOpen() && !m_closing ? 180 : 270);
    paintAppIcon(painter, AppIcon::ChevronDown, QRectF(-8, -8, 16, 16), onSidebar(0.35));
    painter.restore();
}

ManageFlyoutPanel::ManageFlyoutPanel(AdminView currentView, std::function<void(AdminView)> select, std::function<void()> close,
                                     QWidget *parent)
    : MenuPanel(std::move(close), parent)
{
    setObjectName(QStringLiteral("manageFlyout"));
    setFocusPolicy(Qt::StrongFocus);
    const ScreenTheme theme = ScreenTheme::current();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(2);
    auto *header = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("Manage"));
    title->setObjectName(QStringLiteral("title"));
    title->setFont(AppFonts::ui(13, 700));
    // The flyout stays open through a change of the platform's look: what it takes once (the
    // texts' style sheets, the close icon) is set again then.
    keepStyleSheet(title, [theme] { return QStringLiteral("color: %1;").arg(theme(colours::kInk).name()); });
    auto *closeButton = new QToolButton;
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAccessibleName(QStringLiteral("Close"));
    closeButton->setAutoRaise(true);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setFixedSize(22, 22);
    keepToned(closeButton, [closeButton, theme] { closeButton->setIcon(appIcon(AppIcon::Cross, theme(colours::kInkMuted), 14)); });
    connect(closeButton, &QToolButton::clicked, this, [this] { closeMenu(); });
    header->addWidget(title, 1);
    header->addWidget(closeButton);
    column->addLayout(header);
    for (const ManageGroup &group : manageGroups()) {
        auto *heading = new QLabel(group.title.toUpper());
        heading->setObjectName(QStringLiteral("manageGroupHeading"));
        QFont font = AppFonts::ui(9.5, 700);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        heading->setFont(font);
        keepStyleSheet(heading, [theme] { return QStringLiteral("color: %1; padding-top: 8px;").arg(theme(colours::kInkFaint).name()); });
        column->addWidget(heading);
        for (const ManageItem &item : group.items) {
            const AdminView view = item.view;
            // Each row's callback holds its own copies of select and view, as the loop's variables
            // and the constructor's arguments are gone by the time it is clicked.
            column->addWidget(new ManageFlyoutRow(item, view == currentView, [select, view] { select(view); }, theme));
        }
    }
    auto *fade = new QGraphicsOpacityEffect(this);
    // Starts fully transparent, so the panel does not flash up between its insertion and the first
    // step of the animation.
    fade->setOpacity(0);
    setGraphicsEffect(fade);
}

// Called by ManageMenu for each step, from 0 to 1 on opening and back on closing. The animation is
// given no easing curve, so its steps are even and the easing is applied here, to the opacity
// alone.
void ManageFlyoutPanel::setProgress(qreal progress)
{
    m_progress = progress;
    if (auto *fade = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect()))
        fade->setOpacity(motion::easeOut(progress));
    update();
}

void ManageFlyoutPanel::paintEvent(QPaintEvent *)
{
    // Asked for at each paint, unlike the constructor's copy, so the open panel's surface follows
    // a change of look.
    const ScreenTheme theme = ScreenTheme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme(colours::kBorder), 1));
    painter.setBrush(theme(colours::kSurface));
    // The half point inset centres the outline, one point wide, on whole pixels and keeps it
    // inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

} // namespace oz
