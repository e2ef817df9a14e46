/*
 * Writes bytes into the first free name of a numbered series. The descriptor version makes the
 * file whole under a temporary name with new_file, gives it rights, flushes it, and links it to
 * name_for(1), name_for(2), ... until one link succeeds. It then flushes the folder. The path
 * versions open the folder or read rights from a model file and call it. On return, new_file's
 * destructor drops the temporary name, leaving only the numbered one.
 */
#include "fileio/numbered_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fileio/internal/give_rights.h"
#include "fileio/internal/new_file.h"
#include "fileio/link_policy.h"
#include "fileio/regular_file.h"

namespace kzx7 {

numbered_file_report write_numbered_file(int dir_fd, const std::string& dir,
                                         const std::function<std::string(int)>& name_for, int count,
                                         const std::string& bytes, const file_rights& rights) {
    numbered_file_report r;
    // `first` only names the file in messages; the loop calls name_for(1) again.
    const std::string first = beside(dir, name_for(1));
    remove_stale_temporaries(dir_fd);
    new_file f;
    if (!f.open(dir_fd, first, r.message)) return r;
    // Rights are copied only when known and owned by this user; otherwise keep_private is applied.
    if (rights.known && rights.owner == geteuid())
        give_rights(f.fd(), rights, false);
    else
        keep_private(f.fd());
    if (!f.write_and_flush(bytes, r.message)) return r;
    std::string made;
    // The loop stops at the first link made. With count 3 and NAME and NAME2 taken, NAME3 is made;
    // if all three are taken, made stays empty.
    for (int n = 1; n <= count && made.empty(); n++) {
        const std::string name = name_for(n);
        int err = 0;
        if (f.link_as(name, err)) {
            made = beside(dir, name);
        } else if (err != EEXIST) {
            r.message = failure("write", beside(dir, name), err);
            return r;
        }
    }
    if (made.empty()) {
        // With count 3 this reads "it and the next 2 numbered names".
        r.message = "cannot write \"" + first + "\": it and the next " + std::to_string(count - 1) +
                    " numbered names are all taken";
        return r;
    }
    // The name is on disk only once its folder is.
    if (fsync(dir_fd) != 0) {
        r.message = failure("flush the folder of", made, errno) + ": the file is there but may not survive a crash";
        return r;
    }
    r.ok = true;
    r.path = made;
    return r;
}

numbered_file_report write_numbered_file(const std::string& dir, const std::function<std::string(int)>& name_for,
                                         int count, const std::string& bytes, const file_rights& rights) {
    const int folder = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        numbered_file_report r;
        r.message = failure("write", beside(dir, name_for(1)), errno);
        return r;
    }
    // The folder descriptor is closed whatever the result.
    numbered_file_report r = write_numbered_file(folder, dir, name_for, count, bytes, rights);
    close(folder);
    return r;
}

numbered_file_report write_numbered_file(const std::string& dir, const std::function<std::string(int)>& name_for,
                                         int count, const std::string& bytes, const std::string& rights_of) {
    file_rights rights;
    std::string ignored;
    // An empty rights_of, or one that does not open as a regular file, leaves rights
    // default-constructed; the open error is dropped.
    const int like = rights_of.empty() ? -1 : open_regular_file(rights_of, ignored);
    if (like >= 0) {
        rights = rights_of_descriptor(like);
        close(like);
    }
    return write_numbered_file(dir, name_for, count, bytes, rights);
}

}  // namespace kzx7
