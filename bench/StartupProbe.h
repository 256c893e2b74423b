#pragma once
// What both start-up programs share: they show their window and end the
// process as soon as its first frame has been painted, so that timing a whole
// launch times the start-up and nothing after it. Given --peak-memory, a
// program prints its peak resident memory (VmHWM, in kB) at that moment first.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

inline long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return std::strtol(line.constData() + 6, nullptr, 10);
    }
    return -1;
}

inline bool wantsPeakMemory(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--peak-memory") == 0)
            return true;
    return false;
}

// Watches the whole application for the first paint event; once the paint
// pass that it belongs to is done (the next turn of the event loop), ends the
// process without tearing anything down.
class FirstPaintExit : public QObject
{
public:
    explicit FirstPaintExit(bool reportMemory)
        : m_reportMemory(reportMemory)
    {
        qApp->installEventFilter(this);
        // A window that is never painted fails the run rather than hang it.
        QTimer::singleShot(NoPaintTimeoutMs, qApp, [] {
            std::fputs("no paint within the time allowed\n", stderr);
            std::_Exit(2);
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, [this] { finish(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int NoPaintTimeoutMs = 30000;

    void finish()
    {
        if (m_reportMemory)
            std::printf("%ld\n", peakResidentKiB());
        std::fflush(stdout);
        std::_Exit(0);
    }

    bool m_reportMemory;
    bool m_painted = false;
};

} // namespace bench
