// Replacing a file's contents so that nothing the user had is lost, and
// nothing is written where the user did not mean it to go.
//
// - A symbolic link is followed (link after link) to the file it names,
//   except a link of another user in a sticky folder anyone may write to
//   (see link_policy.h), which is refused with a line naming it. The link
//   stays a link and its target receives the bytes; temporary files,
//   backups and the new file are made beside that target, never through
//   a link.
// - A file the process may not write is not replaced: the call fails with
//   the error a truncating open would give ("Permission denied"), checked
//   by opening it for writing without truncating it. Anything but a
//   regular file at the path (a directory, FIFO, device, socket) is refused.
// - A file with one name is replaced in one step: the bytes go to a new
//   file in the same folder (new_file.h), which is flushed to disk and then
//   renamed over the old one. A process killed at any moment leaves the
//   old file or the new one, complete. The new file gets the old one's
//   rights (file_rights.h); a new file gets 0666 less the umask.
// - A file with several hard links is rewritten in place, so that every
//   name keeps showing the same file; its size is reserved and its backup
//   written and flushed first. A rewrite that fails midway puts the old
//   bytes back from that backup.
// - Backups: when the file exists and its bytes differ from the new ones,
//   its old bytes are kept as NAME.bak1 beside it, NAME.bak1 moving to
//   NAME.bak2 and so on up to `backups`, the oldest dropped; they move only
//   as far as the first free name, which a save cut short may leave (so
//   none is lost and they stay newest first). A backup name that is a
//   second name of the file itself (a save cut short just before its
//   last step leaves one) is removed first, so the file counts as having
//   one name and that backup is not rewritten with it. A file with
//   one name becomes NAME.bak1 itself (a second name, no copy); a file
//   with several is copied, its holes kept. The backups move only just
//   before the replacement and are moved back when it fails: a save that
//   fails leaves the file and every backup as they were. A backup name
//   held by anything but a regular file of this user (or of the file's
//   owner) fails the save, naming it, before anything changes. Bytes equal
//   to the new ones make no backup and no write at all.
// - A save is whole only once the folder holding the new name is flushed
//   to disk: a folder that cannot be flushed fails the save (the new file
//   is then in place, `written` says so, but may not survive a crash).
// - Names of any length the folder takes have backups (sibling_name.h).
// - A folder the process may not write (with a file in it that it may)
//   cannot hold a temporary file or a backup: the call fails and the file
//   stays as it was, unless it already holds the new bytes.
//
// The routine knows nothing of what the bytes mean. Files are copied in
// blocks, never held whole, except the new bytes given by the caller.
#pragma once

#include <string>

#include <kzx7/fileio/file_rights.h>
#include <kzx7/fileio/link_policy.h>
#include <kzx7/fileio/regular_file.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct replace_options {
    // Numbered backups kept beside the file (NAME.bak1 is the newest);
    // 0 keeps none and touches no existing backup.
    int backups = 3;
};

struct replace_report {
    bool ok = false;
    std::string message;     // what failed, when !ok
    bool written = false;    // false when the file already held the bytes
    std::string backup;      // the backup made (NAME.bak1), else empty
    // The file that holds the bytes once ok, as it was written.
    file_identity identity;
    file_rights rights;
};

replace_report replace_file_contents(const std::string& path, const std::string& bytes,
                                     const replace_options& options = {});

}  // namespace kzx7
KZX7_PUBLIC_END
