// timed_run COMMAND [ARGS...]: runs one command (standard output to
// /dev/null) and prints "seconds cpu_seconds peak_rss_kib exit_status" on
// standard error (cpu: user + system).
// The peak RSS comes from wait4. A child's peak starts at the size of the
// process it was forked from, so this runner stays tiny rather than letting
// a script interpreter be that parent.
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: timed_run COMMAND [ARGS...]\n");
        return 2;
    }
    timespec start{}, stop{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, 1);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0) {
        std::perror("wait4");
        return 2;
    }
    clock_gettime(CLOCK_MONOTONIC, &stop);
    const double seconds = double(stop.tv_sec - start.tv_sec) + 1e-9 * double(stop.tv_nsec - start.tv_nsec);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    auto secondsOf = [](const timeval& t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); };
    const double cpu = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    std::fprintf(stderr, "%.6f %.6f %ld %d\n", seconds, cpu, usage.ru_maxrss, code);
    return 0;
}
