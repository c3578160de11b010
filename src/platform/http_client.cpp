#include "platform/http_client.h"

#include <algorithm>

namespace kestan2::platform {
namespace {

using namespace std::chrono_literals;

constexpr Millis connectTimeout = 10s;
constexpr Millis wholeTimeout = 30s;
constexpr Millis flushTime = 500ms;
constexpr long mostRedirects = 3;
constexpr std::size_t largestBody = 1 << 20;

using Url = Owned<CURLU, curl_url_cleanup>;
using HeaderList = Owned<curl_slist, curl_slist_free_all>;

std::string partOf(const Url& url, CURLUPart which) {
    char* part = nullptr;
    curl_url_get(url.get(), which, &part, 0);
    const Owned<char, curl_free> owned(part);
    return part ? part : "";
}

// Null unless it is an http or https URL.
Url parseWebUrl(const std::string& text) {
    Url url(curl_url());
    if (text.find('\0') != std::string::npos ||
        curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return nullptr;
    const std::string scheme = partOf(url, CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https" ? std::move(url) : nullptr;
}

bool isLoopback(const std::string& host) {
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

// Null when a header would break out of its line.
HeaderList headersOf(const HttpRequest& request) {
    HeaderList list;
    const auto append = [&](const std::string& line) {
        list.reset(curl_slist_append(list.release(), line.c_str()));
    };
    // To libcurl "Name;" is a header with no value, and "Name:" strikes out one that it would add itself.
    for (const auto& [name, value] : request.headers) {
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) return nullptr;
        append(line);
    }
    append("Accept:");
    append("Expect:");
    return list;
}

std::size_t collect(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& response = *static_cast<HttpResponse*>(target);
    if (response.body.size() + count > largestBody) {
        response.tooLarge = true;
        return 0;
    }
    response.body.append(bytes, count);
    return count;
}

}  // namespace

struct HttpClient::Transfer {
    HttpListener listener;
    HttpResponse response;
    HeaderList headers;
    // Null once the response is final.
    Owned<CURL, curl_easy_cleanup> easy;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    flush();
}

void HttpClient::request(const HttpRequest& request, HttpListener listener) {
    Transfer& transfer = transfers_.emplace_back(Transfer{std::move(listener)});
    if (!start(transfer, request)) transfer.easy.reset();
}

bool HttpClient::start(Transfer& transfer, const HttpRequest& request) {
    const Url url = parseWebUrl(request.url);
    transfer.headers = headersOf(request);
    if (!url || !transfer.headers) return false;
    transfer.easy.reset(curl_easy_init());
    if (!transfer.easy) return false;

    const auto set = [&](CURLoption option, auto value) {
        curl_easy_setopt(transfer.easy.get(), option, value);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_HTTPHEADER, transfer.headers.get());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, partOf(url, CURLUPART_SCHEME) == "https" ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, mostRedirects);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(wholeTimeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a request waits for its name look-up to end.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &collect);
    set(CURLOPT_WRITEDATA, &transfer.response);
    set(CURLOPT_PRIVATE, &transfer);
    if (isLoopback(partOf(url, CURLUPART_HOST))) set(CURLOPT_PROXY, "");
    if (request.method == HttpRequest::Method::post) {
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    if (!multi_) multi_.reset(curl_multi_init());
    return curl_multi_add_handle(multi_.get(), transfer.easy.get()) == CURLM_OK;
}

bool HttpClient::isBusy() const {
    return std::ranges::any_of(transfers_, [](const Transfer& transfer) { return transfer.easy != nullptr; });
}

void HttpClient::advance() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        Transfer* transfer = nullptr;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        transfer->response.isError = message->data.result != CURLE_OK;
        transfer->response.status = static_cast<int>(status);
        if (transfer->response.isError) transfer->response.body.clear();
        curl_multi_remove_handle(multi_.get(), transfer->easy.get());
        transfer->easy.reset();
    }
}

void HttpClient::poll() {
    if (isBusy()) advance();
    // Set aside first, since a listener may make new requests.
    std::list<Transfer> finished;
    for (auto next = transfers_.begin(); next != transfers_.end();) {
        const auto transfer = next++;
        if (!transfer->easy) finished.splice(finished.end(), transfers_, transfer);
    }
    for (const Transfer& transfer : finished) {
        if (transfer.listener) transfer.listener(transfer.response);
    }
}

void HttpClient::flush() {
    const auto deadline = std::chrono::steady_clock::now() + flushTime;
    while (isBusy() && std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(multi_.get(), nullptr, 0, 10, nullptr);
        advance();
    }
    for (const Transfer& transfer : transfers_) {
        if (transfer.easy) curl_multi_remove_handle(multi_.get(), transfer.easy.get());
    }
}

}  // namespace kestan2::platform
