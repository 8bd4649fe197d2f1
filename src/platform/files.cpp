// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include "platform/paths.h"
#include "platform/translatable.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ct
{

namespace
{

// Closes the descriptor however the read ends.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) { }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

FileProblem openProblem(int error)
{
    if (error == ELOOP)
        return FileProblem::LinkLoop;
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG ? FileProblem::Missing : FileProblem::Unreadable;
}

} // namespace

FileBytes readFileBytes(const std::filesystem::path &file, std::size_t limit)
{
    FileBytes result;
    if (file.empty()) {
        result.problem = FileProblem::Missing;
        return result;
    }
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        result.problem = openProblem(errno);
        return result;
    }
    struct stat info {
    };
    if (::fstat(fd.get(), &info) != 0) {
        result.problem = FileProblem::Unreadable;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.problem = FileProblem::NotAFile;
        return result;
    }
    // One byte more than the limit tells a file of exactly the limit from a longer one. With room
    // for the whole file, the usual read is open, fstat, one read and close.
    const std::size_t wanted = std::min(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), limit) + 1;
    std::string &bytes = result.bytes;
    bytes.resize(wanted);
    std::size_t have = 0;
    while (have <= limit) {
        if (have == bytes.size())
            bytes.resize(std::min(std::max<std::size_t>(bytes.size() * 2, 4096), limit + 1));
        const ssize_t n = ::read(fd.get(), bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.bytes.clear();
            result.problem = FileProblem::Unreadable;
            return result;
        }
        if (n == 0)
            break;
        have += static_cast<std::size_t>(n);
        // A regular file reads short only at its end; a file that grew since fstat reads on.
        if (have < bytes.size())
            break;
    }
    if (have > limit) {
        have = limit;
        result.problem = FileProblem::TooLarge;
    }
    bytes.resize(have);
    return result;
}

InstalledFile readInstalledFile(const std::filesystem::path &dataDir, std::string_view installPath, std::size_t limit)
{
    InstalledFile installed;
    // Spelled as on disk, the usual case, the file opens at once; only a path that is not found so
    // is matched against the folders.
    if (auto exact = exactInstallPath(dataDir, installPath)) {
        installed.content = readFileBytes(*exact, limit);
        if (installed.content.problem != FileProblem::Missing) {
            installed.file = std::move(*exact);
            return installed;
        }
    }
    if (auto file = mapInstallPath(dataDir, installPath))
        installed.file = std::move(*file);
    installed.content = readFileBytes(installed.file, limit);
    return installed;
}

std::string_view describe(FileProblem problem)
{
    switch (problem) {
    case FileProblem::None:
        break;
    case FileProblem::Missing:
        return CT_TRANSLATABLE("FileProblem", "no such file");
    case FileProblem::LinkLoop:
        return CT_TRANSLATABLE("FileProblem", "symbolic links in a loop");
    case FileProblem::NotAFile:
        return CT_TRANSLATABLE("FileProblem", "not a file");
    case FileProblem::Unreadable:
        return CT_TRANSLATABLE("FileProblem", "cannot be read");
    case FileProblem::TooLarge:
        return CT_TRANSLATABLE("FileProblem", "too large");
    }
    return {};
}

} // namespace ct
