#pragma once
// One tab's page of the phone layout: a large title with the bar's actions at its right, and
// the body below it. A page can also be pushed, with a back label naming the page below.
#include "components/phone_kit/mobile_page_parts.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace oz {

class MobileTabPage final : public QWidget
{
public:
    MobileTabPage(const QString &title, std::vector<MobileBarIcon> actions, QWidget *body, ScreenTheme theme = ScreenTheme::current(),
                  QWidget *parent = nullptr);

    void setTitle(const QString &title);
    [[nodiscard]] QString title() const;
    // Replaces the bar's actions (their icons may change with the state they act on).
    void setActions(std::vector<MobileBarIcon> actions);
    // A pushed page: a back button labelled `previousPageTitle` that closes it.
    void setBackLabel(const QString &previousPageTitle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QLabel *m_title;
    QWidget *m_actions;
    QWidget *m_back;
};

// The sections of a grouped list, each under its optional title, in rounded white groups.
[[nodiscard]] QWidget *mobileListSections(const std::vector<MobileListSection> &sections, const ScreenTheme &theme);

} // namespace oz
