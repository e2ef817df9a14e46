#include "fileio/numbered_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fileio/internal/file_rights.h"
#include "fileio/link_policy.h"
#include "fileio/internal/new_file.h"

namespace kzx7 {

numbered_file_report write_numbered_file(const std::string& dir, const std::function<std::string(int)>& name_for,
                                         int count, const std::string& bytes, const std::string& rights_of) {
    numbered_file_report r;
    const std::string first = beside(dir, name_for(1));
    const int folder = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        r.message = failure("write", first, errno);
        return r;
    }
    remove_stale_temporaries(folder);
    {
        new_file f;
        if (f.open(folder, first, r.message)) {
            const int like =
                rights_of.empty() ? -1 : open(rights_of.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            struct stat st;
            if (like >= 0 && fstat(like, &st) == 0 && S_ISREG(st.st_mode)) give_rights_of(f.fd(), like, st, false);
            if (like >= 0) close(like);
            if (f.write_and_flush(bytes, r.message)) {
                for (int n = 1; n <= count && !r.ok; n++) {
                    const std::string name = name_for(n);
                    int err = 0;
                    if (f.link_as(name, err)) {
                        r.ok = true;
                        r.path = beside(dir, name);
                    } else if (err != EEXIST) {
                        r.message = failure("write", beside(dir, name), err);
                        break;
                    }
                }
                if (!r.ok && r.message.empty())
                    r.message = "cannot write \"" + first + "\": it and the next " + std::to_string(count - 1) +
                                " numbered names are all taken";
            }
        }
    }
    if (r.ok) fsync(folder);
    close(folder);
    return r;
}

}  // namespace kzx7
