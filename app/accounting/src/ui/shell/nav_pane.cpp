/*
 * Shows the accounting sections as a pane whose content is thrown away and built anew on every
 * change. The providers hold the current section, the collapsed flag and the hint flag; taps write
 * to them, and the listeners set up in the constructor answer by rebuilding, animating the width
 * or syncing the hint. The pane itself keeps just what must outlast a rebuild: the open group, the
 * running animation and the hint, which floats in an overlay and is placed against the toggle of
 * the moment.
 */
#include "accounting/src/ui/shell/nav_pane.h"

#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_context_menu.h"
#include "accounting/src/ui/kit/ac_section_icon.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/collapse_suggestion.h"
#include "accounting/src/ui/kit/go_to_section.h"
#include "accounting/src/ui/shell/collapse_hint.h"
#include "accounting/src/ui/shell/nav_item.h"
#include "accounting/src/ui/shell/section_badge.h"
#include "accounting/src/ui/shell/sidebar_toggle.h"
#include "accounting/src/ui/shell/workspace_link.h"
#include "components/form_kit/kit_overlay.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/overlay.h>

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <chrono>
#include <map>

namespace oz::accounting {
namespace {

using namespace std::chrono_literals;

constexpr auto kHintLife = 10s;
constexpr int kPaneAnimation = 160; // ms
constexpr int kHintGap = 16;

// The icons of the groups that hold several sections; another such group takes its first
// section's.
AcIcon groupIcon(const QString &group, AcSection first)
{
    // The keys must match the text sectionGroup() returns. A group renamed there is no longer
    // found here and quietly falls back to the icon of its first section.
    static const std::map<QString, AcIcon> icons = {
        {QStringLiteral("Sales & purchasing"), AcIcon::storefront},
        {QStringLiteral("Inventory & projects"), AcIcon::grid},
        {QStringLiteral("General ledger"), AcIcon::wallet},
        {QStringLiteral("Reports & compliance"), AcIcon::chart},
    };
    const auto found = icons.find(group);
    return found != icons.end() ? found->second : sectionIcon(first);
}

// The groups in section order, each with its sections.
std::vector<std::pair<QString, std::vector<AcSection>>> groupedSections()
{
    std::vector<std::pair<QString, std::vector<AcSection>>> groups;
    for (const AcSection section : kAcSections) {
        const QString group = sectionGroup(section);
        // Only neighbours are merged, so kAcSections must keep a group's sections together. A
        // group that came up again later would get a second header, and both would unfold at once
        // because m_open compares names.
        if (groups.empty() || groups.back().first != group)
            groups.push_back({group, {}});
        groups.back().second.push_back(section);
    }
    return groups;
}

// An unfolded group's sections, behind a faint guide line.
class GroupBody final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRectF(17, 2, 1, std::max(0, height() - 2 - 8 - 6)), acWhite(0.08));
    }
};

// "Back to workspace" at the foot of the pane.
class BackRow final : public AcTapTarget
{
public:
    BackRow(bool collapsedPane, std::function<void()> onTap) : AcTapTarget(std::move(onTap)), m_collapsedPane(collapsedPane)
    {
        setObjectName(QStringLiteral("acBackToWorkspace"));
        setAccessibleName(QStringLiteral("Back to workspace"));
        if (collapsedPane)
            setToolTip(QStringLiteral("Back to workspace"));
        setFixedHeight(38);
        repaintOnHover();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (underMouse())
            painter.fillRect(rect(), acWhite(0.03));
        painter.fillRect(QRect(0, 0, width(), 1), AcColors::sidebarLine());
        // Collapsed, the icon is centred: at 64 wide it starts at 24. Otherwise it starts at 18
        // and the text at 42, which leaves the text 170 of a 230-wide pane.
        const qreal left = m_collapsedPane ? (width() - 16) / 2.0 : 18;
        paintAcIcon(painter, AcIcon::arrowLeft, QRectF(left, (height() - 16) / 2.0, 16, 16), acWhite(0.4));
        if (m_collapsedPane)
            return;
        const QFont font = acFont(12.5);
        painter.setFont(font);
        painter.setPen(acWhite(0.45));
        const QRectF text(left + 16 + 8, 0, width() - left - 24 - 18, height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, acElided(font, QStringLiteral("Back to workspace"), text.width()));
    }

private:
    bool m_collapsedPane;
};

class SidebarHeader final : public QWidget
{
public:
    SidebarHeader() { setFixedHeight(60); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(0, height() - 1, width(), 1), AcColors::sidebarLine());
    }
};

} // namespace

// m_open is initialised through m_ref, which works because the header declares m_ref first; `ref`
// itself is already moved from by then. Keep that order of members.
NavPane::NavPane(tk::Ref ref, std::function<void()> onLeave, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_onLeave(std::move(onLeave)), m_open(sectionGroup(m_ref.read(sectionProvider))),
      m_width(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("acNavPane"));
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins(0, 0, 0, 0);
    m_width->setDuration(kPaneAnimation);
    m_width->setEasingCurve(QEasingCurve::OutCubic);
    // Each step sets a fixed width, so the layout around the pane follows the animation.
    connect(m_width, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { setFixedWidth(value.toInt()); });
    setFixedWidth(m_ref.read(navCollapsedProvider) ? kNavPaneCollapsedWidth : kNavPaneWidth);
    m_hintLife.setSingleShot(true);
    connect(&m_hintLife, &tk::Timer::timeout, this, [this] {
        // Expiry only lowers the flag; the listener on collapseHintProvider then takes the hint
        // down, so flag and hint stay in step.
        if (m_ref.isAlive())
            m_ref.notifier(collapseHintProvider).set(false);
    });

    // A section chosen anywhere, not just in this pane, unfolds its group and folds the one that
    // was open. m_open has to be set before rebuild() reads it.
    m_ref.listen(sectionProvider, this, [this](const AcSection &, const AcSection &next) {
        m_open = sectionGroup(next);
        rebuild();
    });
    // The content switches to its new form at once while the width is still moving towards it.
    m_ref.listen(navCollapsedProvider, this, [this](const bool &, const bool &collapsed) {
        animateWidth(collapsed);
        rebuild();
    });
    // The values are ignored here: addGroup() works the badges out afresh on each rebuild, so a
    // change in documents or tax periods only has to trigger one.
    m_ref.watch(documentsProvider(true), this, [this](const auto &) { rebuild(); });
    m_ref.watch(taxPeriodsProvider, this, [this](const auto &) { rebuild(); });
    // The queued call at the end of the constructor reads the flag again instead of assuming it is
    // still up, and having the pane as its context means it is dropped if the pane is destroyed
    // first.
    m_ref.listen(collapseHintProvider, this, [this](const bool &, const bool &up) { syncHint(up); });
    rebuild();
    // A hint raised before the pane was shown appears after its first frame.
    if (m_ref.read(collapseHintProvider))
        QMetaObject::invokeMethod(this, [this] { syncHint(m_ref.read(collapseHintProvider)); }, Qt::QueuedConnection);
}

NavPane::~NavPane()
{
    // The hint sits in an overlay and not in the pane's own layout, so the pane has to take it out
    // itself.
    hideHint();
}

void NavPane::rebuild()
{
    const bool collapsed = m_ref.read(navCollapsedProvider);
    // The old rows go on the next turn: a tap on one of them may be what rebuilds the pane.
    if (m_content) {
        // Once hidden, the old content takes no room in the layout beside the new one while it
        // waits for deletion. Clearing its name leaves the new content as the one found under
        // "acNavContent".
        m_content->hide();
        m_content->setObjectName(QString());
        m_content->deleteLater();
    }
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("acNavContent"));
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new SidebarHeader;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(8, 0, 8, 1);
    headerRow->setSpacing(space::k4);
    headerRow->addWidget(new WorkspaceLink(collapsed, m_onLeave), 1);
    // Built without a parent and then added in exactly one of two places: the header row when
    // expanded, or the top of the list when collapsed, where the workspace link has the narrow
    // header to itself.
    RoleButton *toggle = sidebarToggle(collapsed, [this] { toggleCollapsed(); });
    if (!collapsed)
        headerRow->addWidget(toggle);
    column->addWidget(header);

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto *rows = new QWidget;
    auto *list = new QVBoxLayout(rows);
    // Leaves the rows 48 of the 64-wide pane, or 210 of the 230-wide one.
    const int side = collapsed ? 8 : 10;
    list->setContentsMargins(side, space::k12, side, space::k8);
    list->setSpacing(0);
    if (collapsed) {
        list->addWidget(toggle, 0, Qt::AlignHCenter);
        list->addSpacing(space::k8);
    }
    for (const auto &[group, sections] : groupedSections())
        addGroup(list, group, sections, collapsed);
    list->addStretch();
    scroll->setWidget(rows);
    acSeeThrough(scroll);
    column->addWidget(scroll, 1);
    column->addWidget(new BackRow(collapsed, m_onLeave));
    layout()->addWidget(m_content);

    // Replaced before the old toggle is deleted on a later turn, so m_toggle doesn't dangle. The
    // new button has to be told to glow again if a hint is still up.
    m_toggle = toggle;
    setSidebarToggleGlowing(m_toggle, !collapsed && m_hint);
}

void NavPane::addGroup(QVBoxLayout *list, const QString &group, const std::vector<AcSection> &sections, bool collapsed)
{
    const AcSection current = m_ref.read(sectionProvider);
    // Captures by reference, which is fine because it is only called inside addGroup(). The tap
    // callback it creates lives on with the row, so that one takes `section` by value.
    const auto sectionItem = [&](AcSection section, bool nested) {
        auto *item = new NavItem({.icon = sectionIcon(section),
                                  .label = sectionLabel(section),
                                  .selected = section == current,
                                  .collapsed = collapsed,
                                  .badge = acSectionBadge(m_ref, section),
                                  .nested = nested},
                                 [this, section] { goToSection(m_ref, section); });
        item->setProperty("acSection", int(section));
        return item;
    };
    // A group of one gets no header: its section stands in the list as a plain row, and
    // groupHeader() finds nothing for it.
    if (sections.size() == 1) {
        list->addWidget(sectionItem(sections.front(), false));
        return;
    }
    // A collapsed pane shows no group unfolded, yet m_open is kept, so the same group is open
    // again when the pane expands.
    const bool unfolded = !collapsed && m_open == group;
    const bool holdsCurrent = std::find(sections.begin(), sections.end(), current) != sections.end();
    // A folded header stands in for its sections, taking over the selection and their combined
    // badge. Unfolded, it gives both up, as the rows beneath show them; otherwise the same state
    // would appear twice. The callback copies `group` and `sections` because the list they come
    // from is gone by the time of a tap.
    auto *header = new NavItem({.icon = groupIcon(group, sections.front()),
                                .label = group,
                                .selected = holdsCurrent && !unfolded,
                                .collapsed = collapsed,
                                .badge = unfolded ? std::nullopt : groupBadge(m_ref, sections),
                                .expanded = unfolded},
                               [this, group, sections] { onGroupTapped(group, sections); });
    header->setProperty("acGroup", group);
    list->addWidget(header);
    if (!unfolded)
        return;
    auto *body = new GroupBody;
    auto *nested = new QVBoxLayout(body);
    nested->setContentsMargins(0, 0, 0, space::k6);
    nested->setSpacing(0);
    for (const AcSection section : sections)
        nested->addWidget(sectionItem(section, true));
    list->addWidget(body);
}

void NavPane::onGroupTapped(const QString &group, const std::vector<AcSection> &sections)
{
    if (!m_ref.read(navCollapsedProvider)) {
        // Tapping the open group folds it, and tapping another replaces it, so at most one is
        // open. m_open is no provider and has no listener, hence the explicit rebuild.
        m_open = m_open == group ? std::nullopt : std::optional(group);
        rebuild();
        return;
    }
    std::vector<AcRowAction> actions;
    // Each action holds its own copy of the ref instead of the pane's pointer, so a choice from
    // the menu doesn't reach through the pane.
    for (const AcSection section : sections)
        actions.push_back({.label = sectionLabel(section), .icon = sectionIcon(section),
                           .onTap = [ref = m_ref, section] { goToSection(ref, section); }});
    const NavItem *header = groupHeader(group);
    // The menu's top left corner goes 4 right of the header, level with its top.
    if (header)
        showAcContextMenu(this, header->mapToGlobal(QPoint(header->width() + 4, 0)), std::move(actions));
}

NavItem *NavPane::groupHeader(const QString &group) const
{
    // Searches the current content only, so old rows still waiting for deletion are not returned.
    // Section rows carry no "acGroup" property and don't match; the result is null for an unknown
    // group.
    for (NavItem *item : m_content->findChildren<NavItem *>()) {
        if (item->property("acGroup") == group)
            return item;
    }
    return nullptr;
}

void NavPane::toggleCollapsed()
{
    // The hint goes first, as it points at a toggle that the next line causes to be rebuilt
    // elsewhere. Flipping the flag does the rest through its listener.
    m_ref.notifier(collapseHintProvider).set(false);
    m_ref.notifier(navCollapsedProvider).set(!m_ref.read(navCollapsedProvider));
}

void NavPane::animateWidth(bool collapsed)
{
    m_width->stop();
    // Starts from the width of the moment, so a second tap halfway doesn't jump: a pane that has
    // shrunk to 150 grows back to 230 from there.
    m_width->setStartValue(width());
    m_width->setEndValue(collapsed ? kNavPaneCollapsedWidth : kNavPaneWidth);
    m_width->start();
}

void NavPane::syncHint(bool up)
{
    // A raised flag shows nothing while the pane is collapsed. The glow below therefore follows
    // whether a hint is really up, not the flag.
    if (up && !m_ref.read(navCollapsedProvider))
        showHint();
    else
        hideHint();
    if (m_toggle)
        setSidebarToggleGlowing(m_toggle, m_hint != nullptr);
}

void NavPane::showHint()
{
    // With a hint already up, only its ten seconds start over.
    if (!m_hint) {
        m_hint = new CollapseHint(
            [this] { toggleCollapsed(); },
            [this] {
                dismissCollapseHint();
                m_ref.notifier(collapseHintProvider).set(false);
            });
        // The hint's left centre (its pointer's tip) 16 right of the toggle's right centre.
        const QPointer<NavPane> self(this);
        // The overlay holds this callback, so it guards against the pane being gone; without a
        // toggle the hint falls back to the overlay's top left corner. m_toggle is read on each
        // call, so the hint follows the button a rebuild has put in place.
        kitOverlayFor(this)->insert(m_hint, [self](const QWidget &overlay, const QWidget &entry) {
            const QSize size = entry.sizeHint();
            const RoleButton *toggle = self ? self->m_toggle : nullptr;
            if (!toggle)
                return QRect(QPoint(), size);
            // The toggle is not inside the overlay, so the point is mapped up to the window and
            // down again; both must share that window. With the toggle's right centre at (220, 30)
            // in the overlay, a hint 40 high is placed at (231, 10).
            const QPoint rightCentre = toggle->mapTo(toggle->window(), QPoint(toggle->width(), toggle->height() / 2));
            const QPoint at = overlay.mapFrom(overlay.window(), rightCentre);
            return QRect(QPoint(at.x() + kHintGap - 5, at.y() - size.height() / 2), size);
        });
    }
    m_hintLife.start(kHintLife);
}

void NavPane::hideHint()
{
    // Stopped even when no hint is up, so an old countdown can't lower a flag that is raised
    // later.
    m_hintLife.stop();
    if (!m_hint)
        return;
    if (auto *overlay = dynamic_cast<tk::Overlay *>(m_hint->parentWidget()))
        overlay->remove(m_hint);
    else
        m_hint->deleteLater();
    // Cleared by hand because deletion may still be pending: syncHint() tests the pointer straight
    // afterwards, and showHint() must be free to make a new hint.
    m_hint = nullptr;
}

void NavPane::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), AcColors::sidebar());
}

} // namespace oz::accounting
