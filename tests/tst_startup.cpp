// What start-up hands on once the window could be opened: everything the toolkit and the
// libraries under it said while it connected, in the order it was said, each message as the
// toolkit would have written it.

#include "capturedstderr.h"
#include "startupmessages.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

using tarnim::test::CapturedStderr;

namespace {

Q_LOGGING_CATEGORY(lcPlatform, "qt.qpa.example")

/// Writes each message to stderr as the toolkit's own handler formats it.
void writeFormatted(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QByteArray line = qFormatLogMessage(type, context, text).toLocal8Bit() + '\n';
    if (::write(STDERR_FILENO, line.constData(), size_t(line.size())) != line.size())
        std::abort(); // a message handler cannot report its own failure
}

/// Messages go to writeFormatted() while it lives.
class FormattedMessages {
public:
    FormattedMessages()
        : m_previous(qInstallMessageHandler(writeFormatted))
    {
    }
    ~FormattedMessages() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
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
            FormattedMessages formatted;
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
        FormattedMessages formatted;
        tarnim::StartupMessages startup;
        startup.finish();
        QCOMPARE(captured.written(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
