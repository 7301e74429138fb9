#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// Tests run on a display of their own. A key the typer holds a moment too
// long on a busy machine must reach the program once, as a person's tap does,
// not repeat into the field it types in.
TEST(OwnDisplay, KeysDoNotRepeat)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(nullptr, nullptr),
                                                                          &xcb_disconnect);
    ASSERT_EQ(xcb_connection_has_error(c.get()), 0);
    const std::unique_ptr<xcb_get_keyboard_control_reply_t, decltype(&std::free)> keyboard(
        xcb_get_keyboard_control_reply(c.get(), xcb_get_keyboard_control(c.get()), nullptr), &std::free);
    ASSERT_TRUE(keyboard);
    EXPECT_EQ(keyboard->global_auto_repeat, XCB_AUTO_REPEAT_MODE_OFF);
}
