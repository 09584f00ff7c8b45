#pragma once

// Files that are not regular files, for the tests of opening a lesson: a named
// pipe, a folder, a device and a socket, each at the path given.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstring>
#include <stop_token>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tallivo::testing {

enum class SpecialFile { NamedPipe, Folder, Device, Socket, LinkToNamedPipe };

// Makes one at `path`: the device as a link to /dev/zero, which never ends.
// Tells whether it could.
inline bool MakeSpecialFile(SpecialFile kind, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case SpecialFile::NamedPipe: return ::mkfifo(name.constData(), 0600) == 0;
    case SpecialFile::Folder: return QDir().mkdir(path);
    case SpecialFile::Device: return QFile::link(QStringLiteral("/dev/zero"), path);
    case SpecialFile::LinkToNamedPipe:
        return ::mkfifo(QFile::encodeName(path + QStringLiteral(".pipe")).constData(), 0600) == 0
            && QFile::link(path + QStringLiteral(".pipe"), path);
    case SpecialFile::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (name.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, name.constData(), name.size());
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // The socket stays in the folder once closed.
        const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (socket >= 0)
            ::close(socket);
        return bound;
    }
    }
    return false;
}

// Watches a named pipe for a reader (anything else at the path is let be). A reader that opens a pipe waits for a
// writer, so a test that opened one by mistake would wait for ever; the watch
// opens it for writing as soon as a reader waits, which lets the reader go on
// (to an empty file) and tells the test.
class PipeWatch {
public:
    explicit PipeWatch(const QString& path)
        : m_path(QFile::encodeName(path))
        , m_thread([this](std::stop_token stop) { watch(stop); })
    {
    }

    bool readerCame() const { return m_readerCame; }

private:
    void watch(std::stop_token stop)
    {
        while (!stop.stop_requested()) {
            // Without a reader, an open of a pipe for writing that does not wait fails.
            if (const int file = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK); file >= 0) {
                struct stat status {};
                if (::fstat(file, &status) == 0 && S_ISFIFO(status.st_mode))
                    m_readerCame = true;
                ::close(file);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    QByteArray m_path;
    std::atomic<bool> m_readerCame = false;
    std::jthread m_thread; // last, so that it starts after and stops before the rest
};

} // namespace tallivo::testing
