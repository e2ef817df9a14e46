// Replacing a file's contents so that nothing the user had is lost, and
// nothing is written where the user did not mean it to go.
//
// - A symbolic link is followed (link after link) to the file it names;
//   the link stays a link and its target receives the bytes. Temporary
//   files, backups and the new file are made beside that target.
// - A file the process may not write is not replaced: the call fails with
//   the error a truncating open would give ("Permission denied"), checked
//   by opening it for writing without truncating it. Anything but a
//   regular file at the path (a directory, FIFO, device, socket) is refused.
// - A file with one name is replaced in one step: the bytes go to a new
//   file in the same folder (unnamed, O_TMPFILE, where the file system
//   allows it), which is flushed to disk and then renamed over the old one.
//   A process killed at any moment leaves the old file or the new one,
//   complete. The new file gets the old one's permission bits, and its
//   owner and group where the process may set them (an owner it may not
//   give becomes the process's own; the group is still kept when the
//   process is in it). A new file gets 0666 less the umask.
// - A file with several hard links is rewritten in place, so that every
//   name keeps showing the same file; its backup (below) is written and
//   flushed first. Such a rewrite is not one step: a process killed during
//   it can leave that file torn, with the old bytes in NAME.bak1.
// - Temporary files that must have a name are called
//   NAME.saving-PID-N. One left behind by a process that was killed is
//   removed by the next call for NAME; one whose process still runs (or
//   runs as another user) is left alone.
// - Backups: when the file exists and its bytes differ from the new ones,
//   its old bytes are kept as NAME.bak1 beside it (with its permission bits
//   and, where possible, owner and group), NAME.bak1 moving to NAME.bak2
//   and so on up to `backups`, the oldest dropped. Bytes equal to the new
//   ones make no backup and no write at all. When the backup cannot be
//   written, the file is not replaced and the call fails.
// - A folder the process may not write (with a file in it that it may)
//   cannot hold a temporary file or a backup: the call fails and the file
//   stays as it was, unless it already holds the new bytes.
//
// The routine knows nothing of what the bytes mean. Files are copied in
// blocks, never held whole, except the new bytes given by the caller.
#pragma once

#include <string>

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
};

replace_report replace_file_contents(const std::string& path, const std::string& bytes,
                                     const replace_options& options = {});

// The file a path finally names once every symbolic link is followed (it
// need not exist); false with `error` set on a loop or an unreadable link.
bool follow_links(const std::string& path, std::string& target, std::string& error);

// The prefix of the named temporary files made for the file at `target`.
std::string temporary_prefix(const std::string& target);
