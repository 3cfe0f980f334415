/*
 * Answers, from outside Qt, what the X11 window manager did with the client's windows, using xcb
 * on the connection Qt already holds. Two root-window properties read by windowList carry the
 * answers: _NET_SUPPORTING_WM_CHECK tells whether a manager announced itself, and
 * _NET_CLIENT_LIST_STACKING gives the stacking order. FrameOf finds a window's frame by walking up
 * the parents until it reaches a child of the root. StartPanel adds a dock window that reserves a
 * strip at the bottom of the screen. Without an X11 connection, FrameOf falls back to Qt's
 * geometry, while StackedAbove and StartPanel return false.
 */
#include "window_system.h"

#include "wait.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace desktoptest {

namespace {

// Null off X11, for instance offscreen, and every function below then takes its fallback.
xcb_connection_t* connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Only the first screen's root is looked at.
xcb_window_t root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// only_if_exists is 1, so a name no client has interned yet gives XCB_ATOM_NONE instead of
// creating the atom.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The length of 4096 counts 32-bit units, so at most 4096 windows are read; the value length in
// bytes, divided by 4, gives the number of ids.
std::vector<xcb_window_t> windowList(xcb_connection_t* c, const char* property) {
    const xcb_atom_t name = atom(c, property);
    if (name == XCB_ATOM_NONE) return {};
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root(c), name, XCB_ATOM_WINDOW, 0, 4096), nullptr),
        &std::free);
    // A missing property comes back with format 0, which gives the empty list.
    if (!reply || reply->format != 32) return {};
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    return {windows, windows + xcb_get_property_value_length(reply.get()) / 4};
}

// The window's ancestor that is a child of the root: the manager's frame.
xcb_window_t frameWindow(xcb_connection_t* c, xcb_window_t window) {
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
        // No parent means the walk started at the root or the query failed.
        if (!tree || tree->parent == XCB_WINDOW_NONE) return XCB_WINDOW_NONE;
        // A client window W reparented into frame F, where F is a child of the root, returns F; a
        // window that was never reparented returns itself.
        if (tree->parent == tree->root) return window;
        window = tree->parent;
    }
}

}  // namespace

bool UnderWindowManager() {
    xcb_connection_t* c = connection();
    return c && !windowList(c, "_NET_SUPPORTING_WM_CHECK").empty();
}

// Polls for at most 10000 ms.
bool WaitForWindowManager() { return testenv::waitUntil([] { return UnderWindowManager(); }, 10000); }

bool StartPanel(int height) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t panel = xcb_generate_id(c);
    // On a 768-pixel-high screen, a panel 30 pixels high starts at y = 738.
    const int top = screen->height_in_pixels - height;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, panel, screen->root, 0, int16_t(top), screen->width_in_pixels,
                      uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t dock = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    // The dock type makes the manager treat the window as a panel and honour its strut.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then the start and end of each along its edge
    const uint32_t strut[12] = {0, 0, 0, uint32_t(height), 0, 0, 0, 0, 0, 0, 0, uint32_t(screen->width_in_pixels - 1)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                        strut);
    xcb_map_window(c, panel);
    // Sends the requests to the server; nothing waits for the manager to map the panel or to
    // shrink the usable area.
    xcb_flush(c);
    return true;
}

std::optional<QRect> FrameOf(const QWidget& window) {
    xcb_connection_t* c = connection();
    // With no manager there is no frame window to look for, so Qt's own frame geometry stands in.
    if (!c || !UnderWindowManager()) return window.frameGeometry();
    const QWindow* handle = window.windowHandle();
    if (!handle) return std::nullopt;
    const xcb_window_t frame = frameWindow(c, xcb_window_t(handle->winId()));
    // Not reparented into a frame yet: the manager has not taken it in.
    if (frame == XCB_WINDOW_NONE || frame == xcb_window_t(handle->winId())) return std::nullopt;
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr), &std::free);
    if (!geometry) return std::nullopt;
    const int border = geometry->border_width;
    // The frame is a child of the root, so its x and y are already desktop coordinates; its border
    // is added on both sides.
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
}

bool StackedAbove(const QWidget& upper, const QWidget& lower) {
    xcb_connection_t* c = connection();
    if (!c || !upper.windowHandle() || !lower.windowHandle()) return false;
    // The list holds client windows ordered bottom first, so a higher index means stacked higher;
    // a window missing from it, unmanaged or hidden, makes the answer false.
    const std::vector<xcb_window_t> order = windowList(c, "_NET_CLIENT_LIST_STACKING");   // bottom first
    int upperAt = -1, lowerAt = -1;
    for (int i = 0; i < int(order.size()); ++i) {
        if (order[std::size_t(i)] == xcb_window_t(upper.windowHandle()->winId())) upperAt = i;
        if (order[std::size_t(i)] == xcb_window_t(lower.windowHandle()->winId())) lowerAt = i;
    }
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

}  // namespace desktoptest
