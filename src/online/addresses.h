#pragma once

#include <cstdint>
#include <string>

namespace kestan2 {

// What the game and the products that it promotes are called in the platforms' stores.
struct StoreIds {
    std::string package = "com.example.kestan2";
    std::string ferngrovePackage = "com.example.ferngrove";
    std::string tilecharmPackage = "com.example.tilecharm";
    // The iPhone's store.
    std::string host = "store.example";
    std::string appId = "0";
};

// The page of a package in the Android store.
inline std::string marketLink(const std::string& package) {
    return "market://details?id=" + package;
}

// The game's key at the microblog service, and the service's pages.
struct Microblog {
    std::string consumer_key;
    std::string consumer_secret;
    // Where the service sends the player after the sign-in.
    std::string webURL;
    std::string requestTokenUrl;
    std::string authorizeUrl;
    std::string accessTokenUrl;
    // Where a key is to be had.
    std::string developerPage;
};

// Where the game's servers are, and what it is called there. With all of it empty the game plays offline.
struct Addresses {
    // Scheme and host, to which the request paths are appended.
    std::string gameApiBase;
    std::string rewardApiBase;
    std::string updateApiBase;
    // The host that tells whether the network is up. Without one it is taken to be.
    std::string probeHost;
    std::uint16_t probePort = 80;
    StoreIds store;
    Microblog microblog;
    // The game's id at the social network.
    std::string socialAppId;
    // The lobby server's default address, which also serves when an invitation names no group node.
    std::string lobbyHost;
    std::uint16_t lobbyPort = 5003;
    // The app's reverse-domain identifier, with which every leaderboard category begins.
    std::string leaderboardIdPrefix = "org.example.kestan2";
};

}  // namespace kestan2
