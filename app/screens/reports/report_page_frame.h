#pragma once
// The frame of the production and project reports: a white header with the back button, the
// title over its subtitle and the download button, the thin progress bar while a report
// loads, and the scrolling body. The loading overlay covers the body only, so the back button
// stays in reach while the first report loads. The back button closes the page the frame is
// laid in, its parent.
#include "components/screen_theme.h"

#include <QWidget>

class QAbstractButton;
class QScrollArea;
class QVBoxLayout;

namespace oz {

class IndeterminateBar;

class ReportPageFrame final : public QWidget
{
    Q_OBJECT
public:
    struct Titles {
        QString title;
        QString subtitle;
    };

    ReportPageFrame(const Titles &titles, ScreenTheme theme, QWidget *parent = nullptr);

    // The period tabs at the top of the body, hidden until setTabsShown.
    void setTabs(QWidget *tabs);
    void setTabsShown(bool shown);
    // Shows `content` under the tabs in place of what was shown, at the same scroll position.
    // The content it replaces goes on the next event-loop turn, so a button of it may ask for
    // this.
    void setContent(QWidget *content);
    void setLoading(bool loading);
    void setOverlaid(bool overlaid);

    [[nodiscard]] QAbstractButton *backButton() const { return m_back; }
    [[nodiscard]] IndeterminateBar *progressBar() const { return m_bar; }
    [[nodiscard]] QWidget *overlay() const { return m_overlay; }
    [[nodiscard]] QWidget *tabs() const { return m_tabs; }
    [[nodiscard]] QWidget *content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QAbstractButton *m_back;
    IndeterminateBar *m_bar;
    QScrollArea *m_scroll;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_overlay;
    QWidget *m_tabs = nullptr;
    QWidget *m_content = nullptr;
};

} // namespace oz
