// SPDX-License-Identifier: GPL-3.0-or-later
// A private PulseAudio server for a test or benchmark: its only sink a null
// sink named numora_test (monitor: numora_test.monitor), its socket in a
// folder of its own; started and ended by its owner, every wait bounded.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace gt {

// Starts a program with stdout (and stderr) to files; 0 when it cannot. It
// holds none of the caller's other files, and it ends with its caller: a
// test that dies leaves no server behind to hold the test run open.
inline pid_t spawn(const std::vector<std::string>& args, const std::string& out, const std::string& err) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) return 0;
    if (pid == 0) {
        // Only calls safe between fork and exec in a threaded program.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(127);  // the caller is already gone
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) _exit(127);
        const int in = open("/dev/null", O_RDONLY);
        if (in < 0 || dup2(in, 0) < 0) _exit(127);
        close_range(3, ~0U, 0);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Ends a program started by spawn and reaps it, within three seconds.
inline void end(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

inline std::string output_of(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

class PrivatePulse {
public:
    PrivatePulse() {
        char tmpl[] = "/tmp/pulse-XXXXXX";  // a unix socket path is short
        if (mkdtemp(tmpl)) dir_ = tmpl;
    }
    ~PrivatePulse() {
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // The server, up and answering within five seconds; false when not.
    bool start() {
        if (dir_.empty()) return false;
        ::setenv("PULSE_RUNTIME_PATH", dir_.c_str(), 1);
        pid_ = spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                      "-L", "module-null-sink sink_name=numora_test",
                      "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + dir_ + "/native"},
                     "/dev/null", log());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            if (pid_ && output_of("pactl --server=" + server() + " list short sinks 2>/dev/null").find("numora_test") !=
                            std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    void stop() {
        end(pid_);
        pid_ = 0;
    }
    std::string server() const { return "unix:" + dir_ + "/native"; }
    std::string log() const { return dir_ + "/pulseaudio.log"; }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
    pid_t pid_ = 0;
};

}  // namespace gt
