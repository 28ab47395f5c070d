#pragma once
// How far a project has come through its stages: the share of its progress logs at the
// finished stage, as "2 of 3 stages completed", a percentage and a bar. The whole card is one
// button when it is given an action, and does not react without one. It is a shared element
// under its tag: between two pages that both show a card of that tag it moves from its place
// on the one to its place on the other. The page that shows it hands it the project's logs.
#include "components/screen_theme.h"
#include "core/models/progress_log.h"
#include "screens/projects/progress_log_rules.h"

#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz {

class ProjectOverallProgressCard final : public QWidget
{
    Q_OBJECT
public:
    inline static const QString kTag = QStringLiteral("overall_progress");

    struct Params {
        QString tag = kTag;
        std::function<void()> onTap; // none: the card does not react
        std::optional<QMargins> inset;
        QString projectId;
    };

    explicit ProjectOverallProgressCard(Params params, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setLogs(const std::vector<ProgressLog> &logs);

    [[nodiscard]] const OverallProgress &progress() const { return m_progress; }
    // "2 of 3 stages completed" and "66%", as shown.
    [[nodiscard]] QString stagesText() const;
    [[nodiscard]] QString percentText() const;
    [[nodiscard]] bool isTappable() const { return bool(m_params.onTap); }
    [[nodiscard]] const QString &projectId() const { return m_params.projectId; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    [[nodiscard]] QRectF cardRect() const;

    Params m_params;
    ScreenTheme m_theme;
    OverallProgress m_progress;
};

} // namespace oz
