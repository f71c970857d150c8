// posix_spawn with a prepared child environment, and reaping of the children.
#include "render/process_launcher.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// posix_spawn attributes and file actions with their cleanup.
class SpawnSetup {
public:
    // Both objects are initialised here and destroyed in the destructor, so each early return in
    // start() releases them. Copying is deleted because two copies would destroy the same objects
    // twice.
    SpawnSetup()
    {
        posix_spawnattr_init(&attr);
        posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Returns 0 or the error number of the first step that failed; later steps are then skipped.
    int prepare()
    {
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        // Dispositions set to "ignore" would survive exec; a renderer wants the usual ones.
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGCHLD);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGQUIT);
        // The mask, default signals and process group set below take effect only because their
        // flags are named here. Group 0 makes the child the leader of a new group, so a Ctrl-C in
        // our terminal does not reach it.
        int rc = posix_spawnattr_setflags(&attr,
                                          POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
        if (rc == 0)
            rc = posix_spawnattr_setsigmask(&attr, &none);
        if (rc == 0)
            rc = posix_spawnattr_setsigdefault(&attr, &defaults);
        if (rc == 0)
            rc = posix_spawnattr_setpgroup(&attr, 0);
        if (rc == 0)
            rc = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        // File actions run in the order they were added. This one closes everything from
        // descriptor 3 up, leaving 0 to 2, so the error log that start() later puts on 2 is
        // unaffected.
        if (rc == 0)
            rc = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        return rc;
    }

    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
};

}  // namespace

// Children still running are neither waited for nor killed; they outlive the launcher.
SpawnProcessLauncher::~SpawnProcessLauncher()
{
    reapFinished();
}

// Compacts the list in place while walking it: running children move down to the next free slot in
// their old order, and ended ones become entries in ended_. With A running, B ended and C running,
// C moves to slot 1 and the list shrinks to 2.
size_t SpawnProcessLauncher::reapFinished()
{
    size_t kept = 0;
    for (const Child& child : children_) {
        int status = 0;
        const pid_t r = ::waitpid(child.pid, &status, WNOHANG);
        if (r == 0) {  // still running
            children_[kept++] = child;
            continue;
        }
        ProcessEnd end;
        end.id = child.id;
        if (r == child.pid && WIFEXITED(status)) {
            end.exited = true;
            end.exitStatus = WEXITSTATUS(status);
        } else if (r == child.pid && WIFSIGNALED(status)) {
            end.signal = WTERMSIG(status);
        } else {
            end.exited = true;  // -1 (ECHILD): reaped elsewhere, its status is lost
        }
        ended_.push_back(end);
    }
    children_.resize(kept);
    return kept;
}

std::vector<ProcessEnd> SpawnProcessLauncher::collectEnded()
{
    reapFinished();
    std::vector<ProcessEnd> ended;
    // The swap empties ended_, so each end is reported once.
    ended.swap(ended_);
    return ended;
}

int SpawnProcessLauncher::start(const std::string& program, const std::vector<std::string>& arguments,
                                const std::string& errorLog)
{
    // Ends found here stay in ended_ for the next collectEnded().
    reapFinished();
    lastError_.clear();
    if (program.empty()) {
        lastError_ = "no program path is set";
        return 0;
    }

    std::vector<char*> argv;
    // Two extra slots: the program name in front and the null pointer that ends the list. The
    // entries point into the caller's strings, which outlive the spawn call.
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    SpawnSetup setup;
    int rc = setup.prepare();
    // With O_NOFOLLOW a symbolic link at the log path makes the open fail, and the start fails
    // with it.
    if (rc == 0 && !errorLog.empty())
        rc = posix_spawn_file_actions_addopen(&setup.actions, 2, errorLog.c_str(),
                                              O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
    pid_t pid = -1;
    if (rc == 0) {
        // A bare name is looked up in PATH, as a desktop user would expect;
        // anything with a slash is taken as the path it is.
        if (program.find('/') == std::string::npos)
            rc = ::posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attr, argv.data(), environ);
        else
            rc = ::posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attr, argv.data(), environ);
    }
    // The posix_spawn family returns its error number instead of setting errno, so rc goes
    // straight to strerror.
    if (rc != 0) {
        lastError_ = std::strerror(rc);
        return 0;
    }
    // Ids count up from 1, leaving 0 to mean failure. Callers get these rather than process ids,
    // which the system may reuse once a child is reaped.
    const int id = nextId_++;
    children_.push_back({pid, id});
    return id;
}
