/*
 * Lays out and paints the frame around one settings section, and the bar that offers to discard or
 * save its edits. The shell stacks a header (wide layout only), a scroll area and a holder of
 * height zero; setSaveBar puts a bar into that holder, and showSaveBar runs an animation whose
 * steps set the holder's height. A bar has to be set before it can be shown. While a save runs,
 * setSaving takes the actions away from both buttons and later gives them back from the bar's own
 * copies.
 */
#include "screens/settings/section_shell.h"

#include "components/elided_label.h"
#include "components/plain_label.h"
#include "components/slim_scroll_area.h"
#include "components/toast/toast_clearance.h"
#include "core/theme/theme_tokens.h"
#include "screens/settings/settings_button.h"
#include "screens/settings/settings_labels.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace oz::settings {
namespace {

constexpr int kAmberDot = 8;

} // namespace

// The buttons get copies of the two callbacks, and the members keep the originals so that
// setSaving can restore them. This relies on the callbacks and m_theme being declared before the
// buttons in the class, as members are initialised in that order.
SaveBar::SaveBar(std::function<void()> discard, std::function<void()> save, bool compact, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_onDiscard(std::move(discard))
    , m_onSave(std::move(save))
    , m_theme(std::move(theme))
    , m_discard(new Button(QStringLiteral("discardButton"), QStringLiteral("Discard"), std::nullopt, m_onDiscard, ButtonStyle::outline, m_theme))
    , m_save(new Button(QStringLiteral("saveButton"), QStringLiteral("Save changes"), std::nullopt, m_onSave, ButtonStyle::primary, m_theme))
{
    setObjectName(QStringLiteral("saveBar"));
    keepToastsClear(this);
    setFixedHeight(SectionShell::kSaveBarHeight);
    auto *row = new QHBoxLayout(this);
    // The dot is painted, not a widget, so the left margin has to hold its inset, its width and a
    // gap; otherwise the text would run over it.
    row->setContentsMargins(space::k24 + kAmberDot + space::k8, 0, compact ? space::k16 : space::k24, 0);
    row->setSpacing(space::k8);
    row->addWidget(plainLabel(QStringLiteral("unsavedText"), QStringLiteral("Unsaved changes"), AppFonts::ui(13, 600), m_theme,
                              colours::kInkSoft));
    row->addStretch();
    row->addWidget(m_discard);
    row->addWidget(m_save);
}

void SaveBar::setSaving(bool saving)
{
    m_saving = saving;
    // An empty function leaves Discard without an action, so it is dimmed; Save is also set
    // loading, which keeps its full look and shows the spinner.
    m_discard->setAction(saving ? std::function<void()>() : m_onDiscard);
    m_save->setAction(saving ? std::function<void()>() : m_onSave);
    m_save->setLoading(saving);
}

void SaveBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, 0, width(), 1), m_theme(colours::kBorder));
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kWarning));
    // Centred by height: in a bar 56 high the dot of 8 starts at (56 - 8) / 2 = 24.
    painter.drawEllipse(QRectF(space::k24, (height() - kAmberDot) / 2.0, kAmberDot, kAmberDot));
}

SectionShell::SectionShell(const QString &title, const QString &subtitle, const std::vector<QWidget *> &children, bool compact,
                           ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_compact(compact)
    , m_scroll(new QScrollArea)
    , m_barHolder(new QWidget)
    , m_barMotion(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("sectionShell"));
    setAccessibleName(title);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!compact) {
        auto *header = new QWidget;
        header->setObjectName(QStringLiteral("sectionHeader"));
        header->setFixedHeight(kHeaderHeight);
        auto *titles = new QHBoxLayout(header);
        titles->setContentsMargins(space::k24, 0, space::k24, 0);
        titles->setSpacing(space::k12);
        titles->addWidget(plainLabel(QStringLiteral("sectionTitle"), title, AppFonts::ui(16, 700), m_theme, colours::kInk));
        // The stretch gives the subtitle what the title leaves over, so a narrow header cuts the
        // subtitle first.
        titles->addWidget(elidedLine(QStringLiteral("sectionSubtitle"), subtitle, type::bodySmall(), m_theme, colours::kInkMuted), 1);
        column->addWidget(header);
    }

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("sectionContent"));
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(compact ? space::k16 : space::k24, compact ? space::k16 : space::k24, compact ? space::k16 : space::k24,
                              space::k32);
    stack->setSpacing(space::k24);
    if (compact) {
        stack->addWidget(leftParagraph(QStringLiteral("sectionSubtitle"), subtitle, type::bodySmall(), m_theme, colours::kInkMuted));
    }
    for (QWidget *child : children)
        stack->addWidget(child);
    // Takes up the spare height, so a short section stays at the top and its cards are not pulled
    // apart.
    stack->addStretch();
    // The limit counts both side margins, which leaves the children themselves at most
    // kColumnWidth.
    if (!compact)
        content->setMaximumWidth(kColumnWidth + 2 * space::k24);
    m_scroll->setObjectName(QStringLiteral("sectionScroll"));
    // The content follows the viewport's width up to its maximum; beyond that, the alignment set
    // below holds it at the left.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scroll->setWidget(content);
    keepSlimScrollBar(m_scroll, m_theme);
    column->addWidget(m_scroll, 1);

    m_barHolder->setObjectName(QStringLiteral("saveBarHolder"));
    m_barHolder->setFixedHeight(0);
    // Folded away, the bar is hidden too: its buttons would otherwise lie below the window's
    // edge, where the tab key still reaches them.
    m_barHolder->hide();
    (new QVBoxLayout(m_barHolder))->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_barHolder);
    m_barMotion->setDuration(kSaveBarMs);
    m_barMotion->setEasingCurve(QEasingCurve::OutCubic);
    // Each step moves the holder, and the scroll area above gives up or regains the same height.
    // The holder shows itself from the first step above zero and hides again when the height is
    // back at zero.
    connect(m_barMotion, &QVariantAnimation::valueChanged, m_barHolder,
            [this](const QVariant &height) {
                m_barHolder->setFixedHeight(height.toInt());
                m_barHolder->setVisible(height.toInt() > 0);
            });
}

void SectionShell::setSaveBar(SaveBar *bar)
{
    m_bar = bar;
    m_barHolder->layout()->addWidget(bar);
}

void SectionShell::showSaveBar(bool shown)
{
    // Without a bar the request is dropped and not remembered, so a later setSaveBar does not
    // bring the bar in by itself. Asking again for the current state leaves a running motion
    // alone.
    if (shown == m_barShown || !m_bar)
        return;
    m_barShown = shown;
    m_barMotion->stop();
    // Starts from the height reached so far, so a change of direction midway does not jump: taken
    // away at 30 of 56, the bar runs from 30 to 0, again over kSaveBarMs.
    m_barMotion->setStartValue(m_barHolder->height());
    m_barMotion->setEndValue(shown ? kSaveBarHeight : 0);
    m_barMotion->start();
}

void SectionShell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kPage));
    // The strip behind the header is painted here, so it must keep the header widget's fixed
    // height; its border is the last pixel row within it, 55 of 0 to 55.
    if (!m_compact) {
        painter.fillRect(QRect(0, 0, width(), kHeaderHeight), m_theme(colours::kSurface));
        painter.fillRect(QRect(0, kHeaderHeight - 1, width(), 1), m_theme(colours::kBorder));
    }
}

} // namespace oz::settings
