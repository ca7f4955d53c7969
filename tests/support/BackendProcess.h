#pragma once

#include <cstdio>

namespace services {

/// A real standfast-backend on a free port of this machine. Destroying it kills it without warning.
class BackendProcess {
public:
    /// `options` are added to the command line.
    explicit BackendProcess(const std::filesystem::path& folder, const std::string& options = "");
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    const std::string& Url() const { return m_url; }

    /// Runs one of the program's commands on a folder, and returns whether it succeeded.
    static bool RunCommand(const std::filesystem::path& folder, const std::string& arguments);

private:
    std::string ReadLine();

    std::FILE* m_output;
    int m_process;
    std::string m_url;
};

} // namespace services
