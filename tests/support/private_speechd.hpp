// SPDX-License-Identifier: GPL-3.0-or-later
// A private speech-dispatcher for a test (see speechd-private.sh): what the
// game speaks ends up, one line per text, in a file the test reads.
// The target gives test_paths::speechd_private_script (see test_paths.hpp).
#pragma once

#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "test_paths.hpp"

namespace gt {

class PrivateSpeechd {
public:
    // Makes the folder only; start() runs the daemon. seconds_per_text > 0
    // makes each text take that long to say, so that it can be cut off.
    explicit PrivateSpeechd(double seconds_per_text = 0) : delay_(seconds_per_text) {
        char tmpl[] = "/tmp/speechd-XXXXXX";  // a unix socket path is short
        if (mkdtemp(tmpl)) dir_ = tmpl;
    }
    ~PrivateSpeechd() {
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    PrivateSpeechd(const PrivateSpeechd&) = delete;
    PrivateSpeechd& operator=(const PrivateSpeechd&) = delete;

    bool start() {
        if (dir_.empty()) return false;
        // Appended piece by piece: g++ 12 at -O2 warns, wrongly, of the chain of +.
        std::string cmd = "'";
        cmd += test_paths::speechd_private_script;
        cmd += "' '";
        cmd += dir_;
        cmd += "' ";
        cmd += std::to_string(delay_);
        return std::system(cmd.c_str()) == 0;
    }

    // Ends the daemon and waits until it is gone; the address stays the same.
    void stop() {
        const pid_t pid = daemon_pid();
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (running(pid) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (running(pid)) kill(pid, SIGKILL);
        std::filesystem::remove(dir_ + "/speechd.pid");
    }

    // For SPEECHD_ADDRESS.
    std::string address() const { return "unix_socket:" + dir_ + "/speechd.sock"; }
    const std::string& dir() const { return dir_; }

    // One line per text, in order: said to the end, and begun.
    std::vector<std::string> spoken() const { return lines("spoken.txt"); }
    std::vector<std::string> started() const { return lines("started.txt"); }

    // Wait until at least n texts were spoken (begun), or timeout_ms passed.
    std::vector<std::string> wait_spoken(std::size_t n, int timeout_ms = 5000) const {
        return wait_lines("spoken.txt", n, timeout_ms);
    }
    std::vector<std::string> wait_started(std::size_t n, int timeout_ms = 5000) const {
        return wait_lines("started.txt", n, timeout_ms);
    }

private:
    std::vector<std::string> lines(const char* file) const {
        std::vector<std::string> out;
        std::ifstream in(dir_ + "/" + file);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    std::vector<std::string> wait_lines(const char* file, std::size_t n, int timeout_ms) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        auto got = lines(file);
        while (got.size() < n && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            got = lines(file);
        }
        return got;
    }
    pid_t daemon_pid() const {
        std::ifstream in(dir_ + "/speechd.pid");
        pid_t pid = 0;
        in >> pid;
        return pid;
    }
    // The daemon outlives the script that started it, so no one here can
    // reap it: a zombie counts as gone.
    static bool running(pid_t pid) {
        if (kill(pid, 0) != 0) return false;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string skip, state;
        stat >> skip >> skip >> state;
        return state != "Z";
    }

    double delay_;
    std::string dir_;
};

}  // namespace gt
