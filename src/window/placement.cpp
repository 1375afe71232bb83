#include "window/placement.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

namespace tarnim {

namespace {

constexpr int kFrameAnswerWaitMs = 100; ///< how long the window manager may take to say how large its frame will be

/// A reply of xcb, freed with free() as xcb asks.
template<typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, uint16_t(strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

/// The 32-bit values of a window's property, or none.
std::vector<uint32_t> cardinals(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, false, window, property, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

/// The frame extents that the window manager estimates for `window`, in device pixels: asked
/// with _NET_REQUEST_FRAME_EXTENTS while the window is not yet shown.
QMargins askWindowManager(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    const std::vector<uint32_t> supported = cardinals(connection, root, internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (request == XCB_ATOM_NONE || std::find(supported.begin(), supported.end(), request) == supported.end())
        return {};

    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    // The answer is a property that the window manager sets on the window: left, right, top, bottom.
    const QDeadlineTimer deadline(kFrameAnswerWaitMs);
    for (;;) {
        const std::vector<uint32_t> answer = cardinals(connection, window, extents, XCB_ATOM_CARDINAL);
        if (answer.size() == 4)
            return QMargins(int(answer[0]), int(answer[2]), int(answer[1]), int(answer[3]));
        if (deadline.hasExpired())
            return {};
        QThread::msleep(1);
    }
}

} // namespace

QPoint centredFramePosition(const QRect &available, const QSize &client, const QMargins &frame)
{
    const QSize outer = client.grownBy(frame);
    const int left = available.x() + (available.width() - outer.width()) / 2;
    const int top = available.y() + (available.height() - outer.height()) / 2;
    return QPoint(std::max(left, available.x()), std::max(top, available.y()));
}

QMargins expectedFrameMargins(const QWidget &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    // A stand-in with the window's size limits and flags, made on the display but never shown,
    // carries everything the window manager looks at to choose a frame. Asking with the window
    // itself would make it on the display, and from then on its position would no longer be
    // that of its frame.
    QWidget standIn(nullptr, window.windowFlags());
    // A title of its own keeps tools that look for the window by its title off the stand-in.
    standIn.setWindowTitle(window.windowTitle() + QStringLiteral(" (frame size)"));
    standIn.setMinimumSize(window.minimumSize());
    standIn.setMaximumSize(window.maximumSize());
    standIn.resize(window.size());
    const QMargins device = askWindowManager(x11->connection(), xcb_window_t(standIn.winId()));
    // The window manager counts device pixels; the window is placed in the toolkit's logical ones.
    const qreal ratio = standIn.devicePixelRatioF();
    return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio), qRound(device.right() / ratio),
                    qRound(device.bottom() / ratio));
}

void placeCentred(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    window.move(centredFramePosition(screen->availableGeometry(), window.size(), expectedFrameMargins(window)));
}

} // namespace tarnim
