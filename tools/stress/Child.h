#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>

#include "engine/core/Log.h"

/// A process can launch the game only once, so every run of it is a child's.
class Child {
public:
    /// The child fails if `work` throws.
    explicit Child(const std::function<void()>& work) : id_((std::cout.flush(), fork())) {
        if (id_ < 0) throw std::runtime_error("cannot start a process");
        if (id_ > 0) return;
        try {
            work();
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
        std::exit(EXIT_SUCCESS);  // which lets LeakSanitizer have its say
    }

    bool succeeds() const { return waitForEnd() == 0; }
    /// Waits for the end, and tells how it came as `waitpid` does.
    int status() const { return waitForEnd(); }
    /// False if it had ended by itself.
    bool kill() const {
        ::kill(id_, SIGKILL);
        return isKilled();
    }
    /// Waits for the end, and tells whether it came by SIGKILL.
    bool isKilled() const {
        const int status = waitForEnd();
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    int waitForEnd() const {
        int status = 0;
        waitpid(id_, &status, 0);
        return status;
    }

    const pid_t id_;
};

/// Ends the process, and so fails it, at the first warning or error in the log.
inline void failOnComplaints() {
    engine::log::setSink([](engine::log::Level level, const std::string& line) {
        if (level < engine::log::Level::Warning) return;
        std::cerr << "the game logged: " << line << '\n';
        std::_Exit(EXIT_FAILURE);
    });
}
