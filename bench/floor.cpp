// A bare Qt window that repaints one small square 20 times a second, as the program repaints
// its frames: what the toolkit, the kernel and the X connection charge for the frames alone.
// bench/measure.sh runs it alongside the program, so both see the same machine.

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Square final : public QWidget {
public:
    Square()
    {
        setWindowTitle(QStringLiteral("Tarnim floor"));
        setFixedSize(1151, 610);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void step()
    {
        m_lit = !m_lit;
        repaint(QRect(10, 10, 4, 4));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        for (const QRect &rect : event->region())
            painter.fillRect(rect, m_lit ? Qt::blue : Qt::magenta);
    }

private:
    bool m_lit = false;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_XCB_NO_MITSHM", "1"); // as the program runs
    QApplication app(argc, argv);
    Square window;
    window.show();
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, &window, &Square::step);
    beat.start(50);
    return app.exec();
}
