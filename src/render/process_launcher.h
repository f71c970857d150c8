// Starting an external program without waiting for it: a program path and
// an argument list, never a shell command line.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts `program` with `arguments` (what follows the program name) and
    // returns at once; false when the program could not be started.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// The real launcher. The child gets standard input from /dev/null (so a
// renderer never waits on our terminal), no other descriptors of ours, an
// empty signal mask and a process group of its own; it keeps our
// environment, standard output and error and our working folder.
//
// Children are reaped without a SIGCHLD handler: every start, and the
// destructor, collect the ones that have ended with waitpid(WNOHANG). A
// finished renderer is thus a zombie at most until the next start or the
// end of the program (then init adopts and reaps it).
class SpawnProcessLauncher : public ProcessLauncher {
public:
    ~SpawnProcessLauncher() override;
    bool start(const std::string& program, const std::vector<std::string>& arguments) override;

    // Collects the children that have ended; returns how many still run.
    size_t reapFinished();
    // Why the last start failed.
    const std::string& lastError() const { return lastError_; }

private:
    std::vector<pid_t> children_;
    std::string lastError_;
};
