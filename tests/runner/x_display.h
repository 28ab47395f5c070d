#pragma once
// A virtual X display of a test's own (Xvfb), and what a user and their window manager do to a
// program's window on it: find it, move it, close it, press a key in it.
#include <QPoint>
#include <QProcess>
#include <QString>

#include <cstdint>
#include <optional>

struct xcb_connection_t;

namespace oz::test {

class XDisplay final
{
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    // Empty when the display could not be started.
    [[nodiscard]] QString name() const { return m_name; }

    // The shown top-level window of process `pid`, once it is there.
    [[nodiscard]] std::optional<std::uint32_t> shownWindowOf(qint64 pid) const;

    [[nodiscard]] QPoint position(std::uint32_t window) const;
    void move(std::uint32_t window, QPoint to) const;
    // What a window manager sends when the user closes the window.
    void requestClose(std::uint32_t window) const;
    // Control held with the key of the Latin letter `letter`.
    void pressControlWith(std::uint32_t window, char letter) const;

private:
    [[nodiscard]] std::uint32_t atom(const char *name) const;

    QProcess m_server;
    QString m_name;
    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_root = 0;
};

} // namespace oz::test
