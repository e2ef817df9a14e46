#include "screen/quit_request.h"

#include <allegro.h>

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace kzx7 {

namespace {

volatile std::sig_atomic_t quit_flag = 0;
volatile std::sig_atomic_t quit_signal_number = 0;

void on_quit_signal(int signal_number) {
    quit_signal_number = signal_number;
    quit_flag = 1;
}

void on_close_button() { quit_flag = 1; }

}  // namespace

void install_quit_request_handlers() {
    struct sigaction action = {};
    action.sa_handler = on_quit_signal;
    sigemptyset(&action.sa_mask);
    // A blocking call interrupted by the signal is restarted: the loop sees
    // the flag at its next test, never a half-done read or write.
    action.sa_flags = SA_RESTART;
    const int quit_signals[] = {SIGTERM, SIGHUP, SIGINT};
    for (int signal_number : quit_signals) sigaction(signal_number, &action, nullptr);
    set_close_button_callback(on_close_button);
}

bool quit_requested() { return quit_flag != 0; }

int quit_signal() { return quit_signal_number; }

void request_quit() { quit_flag = 1; }

void clear_quit_request() {
    quit_flag = 0;
    quit_signal_number = 0;
}

}  // namespace kzx7
