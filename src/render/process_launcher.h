// Starting an external program without waiting for it: a program path and
// an argument list, never a shell command line; and learning later how the
// program ended.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// How a started program ended.
struct ProcessEnd {
    int id = 0;           // as start() returned it
    bool exited = false;  // true: it called exit, with `exitStatus`
    int exitStatus = 0;
    int signal = 0;  // otherwise the signal that ended it
};

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts `program` with `arguments` (what follows the program name) and
    // returns at once: an id (> 0) for the running program, or 0 when it
    // could not be started (failureReason() says why). A non-empty
    // `errorLog` receives the program's standard error (a file created or
    // emptied, readable by the owner only).
    virtual int start(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& errorLog = {}) = 0;
    // Why the last start failed, in a few words ("No such file or directory").
    virtual std::string failureReason() const { return "unknown reason"; }
    // The started programs that have ended since the last call.
    virtual std::vector<ProcessEnd> collectEnded() { return {}; }
};

// The real launcher. The child gets standard input from /dev/null (so a
// renderer never waits on our terminal), no other descriptors of ours, an
// empty signal mask and a process group of its own; it keeps our
// environment, standard output, standard error unless an error log is
// given, and our working folder.
//
// Ended children are reaped with waitpid(WNOHANG) by collectEnded() and
// reapFinished(); the owner calls one of them regularly while any child
// runs (the desktop program does so from a timer), and every start and the
// destructor do so too.
class SpawnProcessLauncher : public ProcessLauncher {
public:
    ~SpawnProcessLauncher() override;
    int start(const std::string& program, const std::vector<std::string>& arguments,
              const std::string& errorLog = {}) override;
    std::string failureReason() const override { return lastError_; }
    std::vector<ProcessEnd> collectEnded() override;

    // Reaps the children that have ended (keeping their ends for
    // collectEnded); returns how many still run.
    size_t reapFinished();
    const std::string& lastError() const { return lastError_; }

private:
    struct Child {
        pid_t pid;
        int id;
    };
    std::vector<Child> children_;
    std::vector<ProcessEnd> ended_;
    std::string lastError_;
    int nextId_ = 1;
};
