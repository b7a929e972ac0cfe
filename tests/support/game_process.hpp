// SPDX-License-Identifier: GPL-3.0-or-later
// The real game as a process of its own, for tests of what happens as it
// starts and ends: started with changes to its environment, watched on the
// test's screen with xdotool, and always ended with the test.
// The target gives test_paths::game_program (see test_paths.hpp).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "test_paths.hpp"

namespace gt {

inline bool run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

inline bool wait_for(const std::function<bool()>& pred, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return pred();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// Changes to the game's environment: a value, or none to unset the variable.
using Env = std::vector<std::pair<std::string, std::optional<std::string>>>;

inline pid_t start_game(const Env& changes = {}) {
    // Made before the fork: the child only execs.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (std::none_of(changes.begin(), changes.end(), [&](const auto& c) { return c.first == name; }))
            env.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (value) env.push_back(name + "=" + *value);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(test_paths::game_program), nullptr};
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDOUT_FILENO);
        ::execve(test_paths::game_program, argv, envp.data());
        std::_Exit(127);
    }
    return pid;
}

inline const std::string kGameWindow = "xdotool search --name '^Numora. By Orvane.$' >/dev/null 2>&1";
inline const std::string kRunningBox = "xdotool search --name '^Numora$' >/dev/null 2>&1";

inline int game_windows() {
    FILE* p = ::popen("xdotool search --name '^Numora. By Orvane.$' 2>/dev/null | wc -l", "r");
    int n = -1;
    if (p) {
        if (std::fscanf(p, "%d", &n) != 1) n = -1;
        ::pclose(p);
    }
    return n;
}

// The game's exit status once it has ended, or -1 while it still runs.
inline int ended(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct Games {
    std::vector<pid_t> pids;
    ~Games() {
        for (pid_t p : pids) {
            ::kill(p, SIGKILL);
            ::waitpid(p, nullptr, 0);
        }
    }
};

}  // namespace gt
