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
        int rc = posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
        if (rc == 0) rc = posix_spawnattr_setsigmask(&attr, &none);
        if (rc == 0) rc = posix_spawnattr_setsigdefault(&attr, &defaults);
        if (rc == 0) rc = posix_spawnattr_setpgroup(&attr, 0);
        if (rc == 0) rc = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        if (rc == 0) rc = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        return rc;
    }

    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
};

}  // namespace

SpawnProcessLauncher::~SpawnProcessLauncher()
{
    reapFinished();
}

size_t SpawnProcessLauncher::reapFinished()
{
    size_t kept = 0;
    for (pid_t pid : children_) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // r == 0: still running. -1 (ECHILD): someone else reaped it.
        if (r == 0)
            children_[kept++] = pid;
    }
    children_.resize(kept);
    return kept;
}

bool SpawnProcessLauncher::start(const std::string& program, const std::vector<std::string>& arguments)
{
    reapFinished();
    lastError_.clear();
    if (program.empty()) {
        lastError_ = "No program given";
        return false;
    }

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    SpawnSetup setup;
    int rc = setup.prepare();
    pid_t pid = -1;
    if (rc == 0) {
        // A bare name is looked up in PATH, as a desktop user would expect;
        // anything with a slash is taken as the path it is.
        if (program.find('/') == std::string::npos)
            rc = ::posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attr, argv.data(), environ);
        else
            rc = ::posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attr, argv.data(), environ);
    }
    if (rc != 0) {
        lastError_ = "Cannot start \"" + program + "\": " + std::strerror(rc);
        return false;
    }
    children_.push_back(pid);
    return true;
}
