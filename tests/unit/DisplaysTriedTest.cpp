// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/DisplaysTried.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const DisplayVariables both{":69", "wayland-1"};
const DisplayVariables noDisplay{"", "wayland-0"};

// What the line names for each platform Qt tried: a platform whose plugin is missing as one Qt does
// not have, whatever its name; else X11 and Wayland by the display the environment names.
TEST(TriedDisplay, NamesWhatEachPlatformTried) {
    const struct {
        const char* platform;
        PlatformPlugin plugin;
        DisplayVariables variables;
        const char* named;
    } platforms[] = {
        {"nope", PlatformPlugin::Missing, both, "the platform \"nope\", which Qt does not have"},
        {"xcb", PlatformPlugin::Missing, both, "the platform \"xcb\", which Qt does not have"},
        {"wayland", PlatformPlugin::Missing, both,
         "the platform \"wayland\", which Qt does not have"},
        {"xcb", PlatformPlugin::Present, both, "the X display \":69\""},
        {"xcb", PlatformPlugin::Present, noDisplay, "an X display (DISPLAY is not set)"},
        {"wayland", PlatformPlugin::Present, both, "the Wayland display \"wayland-1\""},
        {"wayland-egl", PlatformPlugin::Present, noDisplay, "the Wayland display \"wayland-0\""},
        {"eglfs", PlatformPlugin::Present, both, "the platform \"eglfs\""},
    };
    for (const auto& tried : platforms)
        EXPECT_EQ(TriedDisplay(tried.platform, tried.plugin, tried.variables), QString(tried.named))
            << tried.platform
            << (tried.plugin == PlatformPlugin::Missing ? " missing" : " present");
}

// Qt says "load" of a plugin it has that could not open its display, "find" of one it has not.
TEST(TriedDisplay, IsReadFromQtsMessages) {
    const struct {
        const char* message;
        std::optional<QString> named;
    } messages[] = {
        {"Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.",
         "the X display \":69\""},
        {"Could not find the Qt platform plugin \"nope\" in \"\"",
         "the platform \"nope\", which Qt does not have"},
        {"Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
         "the Wayland display \"wayland-1\""},
        {"Failed to create wl_display (No such file or directory)", std::nullopt},
        {"qt.qpa.xcb: could not connect to display :69", std::nullopt},
    };
    for (const auto& message : messages)
        EXPECT_EQ(TriedDisplayIn(message.message, both), message.named) << message.message;
}

// QT_QPA_PLATFORM may list several platforms, each with its options, which Qt tries in turn: the
// platforms are missing only when none of them is linked in.
TEST(PlatformsNotLinked, AreThoseAskedForWhenNoneIsLinked) {
    const QStringList linked{"windows", "offscreen", "minimal"};
    const struct {
        const char* asked;
        QStringList missing;
    } asks[] = {
        {"", {}},
        {"windows", {}},
        {"Windows", {}},
        {"windows:darkmode=2", {}},
        {"nope", {"nope"}},
        {"nope:option=1", {"nope"}},
        {"xcb;wayland", {"xcb", "wayland"}},
        {"nope; offscreen", {}},
        {"offscreen;nope", {}},
        {";;", {}},
    };
    for (const auto& ask : asks)
        EXPECT_EQ(PlatformsNotLinked(ask.asked, linked), ask.missing) << '"' << ask.asked << '"';
}

} // namespace
