// What start-up hands on once the window could be opened: everything the toolkit and the
// libraries under it said while it connected, in the order it was said, each message as the
// toolkit would have written it.

#include "startupmessages.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QTest>

#include <cstdio>

#include <sys/mman.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcPlatform, "qt.qpa.example")

/// Writes each message to stderr as the toolkit's own handler formats it.
void writeFormatted(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QByteArray line = qFormatLogMessage(type, context, text).toLocal8Bit() + '\n';
    if (::write(STDERR_FILENO, line.constData(), size_t(line.size())) != line.size())
        qFatal("could not write to stderr");
}

/// Stands a file in memory in for stderr, with writeFormatted() as the message handler, until
/// written() gives back what reached it.
class CapturedStderr {
public:
    CapturedStderr()
        : m_file(::memfd_create("tst_startup", MFD_CLOEXEC))
        , m_saved(::dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        ::dup2(m_file, STDERR_FILENO);
        m_previous = qInstallMessageHandler(writeFormatted);
    }
    ~CapturedStderr() { restore(); }

    QByteArray written()
    {
        restore();
        QByteArray text(qsizetype(::lseek(m_file, 0, SEEK_END)), '\0');
        if (::pread(m_file, text.data(), size_t(text.size()), 0) != text.size())
            text.clear();
        return text;
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        qInstallMessageHandler(m_previous);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    int m_file;
    int m_saved;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Messages and what was written straight to stderr come out in the order they came; a
    // message without a category is written without one, and one with a category keeps it.
    void successHandsOnEverythingInOrder()
    {
        CapturedStderr captured;
        {
            tarnim::StartupMessages startup;
            qt_message_output(QtWarningMsg, QMessageLogContext(), QStringLiteral("Failed to create wl_display"));
            std::fputs("written straight to stderr\n", stderr);
            std::fflush(stderr);
            qCWarning(lcPlatform) << "a word from the platform";
            qWarning("a word of the default category");
            startup.finish();
            qWarning("after start-up");
        }
        QCOMPARE(captured.written(), QByteArray("Failed to create wl_display\n"
                                                "written straight to stderr\n"
                                                "qt.qpa.example: a word from the platform\n"
                                                "a word of the default category\n"
                                                "after start-up\n"));
    }

    // Nothing said, nothing handed on.
    void silentStartWritesNothing()
    {
        CapturedStderr captured;
        tarnim::StartupMessages startup;
        startup.finish();
        QCOMPARE(captured.written(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
