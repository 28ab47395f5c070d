#pragma once
// The admin shell's overview workspace: the signed-in user's role dashboard under a greeting
// header. It holds nothing of its own: the overview lives in dashboardOverviewProvider for the
// session, so coming back to the page shows the kept answer without a new request. Each of its
// three faces (loading, error, content) is built once and updated in place by every answer, and
// the content follows the window's width: the short header at 700 points or less, the wide one
// above. At every width the content can be pulled to refresh, and F5 refreshes it.
#include "components/screen_theme.h"
#include "core/models/dashboard/overview_response.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QWidget>

class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace oz {

class DashErrorState;
class OverviewHeader;
class OverviewRoleView;

// The one role section a reply carries, in the order the page looks for them.
enum class OverviewSection { admin, design, production, accounts, minimal, none };
[[nodiscard]] OverviewSection overviewSectionOf(const OverviewResponse &response);

class OverviewPage final : public QWidget
{
    Q_OBJECT
public:
    enum class Shown { nothing, loading, error, content };
    static constexpr int kNarrowWindow = 700;

    explicit OverviewPage(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] Shown shown() const { return m_shown; }
    [[nodiscard]] QWidget *body() const;
    [[nodiscard]] bool isNarrow() const { return m_narrow; }
    // Starts a new request; what is on screen stays until it has finished.
    void retry();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render(const tk::AsyncValue<OverviewResponse> &value);
    void showFace(QWidget *face, Shown shown);
    void renderContent(const OverviewResponse &response);
    void buildContent();
    // Narrow or wide by the window's width, applied to the content when it changed.
    void followWidth();
    [[nodiscard]] QWidget *buildRoleView(OverviewSection section) const;

    tk::Ref m_ref;
    ScreenTheme m_theme;
    QStackedLayout *m_faces;
    QWidget *m_loading = nullptr;
    DashErrorState *m_error = nullptr;
    QScrollArea *m_content = nullptr;
    QVBoxLayout *m_column = nullptr;
    OverviewHeader *m_header = nullptr;
    QWidget *m_gap = nullptr;
    QWidget *m_roleView = nullptr;
    // The role view as a dashboard that renders answers; none for the empty state.
    OverviewRoleView *m_role = nullptr;
    std::optional<OverviewSection> m_section;
    Shown m_shown = Shown::nothing;
    bool m_narrow = false;
    bool m_widthApplied = false;
};

} // namespace oz
