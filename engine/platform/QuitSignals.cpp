// Signal handlers that only record that the process was asked to end.
#include "engine/platform/QuitSignals.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t sReceived = 0;

void OnQuitSignal(int) {
    sReceived = 1;
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignals::Received() {
    return sReceived != 0;
}

}  // namespace engine
