// The copy of a window's unsaved work that a crash or a kill leaves for the next start: its list
// as a job file and the rest (the file name, the modified mark, the loaded entry, the job on
// the page) in a small text file beside it, in the user's state folder.
#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/job_inputs.h"
#include "jobs/job_list.h"
#include "platform/file_stamp.h"
#include "platform/posix_file.h"
#include "platform/process_identity.h"

namespace zarkelon {

// The rest of a window's state besides its list.
struct RecoveryRecord {
    ProcessIdentity owner;          // the window's process: a copy of a running one is no leftover
    std::time_t saved = 0;          // when this copy was written, in seconds since 1970
    std::string file;               // the list's job file, UTF-8; empty for a list without a name
    bool modified = false;          // the list differs from its file
    bool jobUnsaved = false;        // the job on the page holds typed work not in the list
    bool resultsValid = false;      // the job had been calculated since its last change
    std::size_t loadedEntry = 0;    // the entry the job stands for, from 1; 0 for none
    std::size_t entries = 0;        // the entries of the copy's list, to check it by
    JobInputs job;                  // the job's inputs and title
    std::optional<FileStamp> disk;  // the file as the window read or saved it last
};

// The text of `record`: a first line naming the form, then one "name=value" line each; numbers
// in the shortest form that reads back to the same value, with "." under every locale, so that
// a copy written under one locale reads under another; texts with their line breaks, control
// characters and backslashes escaped.
std::string RecoveryText(const RecoveryRecord& record);
// `record` from such a text; a reason (Russian, lower case) when it is none, leaving `record`
// as it was. Names it does not know are passed over.
std::optional<std::string> ParseRecoveryText(const std::string& text, RecoveryRecord& record);

// The folder of the copies inside the program's state folder (UserStateFolder): "recovery".
inline constexpr const char* kRecoveryFolderName = "recovery";

// A copy's two files in `folder` are KEY.zrk and KEY.state. A window's key is its own: the host,
// the process number and its start, and `serial` for the windows of one process, so that
// windows never write over each other's copies.
std::string RecoveryKey(const ProcessIdentity& who, unsigned serial);
std::string RecoveryListPath(const std::string& folder, const std::string& key);
std::string RecoveryRecordPath(const std::string& folder, const std::string& key);

// Writes the list or the record through the checked writer of Save (WriteWholeFile): a copy
// is replaced only by a complete one. The reason of a failure names the file and the cause.
std::optional<std::string> WriteRecoveryList(const std::string& folder, const std::string& key,
                                             const JobList& list);
std::optional<std::string> WriteRecoveryRecord(const std::string& folder, const std::string& key,
                                               const RecoveryRecord& record);

// The copy's record and list; a reason (a Russian sentence naming the file at fault) when either
// cannot be read. The list may be newer than the record (a crash between the two writes): the
// record's loaded entry is then kept within the list.
std::optional<std::string> ReadRecoveryRecord(const std::string& folder, const std::string& key,
                                              RecoveryRecord& record);
std::optional<std::string> ReadRecoveryList(const std::string& folder, const std::string& key,
                                            RecoveryRecord& record, JobList& list);

// The keys of the copies in `folder` (those that have a record), in no order.
std::vector<std::string> RecoveryKeys(const std::string& folder);

// Removes a copy's two files; failures are ignored (a copy that stays is offered again).
void RemoveRecoveryCopy(const std::string& folder, const std::string& key);

// Holds the copy `key` against another start of the program offering it at the same time, for
// as long as it lives: an exclusive lock on its record (flock), which the system lets go with
// the process.
class RecoveryClaim {
public:
    RecoveryClaim(const std::string& folder, const std::string& key);
    // False when another process holds it, or it is gone.
    bool Holds() const { return static_cast<bool>(fd_); }
    void Release() { fd_.Reset(); }

private:
    UniqueFd fd_;
};

// Renames a copy that cannot be restored to KEY.zrk.unreadable and KEY.state.unreadable, so that
// it is not offered again and still there to look at.
void SetRecoveryCopyAside(const std::string& folder, const std::string& key);

}  // namespace zarkelon
