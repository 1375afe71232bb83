// Tarnim: the animated flow sheet of a municipal sewage treatment plant.

#include "startupmessages.h"
#include "tarnim.h"
#include "window/flowsheetwidget.h"
#include "clock/qttimerservice.h"
#include "sheet/textlayout.h"
#include "window/placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

/// NOTE: Through X shared memory each repaint waits for the server to finish reading before the
/// next may paint, a round trip that costs more than painting the few small areas that change;
/// sending the changed pixels costs less. It must be chosen before the toolkit connects to the
/// display, and a choice the user made stands.
void preferSendingPixels()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace

int main(int argc, char *argv[])
{
    preferSendingPixels();
    tarnim::StartupMessages startup;
    QApplication app(argc, argv);
    startup.finish();
    QApplication::setApplicationName(QStringLiteral("Tarnim"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnim"));

    tarnim::installFontSubstitutes();
    if (!tarnim::japaneseFontAvailable()) {
        std::fputs("tarnim: no font that can draw Japanese is installed (install fonts-ipafont-gothic)\n", stderr);
        return EXIT_FAILURE;
    }

    tarnim::QtTimerService timers;
    tarnim::PictureStore pictures;
    tarnim::DesktopUrlOpener browser;
    tarnim::Tarnim program(timers, pictures, browser);

    const QIcon icon(tarnim::PictureStore::resourcePath(tarnim::PictureId::WindowIcon));
    QApplication::setWindowIcon(icon);

    tarnim::FlowSheetWidget window(program.sheet());
    window.setWindowIcon(icon);
    tarnim::placeCentred(window);
    window.show();
    // What the ticks of a moment changed is painted as soon as their handlers have run.
    timers.setAfterWake([&window] { window.paintChanges(); });
    program.sheet().startTimers();
    const int status = app.exec();
    timers.setAfterWake({});
    return status;
}
