#pragma once

// Every suite paints into images and never needs a screen.

#include <QByteArray>
#include <QtGlobal>

namespace tarnim::test {

/// Chooses the offscreen platform unless the caller chose one, so that a suite also runs on its
/// own on a machine without a display. Called from each suite's initMain(), which Qt Test runs
/// before it creates the application object.
inline void drawOffscreenUnlessChosen()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace tarnim::test
