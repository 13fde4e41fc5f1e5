#pragma once
// Files and processes for the tests of the stores on disk (settings, analytics queue): a
// scratch folder, raw bytes in and out, SQL run straight on a file, the error lines of a log,
// and a writer killed at a random moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace testkit {

// A new folder under the system's temporary one ("<prefix>-XXXXXX"), removed with all it holds.
class TempDir {
  public:
    explicit TempDir(const std::string& prefix) {
        std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a folder like " + tmpl);
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

inline std::string readFile(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

inline void writeFile(const std::string& p, const std::string& data) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(data.data(), std::streamsize(data.size()));
}

// Runs SQL statements on the database file at `path` (made when missing).
inline void runSql(const std::string& path, const std::string& statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &msg), SQLITE_OK)
        << (msg ? msg : "");
    sqlite3_free(msg);
    sqlite3_close(db);
}

inline std::vector<std::string> errorLines(const platform::Log& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.level == platform::LogLevel::Error) out.push_back(l.text);
    return out;
}

// How many times the kill tests kill their writer: HOSPITAL_KILL_CYCLES, or 30.
inline int killCycles() {
    const char* env = std::getenv("HOSPITAL_KILL_CYCLES");
    return env ? std::max(1, std::atoi(env)) : 30;
}

// The longest random delay before a kill, in microseconds: `base`, or twice what a
// `writer(fd)` (given a scratch folder of its own) takes to start, open its stores and commit
// its first operation when that is longer (a sanitizer build, a disk busy with other builds),
// so that most kills still land among its commits. Call it once, before the cycles.
template <typename Report>
unsigned killDelayRange(const std::function<void(int fd)>& writer, unsigned base) {
    int fds[2];
    if (pipe(fds) != 0) return base;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return base;
    if (pid == 0) {
        close(fds[0]);
        writer(fds[1]);
        _exit(5);
    }
    close(fds[1]);
    Report r;
    const bool reported = read(fds[0], &r, sizeof r) == sizeof r;
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count();
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(fds[0]);
    return reported ? std::max(base, unsigned(2 * took)) : base;
}

// Forks a child that runs `writer(fd)`, which writes one Report to `fd` after each commit and
// never returns; kills it with SIGKILL after `delayUs` microseconds and appends the reports it
// sent whole to `reports`. Wrap the call in ASSERT_NO_FATAL_FAILURE.
template <typename Report>
void killWriterAfter(const std::function<void(int fd)>& writer, unsigned delayUs,
                     std::vector<Report>& reports) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        writer(fds[1]);
        _exit(5);
    }
    close(fds[1]);
    usleep(delayUs);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    Report r;
    while (read(fds[0], &r, sizeof r) == sizeof r) reports.push_back(r);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status);
}

}  // namespace testkit
