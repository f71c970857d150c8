// Running the built quonpatch-convert as a user would, for the converter tests.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "support/test_paths.h"
#include "support/without_write_times.h"

// Starts the converter as a child process and hands back its exit status and both output streams
// as strings. convert() builds the argument list, the environment and the redirections, waits for
// the child, then reads the captured streams from a scratch folder it removes before returning.
// expectOneLineError() checks such a result for the one-line failure form. The child's environment
// is copied from environ, hence this declaration.
extern char** environ;

namespace convert_test {

// AddressSanitizer maps terabytes of shadow memory at start: a program
// built with it cannot live under an address-space limit (ConvertPlace's
// memoryLimit).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif
#else
constexpr bool kSanitizedBuild = false;
#endif

struct ConvertRun {
    // Stays -1 when the program could not be started or was ended by a signal, so neither can pass
    // for a real exit status.
    int status = -1;
    std::string out;
    std::string err;
};

// Where the program runs: its working folder and, when set, the folders it
// gets as TMPDIR and HOME. Empty fields keep the test's own.
struct ConvertPlace {
    std::string workDir;
    std::string tempDir;
    std::string homeDir;
    // Address space the program may use (prlimit --as); 0: no limit.
    unsigned long long memoryLimit = 0;
    // Standard output is a pipe that the test reads, not a file.
    bool outputThroughPipe = false;
};

inline ConvertRun convert(const std::vector<std::string>& args, const ConvertPlace& place = {})
{
    const std::string dir = makeScratchDir("convert-run");
    const std::string outPath = dir + "/stdout", errPath = dir + "/stderr";
    const std::string converter = binaryDirPath("quonpatch-convert");
    const std::string limit = "--as=" + std::to_string(place.memoryLimit);
    std::vector<std::string> command;
    if (place.memoryLimit)
        command = {"/usr/bin/prlimit", limit, "--"};
    command.push_back(converter);
    const std::string program = command.front();
    std::vector<char*> argv;
    for (std::string& c : command)
        argv.push_back(c.data());
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        const bool replaced = (!place.tempDir.empty() && std::strncmp(*e, "TMPDIR=", 7) == 0) ||
                              (!place.homeDir.empty() && std::strncmp(*e, "HOME=", 5) == 0);
        if (!replaced)
            envStrings.push_back(*e);
    }
    if (!place.tempDir.empty())
        envStrings.push_back("TMPDIR=" + place.tempDir);
    if (!place.homeDir.empty())
        envStrings.push_back("HOME=" + place.homeDir);
    std::vector<char*> env;
    for (std::string& s : envStrings)
        env.push_back(s.data());
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (place.outputThroughPipe && ::pipe(pipeEnds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!place.workDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, place.workDir.c_str());
    ConvertRun run;
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.data()) == 0;
    if (pipeEnds[0] >= 0) {
        ::close(pipeEnds[1]);
        char buf[65536];
        ssize_t n;
        while ((n = ::read(pipeEnds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
            run.out.append(buf, size_t(n > 0 ? n : 0));
        ::close(pipeEnds[0]);
    }
    if (spawned) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[0] < 0)
        run.out = readWholeFile(outPath);
    run.err = readWholeFile(errPath);
    removeTree(dir);
    return run;
}

inline bool exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// One line on standard error, naming the program.
inline void expectOneLineError(const ConvertRun& run, const std::string& part)
{
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("quonpatch-convert: ", 0), 0u) << run.err;
    ASSERT_FALSE(run.err.empty());
    // The first newline is also the last character, so there is exactly one line. On empty text
    // both sides would be npos and agree, which is why emptiness is asserted first.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
}

}  // namespace convert_test
