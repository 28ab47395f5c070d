/*
 * Shows a pipeline by building its child widgets anew for each setPipeline() call and painting
 * only the surface, title, count and divider itself. layOut() is the single source of the vertical
 * arrangement: heightForWidth() runs it as a pure measurement, while setPipeline() and
 * resizeEvent() let it move the children. paintEvent() then reads the attention line's position
 * back from the widget, so placement has to come before painting.
 */
#include "screens/shell/overview/admin/admin_pipeline_panel.h"

#include "components/dashboard/dash_card.h"
#include "components/dashboard/dash_counter_pill.h"
#include "components/dashboard/pipeline_legend.h"
#include "components/dashboard/pipeline_strip.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/admin/admin_attention_line.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {

namespace {
constexpr int kPipelinePad = 18;
constexpr int kPipelineTitle = 24;
constexpr int kPipelineStrip = 38;
constexpr int kPipelineGap = 12;
constexpr int kPipelineDividerGap = 14;

QFont adminPipelineTitleFont() { return AppFonts::ui(15, 700); }
} // namespace

// The empty pipeline set here creates the strip and legend, which layOut() uses without a null
// check.
AdminPipelinePanel::AdminPipelinePanel(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("adminPipelinePanel"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setPipeline({});
}

void AdminPipelinePanel::setPipeline(const AdminPipeline &pipeline)
{
    m_total = pipeline.totalTasks();
    // The three pointers start as null, so the first call deletes nothing. Deleting a child also
    // takes it off this widget's list of children. Pointers obtained earlier from strip(),
    // legend() or attention() are no longer valid after this.
    delete m_strip;
    delete m_legend;
    delete m_attention;
    m_strip = new PipelineStrip(pipeline.statusCounts, m_theme, this);
    m_legend = new PipelineLegend(pipeline.statusCounts, m_theme, this);
    m_attention = AdminAttentionLine::needed(pipeline.attentionCounts) ? new AdminAttentionLine(pipeline.attentionCounts, m_theme, this) : nullptr;
    // Qt does not show a child that is added to an already visible parent, so each new part is
    // shown explicitly; the attention line may be null.
    for (QWidget *part : {static_cast<QWidget *>(m_strip), static_cast<QWidget *>(m_legend), static_cast<QWidget *>(m_attention)})
        if (part)
            part->show();
    // Placed here because no resize event follows when the card keeps its size.
    layOut(width(), true);
    updateGeometry();
    update();
}

// A legend of 20 and an attention line of 30 points give: strip at 54 to 92, legend at 104 to 124,
// attention line at 153 to 183, and a card height of 203. It can be const because it moves the
// children, not the pointers to them.
int AdminPipelinePanel::layOut(int width, bool place) const
{
    const int inner = std::max(0, width - 2 * kPipelinePad);
    int top = kPipelinePad + kPipelineTitle + kPipelineGap;
    if (place)
        m_strip->setGeometry(kPipelinePad, top, inner, kPipelineStrip);
    top += kPipelineStrip;
    const int legend = m_legend->heightForWidth(inner);
    // A legend without height also drops the gap above it, so no double space is left below the
    // strip.
    if (legend > 0) {
        top += kPipelineGap;
        if (place)
            m_legend->setGeometry(kPipelinePad, top, inner, legend);
        top += legend;
    }
    if (m_attention) {
        // The hairline stands halfway down the gap above the line.
        top += 2 * kPipelineDividerGap + 1;
        const int attention = m_attention->heightForWidth(inner);
        if (place)
            m_attention->setGeometry(kPipelinePad, top, inner, attention);
        top += attention;
    }
    return top + kPipelinePad + 2;
}

void AdminPipelinePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut(width(), true);
}

void AdminPipelinePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DashCard::paintSurface(painter, QRectF(rect()), m_theme);
    painter.setFont(adminPipelineTitleFont());
    painter.setPen(m_theme(colours::kInk));
    const QString title = QStringLiteral("Pipeline");
    painter.drawText(QRectF(kPipelinePad, kPipelinePad, width() - 2 * kPipelinePad, kPipelineTitle), Qt::AlignLeft | Qt::AlignVCenter, title);
    const qreal pillLeft = kPipelinePad + QFontMetrics(painter.font()).horizontalAdvance(title) + 10;
    DashCounterPill::paintCount(painter, QRectF(pillLeft, kPipelinePad + (kPipelineTitle - 20) / 2.0, DashCounterPill::widthFor(m_total), 20),
                                m_total, std::nullopt, m_theme);
    // The divider is measured upwards from the attention line: with that line at 153 it fills 138
    // to 139, with 14 points free on both sides.
    if (m_attention)
        painter.fillRect(QRectF(kPipelinePad, m_attention->y() - kPipelineDividerGap - 1, width() - 2 * kPipelinePad, 1),
                         m_theme(colours::kSurfaceMuted));
}

} // namespace oz
