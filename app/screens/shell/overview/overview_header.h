#pragma once
// The greeting above the role dashboard: wide, an accent bar, the greeting with the role's page
// name and the snapshot's time below; narrow, one grey line. It shows the answer and the width
// it is given last.
#include "components/screen_theme.h"
#include "core/models/dashboard/overview_response.h"

#include <QWidget>

namespace oz {

class OverviewHeader final : public QWidget
{
    Q_OBJECT
public:
    explicit OverviewHeader(ScreenTheme theme = {}, QWidget *parent = nullptr);

    void setResponse(const OverviewResponse &response);
    void setNarrow(bool narrow);
    [[nodiscard]] bool isNarrow() const { return m_narrow; }
    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &subtitle() const { return m_subtitle; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void relabel();

    QString m_role;
    DateTime m_generatedAt;
    QString m_title;
    QString m_subtitle;
    bool m_narrow = false;
    ScreenTheme m_theme;
};

} // namespace oz
