#include "savefile/savefile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "numora/document.hpp"

namespace savefile {

namespace {

// Closes on every path out, including the failure paths.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Replacing a symbolic link would cut it off from the file it names; the
// player meant that file.
std::string real_target(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return path;  // a dangling link: replace the link itself
    std::string out = resolved;
    std::free(resolved);
    return out;
}

// The folder refuses a new file, though the file itself may still be
// written: a game in a shared folder the player may only change. A full disk
// is not this case: truncating there would lose the old game.
bool no_room_beside(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// Without a temporary file the old content cannot be kept whole: the file is
// truncated and written over, then flushed.
bool write_in_place(const std::string& target, std::string_view text) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    Fd f{::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC)};
    return f.fd >= 0 && write_all(f.fd, text) && ::fsync(f.fd) == 0 && ::close(f.release()) == 0;
}

}  // namespace

bool write_atomically(const std::string& path, std::string_view text) {
    const std::string target = real_target(path);
    const auto slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty()) return false;
    // The rename below would replace a file that may not be written: refuse
    // it as opening it for writing would.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return false;
    // The temporary name must stay within NAME_MAX even for a long file name.
    if (base.size() > 200) base.resize(200);

    // Created with 0666 so that the umask gives a new file the usual mode.
    Fd tmp;
    std::string tmp_path;
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100 && tmp.fd < 0; ++attempt) {
        tmp_path = dir + "/." + base + "." + std::to_string(::getpid()) + "." +
                   std::to_string(counter++) + ".tmp";
        tmp.fd = ::open(tmp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (tmp.fd < 0 && errno != EEXIST) return no_room_beside(errno) && write_in_place(target, text);
    }
    if (tmp.fd < 0) return false;

    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        // Best effort: only root can give a file away to its old owner.
        [[maybe_unused]] const int r = ::fchown(tmp.fd, old.st_uid, old.st_gid);
        ::fchmod(tmp.fd, old.st_mode & 07777);
    }

    const bool written = write_all(tmp.fd, text) && ::fsync(tmp.fd) == 0 && ::close(tmp.release()) == 0 &&
                         ::rename(tmp_path.c_str(), target.c_str()) == 0;
    if (!written) {
        ::unlink(tmp_path.c_str());
        return false;
    }
    // The rename itself lives in the directory; without this a power cut could
    // still bring back the old file. Failing here loses nothing already saved.
    Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd >= 0) ::fsync(d.fd);
    return true;
}

std::optional<std::string> read_text(const std::string& path) {
    // O_NONBLOCK so that opening a FIFO returns at once; the type check below
    // then refuses it. Reads of a regular file ignore the flag.
    Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string text;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        if (text.size() + static_cast<std::size_t>(n) > max_file_bytes) return std::nullopt;
        text.append(buf, static_cast<std::size_t>(n));
    }
    return text;
}

Game read_game(std::string_view text) {
    Game g;
    try {
        numora::Document doc = numora::parse_document(text);
        // The puzzle module takes an int; a larger value must be refused, not
        // wrapped round to a side that happens to match the board.
        if (doc.size[0] < 0 || doc.size[0] > INT_MAX) {
            g.fault = Fault::silent;
            return g;
        }
        if (doc.board.size() > max_board_side) {
            g.fault = Fault::not_a_board;
            return g;
        }
        auto board = std::make_shared<numora::Board>(std::move(doc.board));
        g.kak = std::make_shared<numora::Numora>(static_cast<int>(doc.size[0]), board);
        g.board = std::move(board);
        g.difficulty = doc.difficulty;
        g.size = std::move(doc.size);
        g.candidates = std::move(doc.candidates);
    } catch (const numora::DocumentError& e) {
        g = Game{};
        g.fault = e.kind == numora::DocError::bad_board ? Fault::not_a_board : Fault::silent;
    } catch (const std::exception&) {
        // The puzzle module refusing the board, or memory running out.
        g = Game{};
        g.fault = Fault::silent;
    }
    return g;
}

}  // namespace savefile
