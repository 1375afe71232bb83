// A bare Qt window that wakes and repaints one small square at the moments the plant's clocks
// fall due (every 50 ms and every 30 ms from its start), as the program repaints what each
// moment changed: what the toolkit, the kernel and the X connection charge for that rhythm
// alone. bench/measure.sh runs it alongside the program, so both see the same machine.

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace {

class Square final : public QWidget {
public:
    Square()
    {
        setWindowTitle(QStringLiteral("Tarnim floor"));
        setFixedSize(1151, 610);
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_wake.setSingleShot(true);
        m_wake.setTimerType(Qt::PreciseTimer);
        connect(&m_wake, &QTimer::timeout, this, &Square::step);
    }

    void startRhythm()
    {
        m_started.start();
        armNext();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        for (const QRect &rect : event->region())
            painter.fillRect(rect, m_lit ? Qt::blue : Qt::magenta);
    }

private:
    void step()
    {
        m_lit = !m_lit;
        repaint(QRect(10, 10, 4, 4));
        armNext();
    }

    /// One wake for each moment a 30 ms or a 50 ms clock falls due, both at once counting once.
    void armNext()
    {
        const std::int64_t now = m_started.elapsed();
        std::int64_t next = now + 1;
        while (next % 30 != 0 && next % 50 != 0)
            ++next;
        m_wake.start(int(next - now));
    }

    QElapsedTimer m_started;
    QTimer m_wake;
    bool m_lit = false;
};

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1"); // as the program runs
    QApplication app(argc, argv);
    Square window;
    window.show();
    window.startRhythm();
    return app.exec();
}
