#pragma once

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace services {

class BackendServer;

/// Serves a backend over HTTP: a call is a POST to "/operation", with the ticket as a bearer token.
class HttpServer {
public:
    struct Options {
        std::string address = "127.0.0.1";
        /// 0 for any free one.
        int port = 0;
        /// PEM files. With them it speaks TLS.
        std::string certificateFile, keyFile;
    };

    /// Takes the port, or throws a `std::runtime_error` that says why it cannot.
    HttpServer(BackendServer& backend, const Options& options);
    ~HttpServer();

    int Port() const { return m_port; }
    /// Serves until the process ends.
    void Run();

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port;
};

} // namespace services
