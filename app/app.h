#pragma once
// The root view of one sign-in session: the root navigator, bound to the navigator key of the
// session's container (toasts are bound to it too) and opened on AppSession's start route, under
// the light or the dark theme (never the platform's own). It follows theme changes, cross-fading
// from the old look over 200 ms, and for its lifetime hands changes of the platform's brightness
// to AppTheme. Built by the session scope for every epoch, so every session reads its
// container's keys and the start route; its pages are built with the Ref of that container.
// Above the navigator stands the menu bar, whose "Go" menu follows the signed-in user's role and
// the window's width, and opens its screens on this navigator.
#include "core/app_routes/scaffold_messenger_key.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/state/ref.h>

#include <QWidget>

#include <optional>

namespace tk {
class ProviderContainer;
}

namespace oz {

class GoMenuBar;

class App final : public QWidget
{
public:
    // Builds the page of a route for the session whose container `ref` belongs to.
    using PageFactory = std::function<QWidget *(tk::Ref ref, const QString &name, const std::any &arguments)>;

    explicit App(tk::ProviderContainer &container, QWidget *parent = nullptr);

    // The route table of every root navigator built from now on, given the Ref of the container
    // the App was built with. Until one is set (or after an empty one), no route builds a page.
    static void setPageFactory(PageFactory factory);

    [[nodiscard]] tk::Navigator &navigator() const { return *m_navigator; }
    [[nodiscard]] const ScaffoldMessengerKey &messengerKey() const { return m_messengerKey; }
    [[nodiscard]] GoMenuBar *menuBar() const { return m_menuBar; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyTheme();
    // The menu bar's choices: a view of the shell, back on the first page, or a pushed route.
    void showWorkspaceView(const QString &view) const;
    void push(const QString &route, const std::any &argument) const;
    [[nodiscard]] std::optional<QString> workspaceProjectId() const;
    // A menu bar that shows or hides in a window already sized grows or shrinks the window by its
    // height, so that the pages keep the size the window was given for them.
    void keepPagesSize(int barHeight) const;

    ScaffoldMessengerKey m_messengerKey;
    tk::Navigator *m_navigator;
    GoMenuBar *m_menuBar;
};

} // namespace oz
