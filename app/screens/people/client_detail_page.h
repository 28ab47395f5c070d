#pragma once
// The page a narrow window pushes to show one client: the avatar, name, status badge and
// description, then the contact and business sections, and "Edit client" in the bar. It follows
// the live company list, so a change pushed for the company shows at once; once the company has
// left the list it keeps showing the record it last had.
#include "components/screen_theme.h"
#include "core/models/company.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <functional>

class QScrollArea;

namespace oz {
class MobilePushedPage;
}

namespace oz::people {

class ClientDetailPage final : public QWidget
{
    Q_OBJECT
public:
    // Opens the sheet for `company` over `context`, the page.
    using Edit = std::function<void(QWidget *context, const Company &company)>;

    ClientDetailPage(tk::Ref ref, Company opened, Edit edit, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const Company &shown() const { return m_shown; }
    [[nodiscard]] MobilePushedPage *pushedPage() const { return m_page; }

private:
    void render();

    tk::Ref m_ref;
    Company m_shown;
    Edit m_edit;
    ScreenTheme m_theme;
    QScrollArea *m_scroll;
    MobilePushedPage *m_page;
};

} // namespace oz::people
