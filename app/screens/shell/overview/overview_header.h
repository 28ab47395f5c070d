#pragma once
// The greeting above the role dashboard: wide, an accent bar, the greeting with the role's page
// name and the snapshot's time below; narrow, one grey line.
#include "components/screen_theme.h"
#include "core/models/dashboard/overview_response.h"

#include <QWidget>

namespace oz {

class OverviewHeader final : public QWidget
{
    Q_OBJECT
public:
    OverviewHeader(const OverviewResponse &response, bool narrow, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &subtitle() const { return m_subtitle; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_role;
    QString m_title;
    QString m_subtitle;
    bool m_narrow;
    ScreenTheme m_theme;
};

} // namespace oz
