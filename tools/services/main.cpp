#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "services/services.h"

int main(int argc, char** argv) {
    kestan2::services::Options options;
    CLI::App cli("Stands in for KESTAN2's servers on this machine, and prints its address.",
                 "kestan2-services");
    cli.add_option("--port", options.port, "The port of the web APIs; a free one by default");
    cli.add_option("--newest-version", options.game.version, "The answer to the version check")
        ->capture_default_str();
    cli.add_option("--promotion-code", options.game.promotionCodes, "The valid promotion codes")
        ->capture_default_str();
    cli.add_option("--round-seconds", options.match.roundSeconds, "The length of an online round")
        ->check(CLI::Range(1, 600))
        ->capture_default_str();
    options.match.seed = std::random_device()();
    CLI11_PARSE(cli, argc, argv);

    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const kestan2::services::Services services(options);
        std::cout << services.url() << std::endl;
        std::cerr << "Start the game with: --game-api " << services.url() << " --reward-api "
                  << services.url() << '\n';
        int received = 0;
        sigwait(&endings, &received);
    } catch (const std::exception& error) {
        std::cerr << "kestan2-services: " << error.what() << '\n';
        return 1;
    }
}
