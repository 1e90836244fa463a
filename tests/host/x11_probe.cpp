/*
 * Runs each query over one xcb connection that the constructor opens and the destructor closes. A
 * method sends its request and at once waits for the reply, so an answer is a snapshot the server
 * may already have outdated. Replies are heap blocks owned here and released with std::free after
 * their data is copied out. A null reply, as for a window that has gone, becomes an empty, false
 * or zero result. Callers check connected() first, because the queries use connection_ and root_
 * without testing them.
 */
#include "x11_probe.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

X11Probe::X11Probe(const char* display) {
    int screenNumber = 0;
    connection_ = xcb_connect(display, &screenNumber);
    // xcb_connect returns an object even when it fails, and that object still has to be released.
    // Clearing the pointer makes connected() false and keeps the destructor from disconnecting
    // twice.
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // The screen number comes from the display name: ":5.1" gives 1, so the iterator moves one
    // step past the first screen.
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&it);
    }
    root_ = it.data->root;
}

X11Probe::~X11Probe() {
    if (connection_) {
        xcb_disconnect(connection_);
    }
}

xcb_atom_t X11Probe::atom(const char* name) {
    // The 0 is only_if_exists: the server creates an unknown atom, so XCB_ATOM_NONE comes back
    // only when the request fails.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

QString X11Probe::stringProperty(xcb_window_t window, xcb_atom_t property) {
    // Accepting any type lets one method read both STRING and UTF8_STRING properties. The length
    // counts 32-bit units, so at most 4096 bytes are read.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr);
    if (!reply) {
        return {};
    }
    // Copied with its explicit length, so the nulls inside WM_CLASS survive and the reply can be
    // freed before decoding.
    const QByteArray bytes(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return QString::fromUtf8(bytes);
}

std::vector<xcb_window_t> X11Probe::children(xcb_window_t window) {
    std::vector<xcb_window_t> result;
    xcb_query_tree_reply_t* reply =
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
    if (!reply) {
        return result;
    }
    const xcb_window_t* list = xcb_query_tree_children(reply);
    // The list points into the reply, so it must be copied before the free.
    result.assign(list, list + xcb_query_tree_children_length(reply));
    std::free(reply);
    return result;
}

std::vector<xcb_window_t> X11Probe::topLevelsOfClass(const QString& instance) {
    // The root's children, and the clients a window manager lists (it keeps them in frames).
    std::vector<xcb_window_t> candidates = children(root_);
    // Asking for type WINDOW means a property of another type yields no value, and nothing is
    // appended.
    xcb_get_property_reply_t* clients = xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024),
        nullptr);
    if (clients) {
        const auto* list = static_cast<const xcb_window_t*>(xcb_get_property_value(clients));
        // The value length is in bytes: 12 bytes are three window ids.
        candidates.insert(candidates.end(), list,
                          list + xcb_get_property_value_length(clients) / sizeof(xcb_window_t));
        std::free(clients);
    }
    std::vector<xcb_window_t> result;
    for (const xcb_window_t window : candidates) {
        // WM_CLASS is "instance\0class\0".
        const QString wmClass = stringProperty(window, XCB_ATOM_WM_CLASS);
        // The section before the first null is the instance. A client without a frame is both a
        // child of the root and in the client list, so duplicates are dropped here.
        if (wmClass.section(QChar(0), 0, 0) == instance &&
            std::find(result.begin(), result.end(), window) == result.end()) {
            result.push_back(window);
        }
    }
    return result;
}

std::optional<xcb_window_t> X11Probe::topLevel(const QString& instance, const QString& title) {
    const xcb_atom_t netName = atom("_NET_WM_NAME");
    for (const xcb_window_t window : topLevelsOfClass(instance)) {
        // Either name may carry the title, since not every program sets both; an absent property
        // reads as empty text.
        if (!overrideRedirect(window) && (stringProperty(window, netName) == title ||
                                          stringProperty(window, XCB_ATOM_WM_NAME) == title)) {
            return window;
        }
    }
    return std::nullopt;
}

bool X11Probe::overrideRedirect(xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr);
    const bool result = reply && reply->override_redirect;
    std::free(reply);
    return result;
}

bool X11Probe::viewable(xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr);
    // Viewable also requires every ancestor to be mapped, so a mapped window inside an unmapped
    // frame gives false.
    const bool result = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return result;
}

QRect X11Probe::rootGeometry(xcb_window_t window) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    if (!geometry) {
        return {};
    }
    // Geometry positions are relative to the parent, so the window's own origin is translated to
    // the root instead. A borderless client at 4,24 in a frame whose origin is at 100,100 gives
    // 104,124.
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
    QRect rect;
    if (origin) {
        rect = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }
    std::free(origin);
    std::free(geometry);
    return rect;
}

std::optional<QRgb> X11Probe::pixel(xcb_window_t window, QPoint at) {
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(connection_,
                            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                          int16_t(at.x()), int16_t(at.y()), 1, 1, ~0u),
                            nullptr);
    // The server refuses the image when the window is not viewable or the point lies outside it.
    // The length check guards the three bytes read below.
    if (!image || xcb_get_image_data_length(image) < 3) {
        std::free(image);
        return std::nullopt;
    }
    // 24-bit depth on a little-endian server: blue, green, red, padding.
    const uint8_t* bgr = xcb_get_image_data(image);
    // Bytes 30 20 10 become red 10, green 20, blue 30; qRgb sets the alpha to opaque.
    const QRgb colour = qRgb(bgr[2], bgr[1], bgr[0]);
    std::free(image);
    return colour;
}

QRect X11Probe::frameGeometry(xcb_window_t window) {
    xcb_window_t outermost = window;
    // Climbs until the parent is the root, so client, frame, root ends with the frame. The root
    // itself has no parent, which also ends the loop.
    while (true) {
        xcb_query_tree_reply_t* reply =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, outermost), nullptr);
        if (!reply) {
            return {};
        }
        const xcb_window_t parent = reply->parent;
        std::free(reply);
        if (parent == root_ || parent == XCB_WINDOW_NONE) {
            break;
        }
        outermost = parent;
    }
    return rootGeometry(outermost);
}

bool X11Probe::windowManagerRunning() {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root_, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW,
                         0, 1),
        nullptr);
    // Only the presence of a value counts; the window it names is not looked at.
    const bool running = reply && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return running;
}

QRect X11Probe::screenGeometry() {
    return rootGeometry(root_);
}

xcb_window_t X11Probe::inputFocus() {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
    // Zero is also X's value for no focus, so a failed query looks the same as that.
    const xcb_window_t focus = reply ? reply->focus : 0;
    std::free(reply);
    return focus;
}

void X11Probe::requestClose(xcb_window_t window) {
    // xcb_send_event copies a full 32 bytes, so the unused data words are zeroed first.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    // No reply is awaited here, so without the flush the event could stay in the output buffer.
    xcb_flush(connection_);
}
