/*
 * Each call opens its own X connection, walks the root window's children and keeps the rectangles
 * of those that are viewable and override-redirect. An empty list therefore means either no popup
 * or no display.
 */
#include "MappedPopups.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* r)
{
    return Reply<T>(r, &std::free);
}

} // namespace

std::vector<QRect> mappedPopups()
{
    std::vector<QRect> popups;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(c.get()))
        return popups;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data->root;
    // The children come in stacking order, bottom first, so the result keeps that order.
    auto tree = reply(xcb_query_tree_reply(c.get(), xcb_query_tree(c.get(), root), nullptr));
    if (!tree)
        return popups;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        auto attributes = reply(xcb_get_window_attributes_reply(
            c.get(), xcb_get_window_attributes(c.get(), children[i]), nullptr));
        // A window can be destroyed between the tree query and this one; its missing reply skips
        // it and the rest still count.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !attributes->override_redirect)
            continue;
        auto geometry = reply(xcb_get_geometry_reply(c.get(), xcb_get_geometry(c.get(), children[i]), nullptr));
        if (geometry)
            popups.emplace_back(geometry->x, geometry->y, geometry->width, geometry->height);
    }
    return popups;
}
