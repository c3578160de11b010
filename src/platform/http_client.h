#pragma once

#include <curl/curl.h>

#include <list>

#include "engine/network.h"
#include "platform/owned.h"

namespace kestan2::platform {

// HTTP requests that move along only when they are polled.
class HttpClient {
public:
    HttpClient();
    // Gives what is still under way half a second to finish, and calls no listener.
    ~HttpClient();

    void request(const HttpRequest& request, HttpListener listener);
    void poll();

private:
    struct Transfer;

    bool start(Transfer& transfer, const HttpRequest& request);
    void advance();
    void flush();
    bool isBusy() const;

    // Made for the first request that needs it, since starting libcurl takes time.
    Owned<CURLM, curl_multi_cleanup> multi_;
    std::list<Transfer> transfers_;
};

}  // namespace kestan2::platform
