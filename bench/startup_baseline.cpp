// The yardstick of bench/startup.sh: the smallest Qt Widgets program that does what the real one
// shows at start. It opens one window of the real program's size, writes the same launch line
// once its event loop runs, and says on standard error when the window first paints.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class Window final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_painted)
            return;
        m_painted = true;
        std::fputs("first paint of the window\n", stderr);
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Window window;
    window.resize(1280, 720);
    window.show();
    QTimer::singleShot(0, [] {
        std::fputs("🔥 App launched\n", stdout);
        std::fflush(stdout);
    });
    return QApplication::exec();
}
