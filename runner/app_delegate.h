#pragma once
// The program's delegate: it creates the main window, announces the launch once the event loop
// has started, and ends the loop when the last window closes, or with kFailedStartStatus and
// the reason on standard error when the application could not start (the program does not go
// on without a window).
#include <QObject>

#include <memory>

class MainWindow;

class AppDelegate final : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kLaunchLine = "🔥 App launched\n";
    static constexpr const char *kFailedStartPrefix = "Ozmira cannot start: ";
    static constexpr int kFailedStartStatus = 1;

    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // Creates the main window, runs the event loop and returns its exit status.
    int run();

    [[nodiscard]] MainWindow *mainWindow() const { return m_window.get(); }

    // Closing the last window ends the program.
    [[nodiscard]] static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }

    // Writes the launch line to standard output; only the first call of a run writes it.
    void applicationDidFinishLaunching();

    // Writes the reason to standard error and ends the loop with kFailedStartStatus.
    void applicationDidFailToStart(const QString &reason);

signals:
    void launched();

private:
    std::unique_ptr<MainWindow> m_window;
    bool m_launched = false;
};
