/*
 * Starts a private Xvfb server and talks to it over XCB to act on the windows of another process.
 * The constructor brings up the server, then the connection, then the root window, and sets the
 * name only when all of that worked. A caller must therefore check for an empty name before using
 * the other methods, which need the connection. Queries block until their reply comes; methods
 * that only send end with a flush, because XCB buffers requests.
 */
#include "tests/runner/x_display.h"

#include <QElapsedTimer>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace oz::test {
namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// XCB returns replies in malloc'ed memory that the caller must free. A failed request gives null,
// which is held as an empty pointer and tested by the caller.
template <typename Reply>
ReplyPtr<Reply> own(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

} // namespace

XDisplay::XDisplay()
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        return;
    m_server.setStandardErrorFile(QProcess::nullDevice());
    // Xvfb picks a free display and writes its number on file descriptor 1.
    m_server.start(server, {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
    QElapsedTimer clock;
    clock.start();
    QByteArray number;
    // A read may bring only part of the number, so the newline marks its end: "1" followed by
    // "2\n" makes display :12. The wait ends after about 10 seconds, or sooner if the server
    // exits.
    while (!number.contains('\n') && clock.elapsed() < 10000 && m_server.state() != QProcess::NotRunning) {
        m_server.waitForReadyRead(100);
        number += m_server.readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return;
    const QString name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    m_connection = xcb_connect(name.toLatin1().constData(), nullptr);
    // xcb_connect returns an object even when it fails, so m_connection is not null here and the
    // destructor still releases it.
    if (xcb_connection_has_error(m_connection))
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_name = name;
}

XDisplay::~XDisplay()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    // The server gets 3 seconds to end by itself before it is killed. The last wait lets QProcess
    // see the end before it is destroyed.
    m_server.terminate();
    if (!m_server.waitForFinished(3000))
        m_server.kill();
    m_server.waitForFinished(3000);
}

std::uint32_t XDisplay::atom(const char *name) const
{
    // The 0 lets the server create an atom nobody has named yet, so XCB_ATOM_NONE means that the
    // request itself failed.
    const auto reply = own(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

std::optional<std::uint32_t> XDisplay::shownWindowOf(qint64 pid) const
{
    // Only direct children of the root are searched. A window manager could wrap a program's
    // window in a frame of its own, but this class starts none on the display.
    const auto tree = own(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return std::nullopt;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t window = children[i];
        const auto attributes =
            own(xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        // Passes over windows that vanished since the tree was read, windows not on screen, and
        // override-redirect ones such as menus and tooltips, which are not managed as top-level
        // windows.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->override_redirect)
            continue;
        const auto property = own(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        // The process number is a single 32-bit value, so any length but 4 bytes means that the
        // window does not carry it.
        if (property && xcb_get_property_value_length(property.get()) == 4 &&
            *static_cast<const std::uint32_t *>(xcb_get_property_value(property.get())) == pid)
            return window;
    }
    return std::nullopt;
}

QPoint XDisplay::position(std::uint32_t window) const
{
    // Translates the window's own corner (0, 0) into root coordinates. A failed request also gives
    // (0, 0).
    const auto reply = own(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
    return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
}

void XDisplay::move(std::uint32_t window, QPoint to) const
{
    // X reads these words in the order of the mask's bits, x before y. The cast keeps the bit
    // pattern of a negative coordinate.
    const std::uint32_t values[] = {static_cast<std::uint32_t>(to.x()), static_cast<std::uint32_t>(to.y())};
    xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(m_connection);
}

void XDisplay::requestClose(std::uint32_t window) const
{
    // The ICCCM way to ask for a close: the program receives a message and runs its own close
    // handling, where destroying the window would bypass it. With an empty event mask the server
    // delivers it to the client that created the window.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection);
}

void XDisplay::pressControlWith(std::uint32_t window, char letter) const
{
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    // Both ends count: key codes 8 to 255 make 248, which fits the request's 8-bit field.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto mapping = own(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    if (!mapping)
        return;
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    xcb_keycode_t code = 0;
    // The table holds keysyms_per_keycode entries for each key, the unshifted symbol first, so
    // `letter` must be lower case. With 7 entries per key and a lowest code of 8, a match at i =
    // 30 is entry 210 and key code 38.
    for (int i = 0; i < count && code == 0; ++i) {
        // Latin letters' key symbols are their lower-case character codes.
        if (symbols[i * mapping->keysyms_per_keycode] == static_cast<xcb_keysym_t>(letter))
            code = static_cast<xcb_keycode_t>(setup->min_keycode + i);
    }
    for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
        // Press and release events share one layout, so this struct serves for both and only the
        // type differs.
        xcb_key_press_event_t key{};
        key.response_type = type;
        key.detail = code;
        key.root = m_root;
        key.event = window;
        key.child = XCB_NONE;
        key.same_screen = 1;
        key.state = XCB_MOD_MASK_CONTROL;
        key.time = XCB_CURRENT_TIME;
        // The 1 lets the event travel up to an ancestor when no client listens for keys on
        // `window` itself.
        xcb_send_event(m_connection, 1, window,
                       type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char *>(&key));
    }
    xcb_flush(m_connection);
}

} // namespace oz::test
