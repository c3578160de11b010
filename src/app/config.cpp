#include "app/config.h"

#include <CLI/CLI.hpp>
#include <optional>

#include "engine/text.h"

namespace kestan2 {
namespace {

void addSize(CLI::App& cli, WindowOptions& window) {
    const auto read = [&window](const std::string& size) {
        const auto cross = size.find('x');
        const auto width = numberWithin<int>(size.substr(0, cross), 160, 16384);
        const auto height =
            cross == size.npos ? std::nullopt : numberWithin<int>(size.substr(cross + 1), 96, 16384);
        if (!width || !height) {
            throw CLI::ValidationError("--size", "expected a size such as 1280x768, not " + size);
        }
        window.width = *width;
        window.height = *height;
        window.fitsScreen = false;
    };
    cli.add_option_function<std::string>("--size", read, "Size of the window")->type_name("WxH");
}

// Reads HOST or HOST:PORT.
void addHost(CLI::App& cli, const std::string& name, std::string& host, std::uint16_t& port,
             const std::string& help) {
    const auto read = [name, &host, &port](const std::string& address) {
        const auto colon = address.find(':');
        host = address.substr(0, colon);
        if (colon == address.npos) return;
        const auto number = numberWithin<int>(address.substr(colon + 1), 1, 65535);
        if (!number || host.empty()) {
            throw CLI::ValidationError(name, "expected HOST or HOST:PORT, not " + address);
        }
        port = static_cast<std::uint16_t>(*number);
    };
    cli.add_option_function<std::string>(name, read, help)->type_name("HOST[:PORT]");
}

CLI::Option* addUrl(CLI::App& cli, const std::string& name, std::string& url, const std::string& help) {
    const auto read = [name, &url](const std::string& given) {
        if (!given.empty() && !given.starts_with("http://") && !given.starts_with("https://")) {
            throw CLI::ValidationError(
                name, "expected an address that begins with http:// or https://, not " + given);
        }
        url = given.substr(0, given.find_last_not_of('/') + 1);
    };
    return cli.add_option_function<std::string>(name, read, help)->type_name("URL");
}

void addAddresses(CLI::App& cli, Addresses& addresses) {
    addUrl(cli, "--game-api", addresses.gameApiBase, "The game web API: backup, invitations, online matches");
    addUrl(cli, "--reward-api", addresses.rewardApiBase, "The reward API");
    addUrl(cli, "--update-api", addresses.updateApiBase, "The update API");
    addHost(cli, "--probe-host", addresses.probeHost, addresses.probePort,
            "Host that tells whether the network is up");
    addHost(cli, "--lobby", addresses.lobbyHost, addresses.lobbyPort, "The lobby server's default address");
    cli.add_option("--leaderboard-prefix", addresses.leaderboardIdPrefix,
                   "What the leaderboards' names begin with")
        ->type_name("TEXT");
}

void addStoreIds(CLI::App& cli, StoreIds& store) {
    const auto add = [&cli](const std::string& name, std::string& value, const std::string& help) {
        cli.add_option(name, value, help)->type_name("TEXT")->group("Store links");
    };
    add("--package", store.package, "The game's package identifier in the Android store");
    add("--ferngrove-package", store.ferngrovePackage, "That of the promoted Ferngrove");
    add("--tilecharm-package", store.tilecharmPackage, "That of the promoted Tilecharm");
    add("--store-host", store.host, "The host of the iPhone's store");
    add("--store-id", store.appId, "The game's id in the iPhone's store");
}

// The codes are meant to be secret, so the help leaves them out.
void addTapCode(CLI::App& cli, const std::string& name, std::string& code) {
    const auto read = [name, &code](const std::string& given) {
        if (given.size() != 3 || given.find_first_not_of("123") != given.npos) {
            throw CLI::ValidationError(name, "expected three digits from 1 to 3, not " + given);
        }
        code = given;
    };
    cli.add_option_function<std::string>(name, read)->group("");
}

// No control leads to sharing, so the help leaves these out.
void addSharing(CLI::App& cli, Addresses& addresses) {
    Microblog& microblog = addresses.microblog;
    for (CLI::Option* option : {cli.add_option("--microblog-key", microblog.consumer_key),
                                cli.add_option("--microblog-secret", microblog.consumer_secret),
                                addUrl(cli, "--microblog-callback", microblog.webURL, ""),
                                addUrl(cli, "--microblog-request-token", microblog.requestTokenUrl, ""),
                                addUrl(cli, "--microblog-authorize", microblog.authorizeUrl, ""),
                                addUrl(cli, "--microblog-access-token", microblog.accessTokenUrl, ""),
                                addUrl(cli, "--microblog-developer-page", microblog.developerPage, ""),
                                cli.add_option("--social-app-id", addresses.socialAppId)}) {
        option->group("");
    }
}

}  // namespace

std::variant<Config, EarlyExit> readConfig(int argc, const char* const* argv) {
    Config config;
    CLI::App cli("KESTAN2, a gun simulator.", "kestan2");
    cli.set_version_flag("--version", "KESTAN2 " KESTAN2_VERSION);
    cli.set_config("--config", "", "Read options from a file of `name = value` lines")->type_name("FILE");
    cli.allow_config_extras(CLI::config_extras_mode::error);

    cli.add_option("--data-dir", config.dataDir, "Where the saves are kept")->type_name("DIR");
    cli.add_option("--device-id", config.deviceId, "The player's identity at the servers")->type_name("ID");
    cli.add_option("--platform", config.platformName, "Behave as on this platform")
        ->type_name("NAME")
        ->check(CLI::IsMember({"Linux", "Android", "iPhone OS", "Mac OS X", "Win"}));
    addSize(cli, config.window);
    cli.add_flag("--fullscreen", config.window.fullscreen, "Fill the screen");
    addAddresses(cli, config.settings.addresses);
    addStoreIds(cli, config.settings.addresses.store);
    addSharing(cli, config.settings.addresses);
    addTapCode(cli, "--promotion-tap-code", config.settings.tapCodes.promotion);
    addTapCode(cli, "--monitor-tap-code", config.settings.tapCodes.memoryMonitor);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return EarlyExit{0, cli.help()};
    } catch (const CLI::CallForVersion& version) {
        return EarlyExit{0, version.what()};
    } catch (const CLI::ParseError& error) {
        return EarlyExit{2, std::string("kestan2: ") + error.what()};
    }
    return config;
}

}  // namespace kestan2
