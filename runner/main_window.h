#pragma once
// The main window: creates the engine view, makes it the content and keeps the frame the
// window had, then registers the plug-ins.
#include <QMainWindow>

namespace tk {
class EngineView;
}

class MainWindow final : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    [[nodiscard]] tk::EngineView *engineView() const;
};
