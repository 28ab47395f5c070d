#pragma once
// The admin shell's overview workspace: the signed-in user's role dashboard under a greeting
// header. It holds nothing of its own: the overview lives in dashboardOverviewProvider for the
// session, so coming back to the page shows the kept answer without a new request.
#include "components/screen_theme.h"
#include "core/models/dashboard/overview_response.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace oz {

// The one role section a reply carries, in the order the page looks for them.
enum class OverviewSection { admin, design, production, accounts, minimal, none };
[[nodiscard]] OverviewSection overviewSectionOf(const OverviewResponse &response);

class OverviewPage final : public QWidget
{
    Q_OBJECT
public:
    enum class Shown { nothing, loading, error, content };

    explicit OverviewPage(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] Shown shown() const { return m_shown; }
    [[nodiscard]] QWidget *body() const { return m_body; }
    // Starts a new request; what is on screen stays until it has finished.
    void retry();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void render(const tk::AsyncValue<OverviewResponse> &value);
    void showBody(QWidget *body, Shown shown);
    [[nodiscard]] QWidget *buildContent(const OverviewResponse &response);
    [[nodiscard]] QWidget *buildRoleView(const OverviewResponse &response) const;

    tk::Ref m_ref;
    ScreenTheme m_theme;
    QVBoxLayout *m_frame;
    QPointer<QWidget> m_body;
    Shown m_shown = Shown::nothing;
};

} // namespace oz
