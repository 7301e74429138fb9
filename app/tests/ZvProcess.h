#pragma once

#include <string>
#include <vector>

// Starts a program with an argv[0] of our choice (the host filter plug-in
// starts the program as "Zanther_Velarte", which QProcess cannot do), with
// extra environment variables, its output sent to files.
namespace zvtest {

struct ProcessResult
{
    int exitCode = -1000; // the low 8 bits of the exit status, or -1000 when it did not exit normally
    // (err then ends with a line naming the signal, unless the wait timed out)
    bool timedOut = false;
    std::string out;
    std::string err;
};

class ZvProcess
{
public:
    ZvProcess(std::string program, std::vector<std::string> argv);

    void setEnv(const std::string& name, const std::string& value);
    // Standard output and error go to temporary files that wait() reads back.
    bool start();
    // True while the process has not ended.
    bool isRunning();
    // Its process id, -1 before start().
    int pid() const { return m_pid; }
    // Waits until the standard error holds `text`; false when the process
    // ended or `timeoutMs` went by first.
    bool waitForError(const std::string& text, int timeoutMs);
    ProcessResult wait(int timeoutMs);

private:
    std::string m_program;
    std::vector<std::string> m_argv;
    std::vector<std::string> m_env;
    std::string m_outPath;
    std::string m_errPath;
    int m_pid = -1;
    bool m_exited = false;
    int m_status = 0;
};

} // namespace zvtest
