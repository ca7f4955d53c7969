/*
 * Starts the backend program through a shell, reads its URL from what it prints, and kills it at
 * the end.
 */
#include "support/BackendProcess.h"

#include <csignal>

#include "engine/content/Resources.h"
#include "engine/text/Text.h"

namespace services {
namespace {

std::string CommandLine(const std::filesystem::path& folder, const std::string& arguments) {
    const std::filesystem::path program = engine::Resources::ShippedFolder() / "standfast-backend";
    return fmt::format("'{}' --data-dir '{}' {}", program.string(), folder.string(), arguments);
}

} // namespace

// The shell prints its own process number, and exec keeps that number for the program, so it is
// the one to kill. m_output must stay declared before m_process, whose value is read from it.
BackendProcess::BackendProcess(const std::filesystem::path& folder, const std::string& options)
    : m_output(popen(("echo $$; exec " + CommandLine(folder, "--port 0 " + options)).c_str(), "re")),
      m_process(std::stoi(ReadLine())) {
    const std::string greeting = ReadLine();
    m_url = greeting.substr(greeting.find("http"));
}

BackendProcess::~BackendProcess() {
    // pclose waits for the program to end, so the kill must come first.
    kill(m_process, SIGKILL);
    pclose(m_output);
}

bool BackendProcess::RunCommand(const std::filesystem::path& folder, const std::string& arguments) {
    return std::system(CommandLine(folder, arguments).c_str()) == 0;
}

std::string BackendProcess::ReadLine() {
    std::array<char, 256> line{};
    if (!std::fgets(line.data(), line.size(), m_output)) throw std::runtime_error("standfast-backend did not start");
    return std::string(engine::Trim(line.data()));
}

} // namespace services
