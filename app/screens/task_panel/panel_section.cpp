/*
 * Builds a section from a painted header row and an optional body wrapper, and keeps the two in
 * step. A tap on the header runs toggle(), which flips the remembered state, reads it back into
 * m_collapsed and calls showCollapsed(); that sends a complete look to the header and animates a
 * cap on the body's height. The count, summary and top-border setters take a shorter path through
 * refreshHeader() and leave the body alone. The header paints from its stored look and the current
 * animation values.
 */
#include "screens/task_panel/panel_section.h"

#include "components/form_kit/hover_flag.h"
#include "components/motion_curves.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/count_chip.h"
#include "screens/task_panel/panel_memory.h"

#include <toolkit/layout/elided_line.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kSectionIconSide = 15;
constexpr int kSectionChevronSide = 16;
constexpr int kSectionLeft = space::k16;
constexpr int kSectionRight = space::k12;

// What the header shows; the section hands it a new one on every change.
struct SectionHeaderLook {
    PanelIcon icon = PanelIcon::Layers;
    QString title;
    std::optional<int> count;
    bool highlight = false;
    std::optional<QString> summary;
    bool collapsed = false;
    bool flushTop = false;
};

// The section's header row. It paints the icon, title, chip, summary and chevron around the
// trailing actions its layout holds, and turns the chevron and fades the summary as the
// section collapses and expands.
class SectionHeader final : public QWidget
{
public:
    SectionHeader(std::function<void()> toggle, ScreenTheme theme)
        : m_toggle(std::move(toggle))
        , m_theme(std::move(theme))
        , m_hover(this)
        , m_turn(new QVariantAnimation(this))
        , m_fade(new QVariantAnimation(this))
        , m_actions(new QHBoxLayout(this))
    {
        setObjectName(QStringLiteral("sectionHeader"));
        setFixedHeight(PanelSection::kHeaderHeight);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        // The right margin keeps the actions clear of the chevron, which is painted and so takes
        // no room in the layout.
        m_actions->setContentsMargins(0, 0, kSectionRight + kSectionChevronSide + space::k6, 0);
        m_actions->setSpacing(space::k4);
        m_actions->addStretch(1);
        for (QVariantAnimation *animation : {m_turn, m_fade}) {
            connect(animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
        }
        m_turn->setDuration(PanelSection::kTurnMs);
        m_fade->setDuration(PanelSection::kFadeMs);
    }

    void addAction(QWidget *action)
    {
        m_actions->addWidget(action);
        m_actions->addSpacing(space::k4);
    }

    void setLook(const SectionHeaderLook &look, bool animate)
    {
        // Worked out before m_look is replaced. The first look counts as turned so that both
        // resting values get set; a later look with the same collapsed state, such as a new count,
        // leaves running animations alone.
        const bool turned = look.collapsed != m_look.collapsed || !m_shown;
        m_look = look;
        if (turned) {
            // Turns: 0 while expanded, a quarter anticlockwise (pointing right) while collapsed.
            ease(m_turn, m_turnNow, look.collapsed ? -0.25 : 0.0, animate && m_shown);
            ease(m_fade, m_fadeNow, look.collapsed ? 1.0 : 0.0, animate && m_shown);
        }
        m_shown = true;
        setToolTip(look.collapsed ? QStringLiteral("Expand") : QStringLiteral("Collapse"));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool hovered = m_hover.isOn();
        painter.fillRect(rect(), hovered ? m_theme(colours::kSurfaceMuted) : m_theme(colours::kPage));
        if (!m_look.flushTop)
            painter.fillRect(QRect(0, 0, width(), 1), m_theme(colours::kBorder));
        if (!m_look.collapsed)
            painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
        const qreal centre = height() / 2.0;
        paintPanelIcon(painter, m_look.icon, QRectF(kSectionLeft, centre - kSectionIconSide / 2.0, kSectionIconSide, kSectionIconSide),
                       m_theme(colours::kInkMuted));
        qreal x = kSectionLeft + kSectionIconSide + space::k8;
        painter.setFont(AppFonts::ui(13, 600));
        painter.setPen(m_theme(colours::kInk));
        const qreal titleWidth = painter.fontMetrics().horizontalAdvance(m_look.title);
        painter.drawText(QRectF(x, 0, titleWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, m_look.title);
        x += titleWidth + space::k8;
        // Only an absent count drops the chip; a count of 0 still reaches paintCountChip().
        if (m_look.count)
            x += paintCountChip(painter, x, centre, *m_look.count, m_look.highlight, m_theme) + space::k8;
        // The summary keeps its room when hidden; it ends where the trailing actions begin.
        const qreal summaryEnd = actionsLeft() - space::k8;
        const qreal fade = currentValue(m_fade, m_fadeNow);
        // A long title or wide actions can shrink the gap to nothing or below, and then the
        // summary is left out.
        if (m_look.summary && fade > 0 && summaryEnd > x) {
            painter.save();
            painter.setOpacity(fade);
            painter.setFont(AppFonts::ui(12, 400));
            painter.setPen(m_theme(colours::kInkFaint));
            tk::drawElidedLine(painter, QRectF(x, 0, summaryEnd - x, height()), Qt::AlignVCenter, *m_look.summary);
            painter.restore();
        }
        painter.save();
        // The origin moves to the chevron's centre so that it rotates in place. Turns become
        // degrees here: -0.25 gives -90.
        painter.translate(width() - kSectionRight - kSectionChevronSide / 2.0, centre);
        painter.rotate(360.0 * currentValue(m_turn, m_turnNow));
        paintPanelIcon(painter, PanelIcon::ChevronDown,
                       QRectF(-kSectionChevronSide / 2.0, -kSectionChevronSide / 2.0, kSectionChevronSide, kSectionChevronSide),
                       hovered ? m_theme(colours::kInkSoft) : m_theme(colours::kInkFaint));
        painter.restore();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_toggle)
            m_toggle();
    }

private:
    // Starts `animation` from where it stands towards `to`, or sets `to` at once.
    static void ease(QVariantAnimation *animation, qreal &now, qreal to, bool animate)
    {
        // Read before stop(), because currentValue() uses the animation only while it runs and
        // would otherwise return the old target. Expanding again halfway through a collapse thus
        // starts the chevron near -0.125 instead of jumping to -0.25.
        const qreal from = currentValue(animation, now);
        animation->stop();
        now = to;
        if (!animate)
            return;
        animation->setStartValue(from);
        animation->setEndValue(to);
        animation->start();
    }
    static qreal currentValue(const QVariantAnimation *animation, qreal now)
    {
        return animation->state() == QAbstractAnimation::Running ? animation->currentValue().toReal() : now;
    }
    [[nodiscard]] qreal actionsLeft() const
    {
        qreal left = width() - m_actions->contentsMargins().right();
        // Stretch and spacing items have no widget and are skipped, as are hidden actions, so the
        // summary can use their room. With no visible action the result is the edge of the
        // layout's right margin.
        for (int i = 0; i < m_actions->count(); ++i)
            if (const QWidget *action = m_actions->itemAt(i)->widget(); action && action->isVisible())
                left = std::min<qreal>(left, action->x());
        return left;
    }

    std::function<void()> m_toggle;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    QVariantAnimation *m_turn;
    QVariantAnimation *m_fade;
    QHBoxLayout *m_actions;
    SectionHeaderLook m_look;
    qreal m_turnNow = 0;
    qreal m_fadeNow = 0;
    bool m_shown = false;
};

SectionHeader *headerOf(QWidget *header)
{
    return static_cast<SectionHeader *>(header);
}

} // namespace

// m_params and m_theme are declared ahead of the members built from them, so the header and the
// PanelMemory lookup use the stored values and not the moved-from parameters. Reordering the
// fields would break that.
PanelSection::PanelSection(Params params, QWidget *content, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
    , m_header(new SectionHeader([this] { toggle(); }, m_theme))
    , m_content(content)
    , m_height(new QVariantAnimation(this))
    , m_collapsed(PanelMemory::isCollapsed(m_params.id))
{
    setObjectName(QStringLiteral("panelSection"));
    setAccessibleName(m_params.title);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    if (content) {
        // The wrapper is what gets capped and hidden, so the content widget's own height limits
        // and visibility flag stay untouched.
        m_body = new QWidget;
        m_body->setObjectName(QStringLiteral("sectionBody"));
        auto *inner = new QVBoxLayout(m_body);
        inner->setContentsMargins(m_params.contentMargins);
        inner->addWidget(content);
        column->addWidget(m_body);
    }
    m_height->setDuration(kHeightMs);
    QEasingCurve curve;
    curve.setCustomType([](qreal t) { return qreal(motion::easeOutCubic(t)); });
    m_height->setEasingCurve(curve);
    connect(m_height, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_body)
            m_body->setMaximumHeight(value.toInt());
    });
    // Runs only when the animation reaches its end, as stop() does not emit finished(). A collapse
    // ends by hiding the body, an expansion by lifting the cap so that the content can grow later.
    connect(m_height, &QVariantAnimation::finished, this, [this] {
        if (!m_body)
            return;
        if (m_collapsed)
            m_body->hide();
        else
            m_body->setMaximumHeight(QWIDGETSIZE_MAX);
    });
    // Gives the header its first look and the body its starting visibility, without animation.
    showCollapsed(false);
}

void PanelSection::setCount(std::optional<int> count, bool highlight)
{
    if (count == m_count && highlight == m_highlight)
        return;
    m_count = count;
    m_highlight = highlight;
    refreshHeader(false);
}

void PanelSection::setSummary(std::optional<QString> summary)
{
    if (summary == m_summary)
        return;
    m_summary = std::move(summary);
    refreshHeader(false);
}

void PanelSection::setFlushTop(bool flush)
{
    if (flush == m_flushTop)
        return;
    m_flushTop = flush;
    refreshHeader(false);
}

void PanelSection::addTrailingAction(QWidget *action)
{
    // The header's layout reparents the action, so the header owns it from here on.
    headerOf(m_header)->addAction(action);
}

void PanelSection::toggle()
{
    PanelMemory::toggleCollapsed(m_params.id);
    m_collapsed = PanelMemory::isCollapsed(m_params.id);
    showCollapsed(true);
}

void PanelSection::showCollapsed(bool animate)
{
    refreshHeader(animate && isVisible());
    if (!m_body)
        return;
    m_height->stop();
    // heightForWidth() gives -1 when the layout's height does not depend on its width; the size
    // hint then supplies the height.
    const int full = m_body->layout()->heightForWidth(m_body->width()) > 0 ? m_body->layout()->heightForWidth(m_body->width())
                                                                            : m_body->sizeHint().height();
    // A section that is not on screen jumps to its final state. The cap is lifted here too, since
    // a stopped animation may have left a partial one behind.
    if (!animate || !isVisible()) {
        m_body->setVisible(!m_collapsed);
        m_body->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    // Starting from the present height lets a reversal carry on smoothly: a 120-high body caught
    // at 50 while collapsing grows from 50 to 120. A hidden body starts at 0.
    const int from = m_body->isVisible() ? m_body->height() : 0;
    // Capped before show(), or an expanding body could appear at its full height first.
    m_body->setMaximumHeight(from);
    m_body->show();
    m_height->setStartValue(from);
    m_height->setEndValue(m_collapsed ? 0 : full);
    m_height->start();
}

void PanelSection::refreshHeader(bool animate)
{
    // The look is rebuilt from the members each time, so a field added to SectionHeaderLook must
    // be filled here too or it falls back to its default.
    headerOf(m_header)->setLook({.icon = m_params.icon, .title = m_params.title, .count = m_count, .highlight = m_highlight,
                                 .summary = m_summary, .collapsed = m_collapsed, .flushTop = m_flushTop},
                                animate);
}

} // namespace oz
