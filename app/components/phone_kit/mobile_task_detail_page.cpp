#include "components/phone_kit/mobile_task_detail_page.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/skeletons/pulse.h"
#include "core/theme/theme_tokens.h"
#include "components/stage_table.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/layout/layout.h>

#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QStackedLayout>
#include <toolkit/async/context_destroyed.h>

namespace oz {
namespace {

// The detail panel's compact placeholder: a title bar, a stage pill and a few lines.
QWidget *compactSkeleton(const ScreenTheme &theme)
{
    auto *skeleton = new QWidget;
    skeleton->setObjectName(QStringLiteral("detailPanelSkeleton"));
    using namespace tk::layout;
    Column{new PulseLight(220, 22, 6, theme), Space{12}, new PulseLight(90, 20, 10, theme), Space{24},
           new PulseLight(-1, 12, 6, theme),  Space{10}, new PulseLight(-1, 12, 6, theme),  Space{10},
           new PulseLight(180, 12, 6, theme), stretch}
        .attachTo(skeleton);
    skeleton->layout()->setContentsMargins(20, 24, 20, 24);
    return skeleton;
}

QWidget *taskPanel(const Task &task, const ScreenTheme &theme)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("taskDetailPanel"));
    auto *pill = new QLabel(stageInfo(task.status(), theme).label);
    pill->setObjectName(QStringLiteral("taskStage"));
    pill->setFont(AppFonts::ui(12, 600));
    pill->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The pill's colours are a style sheet, taken once: a change of look must set them again.
    keepStyleSheet(pill, [status = task.status(), theme] {
        const DesignStageInfo stage = stageInfo(status, theme);
        return QStringLiteral("color:%1;background:%2;border-radius:10px;padding:3px 10px;")
            .arg(stage.color.name(), stage.backgroundColor.name(QColor::HexArgb));
    });
    auto *name = plainParagraph(QStringLiteral("taskName"), task.name, AppFonts::ui(20, 700), theme, colours::kInk);
    const QString due =
        task.dueDate ? QStringLiteral("Due ") + QLocale::c().toString(task.dueDate->toQDateTime().toLocalTime().date(), QStringLiteral("d MMM yyyy"))
                     : QStringLiteral("No due date");
    auto *dueLine = plainParagraph(QStringLiteral("taskDue"), due, AppFonts::ui(13, 500), theme, colours::kInkMuted);
    auto *description = plainParagraph(QStringLiteral("taskDescription"), task.description, type::body(), theme, colours::kInkSoft);
    description->setVisible(!task.description.isEmpty());
    using namespace tk::layout;
    Column{name, Space{10}, pill, Space{14}, dueLine, Space{16}, description, stretch}.attachTo(panel);
    panel->layout()->setContentsMargins(20, 20, 20, 24);
    return panel;
}

} // namespace

MobileTaskDetailPage::MobileTaskDetailPage(LocalTask localTask, LoadTask loadTask, std::function<void()> changed, ScreenTheme theme,
                                           QWidget *parent)
    : QWidget(parent)
    , m_localTask(std::move(localTask))
    , m_loadTask(std::move(loadTask))
    , m_changed(std::move(changed))
    , m_theme(std::move(theme))
    , m_stack(new QStackedLayout(this))
    , m_placeholder(compactSkeleton(m_theme))
{
    setObjectName(QStringLiteral("mobileTaskDetailPage"));
    m_stack->addWidget(m_placeholder);
    if (m_localTask)
        show(m_localTask());
    tk::launch(this, load(false));
}

bool MobileTaskDetailPage::showsPlaceholder() const
{
    return m_stack->currentWidget() == m_placeholder;
}

void MobileTaskDetailPage::reload()
{
    tk::launch(this, load(true));
}

QCoro::Task<> MobileTaskDetailPage::load(bool thenTellOpener)
{
    const int generation = ++m_generation;
    ++m_loads;
    TaskRow loaded;
    try {
        loaded = co_await tk::guarded(this, m_loadTask());
    } catch (const tk::ContextDestroyed &) {
        throw;
    } catch (...) {
        // A failed load leaves what is shown: the held copy, or the placeholder.
    }
    if (generation == m_generation && loaded)
        show(std::move(loaded));
    if (thenTellOpener && m_changed)
        m_changed();
}

void MobileTaskDetailPage::show(TaskRow task)
{
    if (!task)
        return;
    m_task = std::move(task);
    if (m_panel) {
        m_stack->removeWidget(m_panel);
        m_panel->deleteLater();
    }
    m_panel = taskPanel(*m_task, m_theme);
    m_stack->addWidget(m_panel);
    m_stack->setCurrentWidget(m_panel);
}

void MobileTaskDetailPage::paintEvent(QPaintEvent *)
{
    // White, as the bar of the pushed page it is shown in: the bar above and the panel are one
    // strip in both looks.
    QPainter(this).fillRect(rect(), m_theme(colours::kSurface));
}

} // namespace oz
