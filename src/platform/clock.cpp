#include "platform/clock.h"

#include <time.h>

#include <atomic>
#include <chrono>

namespace {

std::atomic<bool> g_test_clock{false};
std::atomic<double> g_test_seconds{0.0};

}  // namespace

double Host_Seconds() {
  if (g_test_clock) return g_test_seconds;
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Host_Pause_Ms(int ms) {
  if (ms <= 0) return;
  if (g_test_clock) {
    Advance_Test_Clock(ms * 0.001);
    return;
  }
  timespec ts{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&ts, &ts) != 0) {
  }
}

void Use_Test_Clock() {
  g_test_seconds = 0.0;
  g_test_clock = true;
}

void Advance_Test_Clock(double seconds) {
  double now = g_test_seconds;
  while (!g_test_seconds.compare_exchange_weak(now, now + seconds)) {
  }
}

void Use_Steady_Clock() { g_test_clock = false; }
