#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kestan2::services {

struct WebRequest {
    // The decoded keys of the query and of a posted form.
    std::map<std::string, std::string> values;
    std::string body;

    // Empty when the key is absent.
    std::string operator[](const std::string& key) const;
};

// Gives the body of the answer. One that throws answers "400 Bad Request".
using Handler = std::function<std::string(const WebRequest&)>;
// By path, for GET and POST alike.
using Routes = std::map<std::string, Handler>;

// Serves HTTP on the loopback interface from threads of its own, one handler at a time.
class WebServer {
public:
    // Port 0 takes a free one. Throws when the port cannot be had.
    WebServer(Routes routes, std::uint16_t port);
    ~WebServer();

    // Such as "http://127.0.0.1:8080".
    std::string url() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

}  // namespace kestan2::services
