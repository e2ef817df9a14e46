// Work done in a child process, for tests that change what only a process
// may change for itself (its user, its file size limit, its folder).
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

// The unprivileged user the tests act as ("nobody").
constexpr uid_t unprivileged_user = 65534;

// Runs `work` in a child process (as the unprivileged user when asked and
// the tests run as root) and returns what it returned; the child must end
// normally with status 0.
std::string in_child(bool as_user, const std::function<std::string()>& work);
