#pragma once
// The admin dashboard's pipeline card: "Pipeline" with the number of active tasks, the strip of
// statuses and its legend, and, when any status needs attention, a hairline and the attention
// line below.
#include "components/screen_theme.h"
#include "core/models/dashboard/admin_overview.h"

#include <QWidget>

namespace oz {

class AdminAttentionLine;
class PipelineLegend;
class PipelineStrip;

class AdminPipelinePanel final : public QWidget
{
    Q_OBJECT
public:
    explicit AdminPipelinePanel(ScreenTheme theme = {}, QWidget *parent = nullptr);

    // Shows a new pipeline: the strip, legend and attention line are made again for it.
    void setPipeline(const AdminPipeline &pipeline);

    [[nodiscard]] qint64 total() const { return m_total; }
    [[nodiscard]] const PipelineStrip *strip() const { return m_strip; }
    [[nodiscard]] const PipelineLegend *legend() const { return m_legend; }
    // None when no status needs attention.
    [[nodiscard]] const AdminAttentionLine *attention() const { return m_attention; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return layOut(width, false); }
    [[nodiscard]] QSize sizeHint() const override { return {900, heightForWidth(900)}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places the parts in `width` when `place` is set; returns the card's height.
    int layOut(int width, bool place) const;

    ScreenTheme m_theme;
    qint64 m_total = 0;
    PipelineStrip *m_strip = nullptr;
    PipelineLegend *m_legend = nullptr;
    AdminAttentionLine *m_attention = nullptr;
};

} // namespace oz
