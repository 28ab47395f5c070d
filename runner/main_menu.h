#pragma once
// The program's menu bar: the application menu (about, quit), editing commands for the
// focused widget, full screen, and the window commands. Qt puts it in the desktop's global
// menu bar where there is one, else inside the window; on macOS "About" and "Quit" take their
// usual places in the application menu.
#include <QObject>
#include <QPointer>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

class MainMenu final : public QObject
{
    Q_OBJECT
public:
    explicit MainMenu(QMainWindow &window);

    // The about box's text: the program's name, version and build number.
    [[nodiscard]] static QString aboutText();

    // Enables each editing command as far as the focused widget offers it.
    void updateEditActions();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildApplicationMenu();
    void buildEditMenu();
    void buildViewMenu();
    void buildWindowMenu();
    void showAbout();
    void sendToFocusWidget(const char *slot);
    void updateFullScreenAction();

    QMainWindow &m_window;
    QMenu *m_editMenu = nullptr;
    QAction *m_fullScreen = nullptr;
    struct EditCommand {
        QAction *action;
        const char *slot;
    };
    QList<EditCommand> m_editCommands;
    QPointer<QWidget> m_about;
};
