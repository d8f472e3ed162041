#pragma once

#include <cstdlib>
#include <thread>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sl {

/// A real HTTP server on a free loopback port, which gives every request the same answer.
class LoopbackServer {
public:
    /// Takes connections and never answers them.
    static constexpr int kSilent = 0;

    explicit LoopbackServer(std::string body, int status = 200) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
        // HTTP clients that heed the proxy variables, such as libcurl, then connect directly.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port stays zero, so the system picks a free one, which getsockname reads back below.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, size) || listen(listener, 8) || getsockname(listener, generic, &size)) {
            throw std::runtime_error("no loopback port is to be had");
        }
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        // Without the thread nothing calls accept, yet the system still completes connections from
        // the backlog, so a client connects and then waits.
        if (status == kSilent) return;
        const auto answer = fmt::format("HTTP/1.0 {} -\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        thread = std::thread([this, answer] { Serve(answer); });
    }
    ~LoopbackServer() {
        // Shutting down makes the blocked accept fail, which ends Serve. Closing waits for the
        // join, so the thread never uses a closed descriptor.
        shutdown(listener, SHUT_RDWR);
        if (thread.joinable()) thread.join();
        close(listener);
    }

    const std::string& Url() const { return url; }

private:
    void Serve(const std::string& answer) const {
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            char request[4096];
            if (recv(client, request, sizeof request, 0) > 0) send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    int listener;
    std::string url;
    std::thread thread;
};

}  // namespace sl
