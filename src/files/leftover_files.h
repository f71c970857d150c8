// Names for the safe writer's temporary files that tell whose they are, so
// that a file left behind by a process that was killed outright (kill -9,
// a power cut on a file system without unnamed files) is recognised and
// removed by a later write into the same folder.
//
// The name is "." + target name + ".~" + owner + "-" + six random letters,
// where the owner is "KEY-PID-START": KEY tells this boot of this machine
// and pid namespace apart from others that may share the folder (a network
// file system, a container), PID is the process and START its start time,
// so that a reused process id is not taken for the writer.
#pragma once

#include <string>

// Who this process is, as written into its temporary files' names.
struct TemporaryFileOwner {
    std::string key;  // eight hex digits
    long long pid = 0;
    long long startTicks = 0;  // 0 where the system does not tell
};

TemporaryFileOwner thisProcessAsOwner();

// The temporary name for a file named `targetName` (no folder), with
// `random` (six letters or digits) to make it unique; at most 255 bytes,
// the target's name cut short where need be.
std::string temporaryFileName(const std::string& targetName, const TemporaryFileOwner& owner,
                              const std::string& random);

// Six random letters and digits.
std::string randomNameLetters();

// Reads a name written by temporaryFileName; false for any other name.
bool parseTemporaryFileName(const std::string& name, TemporaryFileOwner& owner);

// Whether a process of this machine and pid namespace is still running as
// the one that wrote a temporary file named for `owner`.
bool ownerIsRunning(const TemporaryFileOwner& owner);

// Removes, from `folder`, the regular files named by temporaryFileName
// whose writer ran under the same key and is gone. Files of other machines
// or namespaces, and every other name, are left alone.
void removeDeadWritersLeftovers(const std::string& folder);
