#pragma once

#include <memory>
#include <string>

struct MHD_Daemon;

namespace services {

class BackendServer;

/// Serves a backend over HTTP: a call is a POST to "/operation", with the ticket as a bearer token. One thread waits on
/// every connection at once, so a client that is slow to send its request holds nothing but its own socket.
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
    struct Stopper {
        void operator()(MHD_Daemon* daemon) const;
    };

    BackendServer& m_backend;
    /// The library reads them from here while it serves.
    std::string m_certificate, m_key;
    int m_port;
    std::unique_ptr<MHD_Daemon, Stopper> m_daemon;
};

} // namespace services
