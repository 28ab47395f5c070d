#pragma once
// The program's one window. Its constructor does what loading the interface does: it gives the
// window its initial frame, creates the engine view (which starts the application), makes it
// the content while keeping that frame, gives it back the frame it was closed with at the last
// run, builds the menu bar and registers the plug-ins. It neither shows nor titles itself: the
// application does that through the window-manager plug-in.
#include "runner/window_state_store.h"

#include <QMainWindow>

class MainMenu;

namespace tk {
class EngineView;
}

class MainWindow final : public QMainWindow
{
    Q_OBJECT
public:
    // The frame the window has before the application sizes it.
    static constexpr QSize kInitialSize{1280, 720};

    explicit MainWindow(QWidget *parent = nullptr);

    [[nodiscard]] tk::EngineView *engineView() const;
    [[nodiscard]] MainMenu *mainMenu() const { return m_menu; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    WindowStateStore m_stateStore;
    MainMenu *m_menu = nullptr;
};
