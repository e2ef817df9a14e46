// A file made new in a folder, for writing before it is put in place:
// never a file that was there before, never reached through a link.
// Unnamed while the file system allows it (O_TMPFILE), otherwise made
// with an exclusive create under a short temporary name of its own. A
// temporary name that is taken is skipped; after a bounded number of
// taken names the file cannot be made, and the message says temporaries
// are in the way. Whatever is not put in place is removed.
#pragma once

#include <string>

namespace kzx7 {

class new_file {
public:
    new_file() = default;
    new_file(const new_file&) = delete;
    new_file& operator=(const new_file&) = delete;
    ~new_file() { discard(); }

    // Makes the file in the folder open as `dir_fd`; `shown` is the path
    // the messages name (the file it is being made for).
    bool open(int dir_fd, const std::string& shown, std::string& error);
    int fd() const { return fd_; }

    // Writes all of `bytes`, then flushes the file to disk.
    bool write_and_flush(const std::string& bytes, std::string& error);
    // Gives the file a temporary name in its folder, when it has none.
    bool name_it(std::string& error);
    const std::string& name() const { return name_; }
    // Adds the name `final` only when nothing has it (never replacing);
    // EEXIST in `err` when something has.
    bool link_as(const std::string& final, int& err);
    // Gives the existing file `existing` of the folder a temporary name
    // too (a second hard link), holding it as this file; `err` says why not.
    bool link_from(int dir_fd, const std::string& existing, const std::string& shown, std::string& error, int& err);
    // The file was put in place: its temporary name is gone.
    void forget_name() { name_.clear(); }
    // Closes it, reporting a failed write-back.
    bool close_it(std::string& error);
    void discard();

private:
    int dir_fd_ = -1;
    int fd_ = -1;
    std::string name_;
    std::string shown_;
};

// Removes the temporary files of processes that ended without removing
// them: only regular files of this user, and only when their process no
// longer runs.
void remove_stale_temporaries(int dir_fd);

// "cannot WHAT \"PATH\": ERROR".
std::string failure(const std::string& what, const std::string& path, int err);

}  // namespace kzx7
