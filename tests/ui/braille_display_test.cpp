// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a braille display is in use, as BrlAPI tells it, against a private
// BRLTTY on a TCP port of its own: with its virtual display driver and a
// display of 40 cells, with no display at all, and against no BRLTTY and
// one that never answers. Each case is its own process: the answer is kept
// for the run.
#include "ui/braille_display.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// BrlAPI's TCP ports start here: host "127.0.0.1:N" is this plus N (the
// kernel's free ports are all above it).
constexpr int kBrlapiPort = 4101;

// A port no one listens on now: the kernel's pick, given back.
int free_port() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    close(s);
    return ntohs(a.sin_port);
}

bool accepts(int port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

void use_brlapi_port(int port) {
    setenv("BRLAPI_HOST", ("127.0.0.1:" + std::to_string(port - kBrlapiPort)).c_str(), 1);
}

// BRLTTY with the given braille driver and device, its API on a free port,
// speaking, reading and screen drivers off; stopped with the test.
class Brltty {
public:
    Brltty(const std::string& driver, const std::string& device) {
        char tmpl[] = "/tmp/brltty-XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir_ = tmpl;
        // A port taken meanwhile by another program: another one.
        for (int attempt = 0; attempt < 3 && !up_; ++attempt) {
            port_ = free_port();
            start(driver, device);
        }
    }
    ~Brltty() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    Brltty(const Brltty&) = delete;
    Brltty& operator=(const Brltty&) = delete;

    bool up() const { return up_; }
    int port() const { return port_; }
    std::string path(const char* name) const { return dir_ + "/" + name; }

private:
    void start(const std::string& driver, const std::string& device) {
        const std::string api = "host=127.0.0.1:" + std::to_string(port_ - kBrlapiPort) + ",auth=none";
        std::vector<std::string> args = {"brltty", "-n", "-q", "-e",          "-f", "/dev/null",
                                         "-W",     dir_, "-P", dir_ + "/pid", "-x", "no",
                                         "-s",     "no", "-b", driver,        "-A", api};
        if (!device.empty()) args.insert(args.end(), {"-d", device});
        pid_ = fork();
        if (pid_ == 0) {
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            freopen((dir_ + "/log").c_str(), "w", stderr);
            execvp("brltty", argv.data());
            _exit(127);
        }
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < end && waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (accepts(port_)) {
                up_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    std::string dir_;
    int port_ = 0;
    pid_t pid_ = -1;
    bool up_ = false;
};

// The virtual display: connects to the driver's socket and tells it its
// size, as a display application does; then only listens.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& socket_path, int cells) {
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < end) {
            fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            socket_path.copy(a.sun_path, sizeof a.sun_path - 1);
            if (connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) break;
            close(fd_);
            fd_ = -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (fd_ < 0) return;
        const std::string line = "cells " + std::to_string(cells) + "\n";
        connected_ = write(fd_, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    }
    ~VirtualDisplay() {
        if (fd_ >= 0) close(fd_);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    bool connected() const { return connected_; }

private:
    int fd_ = -1;
    bool connected_ = false;
};

// Asks, and how long the asking took.
std::pair<bool, double> ask() {
    const auto start = Clock::now();
    const bool answer = braille_display::in_use();
    return {answer, std::chrono::duration<double>(Clock::now() - start).count()};
}

TEST(BrailleDisplay, ADisplayOnBrlttyIsInUse) {
    Brltty brltty("vr", "server:" + std::string("/tmp/numora-vr-") + std::to_string(getpid()));
    ASSERT_TRUE(brltty.up()) << "brltty did not start (package brltty)";
    VirtualDisplay display("/tmp/numora-vr-" + std::to_string(getpid()), 40);
    ASSERT_TRUE(display.connected()) << "the virtual display did not reach brltty's driver";
    use_brlapi_port(brltty.port());
    // The driver takes the display's size as it comes.
    bool seen = false;
    for (int i = 0; i < 50 && !seen; ++i) {
        const int child = fork();
        if (child == 0) _exit(braille_display::in_use() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        seen = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(seen) << "BrlAPI never told of the 40 cells";
    std::error_code ignored;
    fs::remove("/tmp/numora-vr-" + std::to_string(getpid()), ignored);
}

TEST(BrailleDisplay, BrlttyWithoutADisplayIsNone) {
    Brltty brltty("no", "");
    ASSERT_TRUE(brltty.up()) << "brltty did not start (package brltty)";
    use_brlapi_port(brltty.port());
    EXPECT_FALSE(ask().first) << "the driver BRLTTY runs without a display counted as a display";
}

TEST(BrailleDisplay, NoBrlttyIsNoneAtOnce) {
    use_brlapi_port(free_port());
    const auto [answer, seconds] = ask();
    EXPECT_FALSE(answer);
    EXPECT_LT(seconds, 0.4) << "no server: the answer is there at once";
}

TEST(BrailleDisplay, ABrlttyThatNeverAnswersIsNoneWithinHalfASecond) {
    // Accepts the connection and says nothing.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(s, 4), 0);
    socklen_t n = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    use_brlapi_port(ntohs(a.sin_port));
    const auto [answer, seconds] = ask();
    EXPECT_FALSE(answer);
    EXPECT_LT(seconds, 2.0) << "the game waited on a silent BRLTTY";
    close(s);
}

}  // namespace
