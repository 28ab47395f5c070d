#pragma once
// A collapsible section of the task panel: a 40-point header (icon, title, optional count
// chip, the summary while collapsed, trailing actions, the chevron) over its content. A tap on
// the header collapses or expands it: the chevron turns a quarter over 180 ms, the summary
// fades over 150 ms and the content's height eases over 200 ms, anchored at the top. Collapsed
// content is hidden but kept alive, so what it holds survives. Whether a section is collapsed
// is the process-wide memory of its id (PanelMemory), read when it is built and changed by its
// toggle.
#include "components/screen_theme.h"
#include "screens/task_panel/panel_icons.h"

#include <QMargins>
#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace oz {

class PanelSection final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 40;
    static constexpr int kTurnMs = 180;
    static constexpr int kFadeMs = 150;
    static constexpr int kHeightMs = 200;

    struct Params {
        QString id;
        PanelIcon icon;
        QString title;
        QMargins contentMargins{16, 8, 16, 14};
    };

    // Without content the section is its header alone.
    PanelSection(Params params, QWidget *content, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const QString &id() const { return m_params.id; }
    [[nodiscard]] const QString &title() const { return m_params.title; }
    [[nodiscard]] bool isCollapsed() const { return m_collapsed; }
    [[nodiscard]] std::optional<int> count() const { return m_count; }
    [[nodiscard]] bool isCountHighlighted() const { return m_highlight; }
    [[nodiscard]] const std::optional<QString> &summary() const { return m_summary; }
    // The summary shows while the section is collapsed and has one.
    [[nodiscard]] bool showsSummary() const { return m_collapsed && m_summary.has_value(); }
    [[nodiscard]] bool isFlushTop() const { return m_flushTop; }
    [[nodiscard]] QWidget *header() const { return m_header; }
    [[nodiscard]] QWidget *content() const { return m_content; }

    void setCount(std::optional<int> count, bool highlight = false);
    void setSummary(std::optional<QString> summary);
    // The first section under the tab bar has no top border.
    void setFlushTop(bool flush);
    // An action at the header's trailing end, before the chevron.
    void addTrailingAction(QWidget *action);
    // Collapses or expands this section, and every section of its id from now on.
    void toggle();

private:
    void showCollapsed(bool animate);
    void refreshHeader(bool animate);

    Params m_params;
    ScreenTheme m_theme;
    QWidget *m_header;
    QWidget *m_body = nullptr;
    QWidget *m_content;
    QVariantAnimation *m_height;
    bool m_collapsed;
    bool m_flushTop = false;
    bool m_highlight = false;
    std::optional<int> m_count;
    std::optional<QString> m_summary;
};

} // namespace oz
