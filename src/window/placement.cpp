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
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

namespace tarnim {

namespace {

constexpr int kFrameAnswerWaitMs = 100; ///< how long the window manager may take to say how large its frame will be

/// A reply of xcb, freed with free() as xcb asks.
template<typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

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

/// The atoms of a window manager that tells the size of its frames before a window is shown.
struct FrameQuery {
    xcb_atom_t request = XCB_ATOM_NONE; ///< _NET_REQUEST_FRAME_EXTENTS
    xcb_atom_t extents = XCB_ATOM_NONE; ///< _NET_FRAME_EXTENTS
};

/// The atoms to ask the window manager with, or nothing where no window manager says it answers
/// _NET_REQUEST_FRAME_EXTENTS (or none runs). Asked before anything is made on the display, so
/// that a start without such a window manager pays one round trip for it.
std::optional<FrameQuery> frameQuery(xcb_connection_t *connection)
{
    const char *const names[] = { "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTED" };
    // All three asked at once, then their answers read: one round trip.
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(connection, false, uint16_t(strlen(names[i])), names[i]);
    xcb_atom_t atoms[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    const FrameQuery query { atoms[0], atoms[1] };
    if (query.request == XCB_ATOM_NONE || query.extents == XCB_ATOM_NONE || atoms[2] == XCB_ATOM_NONE)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::vector<uint32_t> supported = cardinals(connection, root, atoms[2], XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), query.request) == supported.end())
        return std::nullopt;
    return query;
}

/// The frame extents that the window manager estimates for `window`, in device pixels: asked
/// with _NET_REQUEST_FRAME_EXTENTS while the window is not yet shown.
QMargins askWindowManager(xcb_connection_t *connection, xcb_window_t window, const FrameQuery &query)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = query.request;
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    // The answer is a property that the window manager sets on the window: left, right, top, bottom.
    const QDeadlineTimer deadline(kFrameAnswerWaitMs);
    for (;;) {
        const std::vector<uint32_t> answer = cardinals(connection, window, query.extents, XCB_ATOM_CARDINAL);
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
    const std::optional<FrameQuery> query = frameQuery(x11->connection());
    if (!query)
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
    const QMargins device = askWindowManager(x11->connection(), xcb_window_t(standIn.winId()), *query);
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
