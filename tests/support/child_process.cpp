/*
 * Forks a child to do the work and pass its string back through a pipe; the parent reads until the
 * pipe closes, then reaps the child and expects exit status 0.
 */
#include "child_process.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

std::string in_child(bool as_user, const std::function<std::string()>& work) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // Groups and the group id are dropped before setuid, which would take away the right to
        // change them; any failure exits with 3.
        if (as_user && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(unprivileged_user) != 0 || setuid(unprivileged_user) != 0))
            _exit(3);
        const std::string out = work();
        const ssize_t n = write(fds[1], out.data(), out.size());
        _exit(n == static_cast<ssize_t>(out.size()) ? 0 : 4);
    }
    // Closing this write end lets read return 0 once the child has exited.
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return out;
}
