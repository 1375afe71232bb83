#pragma once

// What a test's own code writes to stderr, caught in memory.

#include <QByteArray>

#include <cstdio>

#include <sys/mman.h>
#include <unistd.h>

namespace tarnim::test {

/// Stands a file in memory in for stderr until written() gives back what reached it, or the
/// object goes.
class CapturedStderr {
public:
    CapturedStderr()
        : m_file(::memfd_create("tarnim-test-stderr", MFD_CLOEXEC))
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file, STDERR_FILENO);
    }
    ~CapturedStderr()
    {
        restore();
        ::close(m_file);
    }
    CapturedStderr(const CapturedStderr &) = delete;
    CapturedStderr &operator=(const CapturedStderr &) = delete;

    /// Puts stderr back and returns what was written to it meanwhile.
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
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    int m_file;
    int m_saved = -1;
};

} // namespace tarnim::test
