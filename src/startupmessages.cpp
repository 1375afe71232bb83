#include "startupmessages.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace tarnim {

namespace {

/// One message of the toolkit, kept with its context so it can be handed on unchanged.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
    off_t written; ///< how much had been written straight to stderr before this message

    /// The context as the toolkit gave it: a part it left out stays left out, so a message
    /// without a category is written without one.
    QMessageLogContext context() const
    {
        auto given = [](const QByteArray &part) { return part.isNull() ? nullptr : part.constData(); };
        return QMessageLogContext(given(file), line, given(function), given(category));
    }
};

/// What is held back while the application object connects. The toolkit may report from its
/// own threads, so every access goes through the mutex.
struct Held {
    QMutex mutex;
    std::vector<HeldMessage> messages;
    QtMessageHandler previous = nullptr;
    int capture = -1;      ///< a file in memory that stands in for stderr, or -1 without one
    int savedStderr = -1;  ///< the real stderr while it is replaced
    bool holding = false;
};

Held &held()
{
    static Held instance;
    return instance;
}

/// Writes bytes to the real stderr, retrying where the system writes less than asked.
void writeAll(const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t done = ::write(STDERR_FILENO, data, size_t(size));
        if (done <= 0)
            return;
        data += done;
        size -= done;
    }
}

/// Puts the real stderr back and returns what was written to it meanwhile.
QByteArray releaseStderr(Held &h)
{
    std::fflush(stderr);
    QByteArray written;
    if (h.capture < 0)
        return written;
    written.resize(qsizetype(::lseek(h.capture, 0, SEEK_CUR)));
    qsizetype read = 0;
    while (read < written.size()) {
        const ssize_t done = ::pread(h.capture, written.data() + read, size_t(written.size() - read), read);
        if (done <= 0)
            break;
        read += done;
    }
    written.truncate(read);
    ::dup2(h.savedStderr, STDERR_FILENO);
    ::close(h.savedStderr);
    ::close(h.capture);
    h.capture = h.savedStderr = -1;
    return written;
}

/// Writes what was held back, messages and direct writes in the order they came, each message
/// as `format` renders it.
template<typename Format>
void replay(const std::vector<HeldMessage> &messages, const QByteArray &written, Format format)
{
    qsizetype from = 0;
    for (const HeldMessage &message : messages) {
        const qsizetype upTo = qMin(qsizetype(message.written), written.size());
        if (upTo > from) {
            writeAll(written.constData() + from, upTo - from);
            from = upTo;
        }
        format(message);
    }
    writeAll(written.constData() + from, written.size() - from);
}

/// No display could be reached: the X connection failed, and no server answered to say why
/// (an X server that refuses a client says so, and the X library writes that to stderr).
bool noDisplayReached(const std::vector<HeldMessage> &messages, const QByteArray &written)
{
    if (!written.trimmed().isEmpty())
        return false;
    for (const HeldMessage &message : messages) {
        if (message.category == "qt.qpa.xcb" && message.text.startsWith(QLatin1String("could not connect to display")))
            return true;
    }
    return false;
}

[[noreturn]] void giveUp(Held &h)
{
    const QByteArray written = releaseStderr(h);
    if (noDisplayReached(h.messages, written)) {
        std::fputs("tarnim: cannot open a display; is DISPLAY or WAYLAND_DISPLAY set to a running server?\n", stderr);
    } else {
        std::fputs("tarnim: the window could not be opened; the toolkit reported:\n", stderr);
        std::fflush(stderr);
        replay(h.messages, written, [](const HeldMessage &message) {
            const QByteArray line = qFormatLogMessage(message.type, message.context(), message.text).toLocal8Bit() + '\n';
            writeAll(line.constData(), line.size());
        });
    }
    std::_Exit(EXIT_FAILURE);
}

void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    Held &h = held();
    QMutexLocker lock(&h.mutex);
    if (!h.holding) {
        // A late word from another thread, after finish() handed everything on.
        lock.unlock();
        h.previous(type, context, text);
        return;
    }
    h.messages.push_back(HeldMessage { type, context.file, context.line, context.function, context.category, text,
                                       h.capture >= 0 ? ::lseek(h.capture, 0, SEEK_CUR) : 0 });
    if (type == QtFatalMsg)
        giveUp(h);
}

} // namespace

StartupMessages::StartupMessages()
{
    Held &h = held();
    QMutexLocker lock(&h.mutex);
    h.holding = true;
    std::fflush(stderr);
    h.capture = ::memfd_create("tarnim-startup", MFD_CLOEXEC);
    if (h.capture >= 0) {
        h.savedStderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (h.savedStderr < 0 || ::dup2(h.capture, STDERR_FILENO) < 0) {
            if (h.savedStderr >= 0)
                ::close(h.savedStderr);
            ::close(h.capture);
            h.capture = h.savedStderr = -1;
        }
    }
    h.previous = qInstallMessageHandler(hold);
}

StartupMessages::~StartupMessages()
{
    finish();
}

void StartupMessages::finish()
{
    Held &h = held();
    QMutexLocker lock(&h.mutex);
    if (!h.holding)
        return;
    h.holding = false;
    qInstallMessageHandler(h.previous);
    const QByteArray written = releaseStderr(h);
    replay(h.messages, written, [&h](const HeldMessage &message) {
        h.previous(message.type, message.context(), message.text);
    });
    h.messages.clear();
}

} // namespace tarnim
