/*
 * A row of three self-painted tabs whose checked state mirrors the mode the owner last set. A
 * click does not switch the tabs: it is undone and reported through onPick, and the display
 * changes when setShown is called with the new mode. Each tab works out its colours afresh on
 * every paint from its checked and hover state, and eases towards them.
 */
#include "screens/tasks/task_view_toggle.h"

#include "components/app_icon.h"
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/task_list_icons.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

#include <chrono>

namespace oz {
namespace {

constexpr std::chrono::milliseconds kToggleEase{120};
constexpr int kTabHeight = 32;
constexpr int kToggleIcon = 16;

struct TabSpec {
    TaskViewMode mode;
    const char *label;
    const char *icon;
};

// The order here is the order on screen, and also the index that ties each entry to its button in
// m_tabs. Labels are read as Latin-1.
constexpr std::array<TabSpec, 3> kTabSpecs{TabSpec{TaskViewMode::list, "List", taskListIcons::kList},
                                           TabSpec{TaskViewMode::production, "Production", taskListIcons::kProduction},
                                           TabSpec{TaskViewMode::board, "Board", taskListIcons::kKanban}};

QFont tabFont(bool shown)
{
    return AppFonts::ui(13, shown ? 600 : 500);
}

class ViewTab final : public QAbstractButton
{
public:
    ViewTab(const TabSpec &spec, ScreenTheme theme)
        : m_spec(spec), m_theme(std::move(theme)), m_hover(this), m_fill(this, kToggleEase), m_ink(this, kToggleEase),
          m_iconInk(this, kToggleEase)
    {
        setObjectName(QStringLiteral("viewTab"));
        setText(QString::fromLatin1(spec.label));
        setAccessibleName(text());
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(kTabHeight);
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // Measured in the heavier font of the shown tab whatever the current state, so switching
        // modes does not change a tab's width and push its neighbours aside.
        return {space::k10 + kToggleIcon + space::k6 + QFontMetrics(tabFont(true)).horizontalAdvance(text()) + space::k12, kTabHeight};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool shown = isChecked();
        // At rest the fill is the same colour at zero opacity, not a different one, so easing to
        // the hover or shown fill changes its strength and not its hue.
        const QColor fill = shown ? m_theme(colours::kSurfaceMuted)
                                  : m_hover.isOn() ? faded(m_theme(colours::kSurfaceMuted), 0.6) : faded(m_theme(colours::kSurfaceMuted), 0.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill.follow(fill));
        painter.drawRoundedRect(QRectF(rect()), radius::k8, radius::k8);
        // Fill, icon and text have their own transitions because their targets differ: hovering
        // changes the fill and the text, while the icon's colour depends on the checked state
        // alone.
        const QColor iconInk = m_iconInk.follow(m_theme(shown ? colours::kPrimary : colours::kInkMuted));
        const qreal mid = height() / 2.0;
        paintLineDrawing(painter, m_spec.icon, QRectF(space::k10, mid - kToggleIcon / 2.0, kToggleIcon, kToggleIcon), iconInk);
        painter.setPen(m_ink.follow(m_theme(shown ? colours::kInk : m_hover.isOn() ? colours::kInkSoft : colours::kInkMuted)));
        painter.setFont(tabFont(shown));
        painter.drawText(QRectF(space::k10 + kToggleIcon + space::k6, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    TabSpec m_spec;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    ColourTransition m_fill;
    ColourTransition m_ink;
    ColourTransition m_iconInk;
};

} // namespace

TaskViewToggle::TaskViewToggle(std::function<void(TaskViewMode)> onPick, ScreenTheme theme, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("taskViewToggle"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kTabGap);
    for (std::size_t i = 0; i < kTabSpecs.size(); ++i) {
        auto *tab = new ViewTab(kTabSpecs[i], theme);
        // Listens to clicked and not toggled, because setChecked emits toggled as well and
        // setShown would then report itself as a pick. Qt has already flipped the tab's check when
        // clicked arrives. With List shown, a tap on Board is first set back to List, then
        // reported as board; a tap on List itself would uncheck it, so it is restored and reported
        // too.
        connect(tab, &QAbstractButton::clicked, this, [this, onPick, mode = kTabSpecs[i].mode] {
            // The tab shows what the owner says; a tap only reports.
            setShown(m_shown);
            if (onPick)
                onPick(mode);
        });
        m_tabs[i] = tab;
        row->addWidget(tab);
    }
    // Runs after the loop because setShown writes through every entry of m_tabs.
    setShown(TaskViewMode::list);
}

// Checks the one tab of this mode and unchecks the others; this keeps the tabs exclusive, as no
// button group does it. It does not call onPick, so the owner can call it from within its own
// onPick handler.
void TaskViewToggle::setShown(TaskViewMode mode)
{
    m_shown = mode;
    for (std::size_t i = 0; i < kTabSpecs.size(); ++i)
        m_tabs[i]->setChecked(kTabSpecs[i].mode == mode);
}

} // namespace oz
