/*
 * Polls a file's stat() stamp on a countdown and reports a change only when the file differs from
 * what was read and matched the stamp found at the previous poll.
 */
#include "kzx7view/file_watch.h"

#include <sys/stat.h>

bool file_stamp::operator==(const file_stamp& o) const {
    return present == o.present && device == o.device && inode == o.inode && size == o.size &&
           modified_ns == o.modified_ns;
}

file_stamp stamp_of(const std::string& path) {
    file_stamp s;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return s;
    s.present = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified_ns = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return s;
}

void mark_file_read(file_watch& w, const std::string& path) {
    w.read = stamp_of(path);
    w.seen = w.read;
}

bool file_changed(file_watch& w, const std::string& path, double seconds) {
    if (seconds > 0) w.until_poll -= seconds;
    if (w.until_poll > 0) return false;
    w.until_poll = file_poll_seconds;
    const file_stamp now = stamp_of(path);
    // Example: a save lands between polls; the first poll after it sees a change from seen and
    // waits, and the next poll finds the file unchanged and reports it.
    const bool settled = now == w.seen;
    w.seen = now;
    return settled && now != w.read;
}
