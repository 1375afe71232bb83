// Tarnim: the animated flow sheet of a municipal sewage treatment plant.

#include "tarnim.h"
#include "window/flowsheetwidget.h"
#include "sheet/textlayout.h"
#include "clock/qttimerservice.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace {

/// While the application object connects to the display, the toolkit's own complaints are held
/// back: if it cannot connect, the user gets one clear line instead of a page and an abort.
void startupMessages(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg) {
        std::fputs("tarnim: cannot open a display; is DISPLAY or WAYLAND_DISPLAY set to a running server?\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // NOTE: The window repaints a few small areas some fifty times a second. Through X shared memory
    // each repaint waits for the server to finish reading before the next may paint, a round
    // trip that costs more than the painting; sending the few changed pixels costs less. Set
    // before the toolkit connects to the display.
    qputenv("QT_XCB_NO_MITSHM", "1");
    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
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
    window.show();
    // Centre the outer rectangle on the screen, once the window manager has framed it.
    if (const QScreen *screen = window.screen()) {
        const QRect available = screen->availableGeometry();
        QRect frame = window.frameGeometry();
        frame.moveCenter(available.center());
        window.move(frame.topLeft());
    }
    // What the ticks of a moment changed is painted as soon as their handlers have run.
    timers.setAfterWake([&window] { window.paintChanges(); });
    program.sheet().startTimers();
    const int status = app.exec();
    timers.setAfterWake({});
    return status;
}
