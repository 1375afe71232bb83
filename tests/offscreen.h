#pragma once

// Every suite paints into images and never needs a screen.

#include <QByteArray>
#include <QtGlobal>

namespace tarnim::test {

/// Chooses the offscreen platform unless the caller chose one, so that a suite also runs on its
/// own on a machine without a display. Called from each suite's initMain(), which Qt Test runs
/// before it creates the application object.
///
/// What a desktop session may set for Qt programs does not reach the suites either: a scale or a
/// font resolution draws the window at another size than the images it is compared with, and a
/// platform theme such as GTK's quits the suite where there is no display.
inline void drawOffscreenUnlessChosen()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *setting : { "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI", "QT_QPA_PLATFORMTHEME" })
        qunsetenv(setting);
}

} // namespace tarnim::test
