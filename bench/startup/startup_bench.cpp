// Runs the app to its first drawn splash frame (`--headless --seconds 0`: the quit comes
// with the first frame, which loads and draws the splash) and the bare SDL2 + SDL2_ttf
// program, each several times in turn, and prints the median times from the spawn to the
// first drawn frame (each writes "first frame drawn" to a file, which is polled), their
// ratio and the peak resident memory of each (the kernel's accounting of the child).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double seconds = 0;  // to the first drawn frame
  long firstFrameKiB = 0;  // peak resident memory when the first frame was seen drawn
  long peakKiB = 0;        // over the whole run, which ends with the frame after it
  bool ok = false;
};

// The kernel's high-water mark of the child's resident memory so far.
long PeakSoFarKiB(pid_t pid) {
  FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
  if (!f) return 0;
  char line[256];
  long kib = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
  std::fclose(f);
  return kib;
}

bool Marked(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return false;
  char line[256];
  bool found = false;
  while (!found && std::fgets(line, sizeof line, f)) found = std::strstr(line, "first frame drawn") != nullptr;
  std::fclose(f);
  return found;
}

Run Spawn(std::vector<std::string> args, const std::string& mark) {
  std::filesystem::remove(mark);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  Run run;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    pid_t done = 0;
    while (!Marked(mark) && (done = wait4(pid, &status, WNOHANG, &usage)) == 0) usleep(200);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (done == 0) run.firstFrameKiB = PeakSoFarKiB(pid);
    if (done == 0) done = wait4(pid, &status, 0, &usage);
    if (done == pid) {
      run.peakKiB = usage.ru_maxrss;
      run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && Marked(mark);
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // The machine's own sound output, as a user's start would open it (none here: silent).
  unsetenv("SDL_AUDIODRIVER");
  if (chdir(WORDTRAIL_SOURCE_DIR) != 0) return 1;  // the app finds Images/ and Data/ here
  const auto data = std::filesystem::temp_directory_path() / ("wordtrail_startup_" + std::to_string(getpid()));
  // No content service: the splash's first request fails fast on a closed loopback port.
  const std::string appMark = (data / "app.log").string(), bareMark = (data / "bare.txt").string();
  std::filesystem::create_directories(data);
  const std::vector<std::string> app = {WORDTRAIL_APP, "--headless", "--seconds", "0", "--data-dir", data.string(),
                                        "--base-url", "http://127.0.0.1:9/", "--log", appMark};
  const std::vector<std::string> bare = {STARTUP_BARE, bareMark};
  Spawn(app, appMark);  // the first run makes the data folder and warms the file cache
  Spawn(bare, bareMark);
  std::vector<double> appTimes, bareTimes;
  long appPeak = 0, barePeak = 0, appFirst = 0, bareFirst = 0;
  for (int i = 0; i < rounds; ++i) {
    const Run a = Spawn(app, appMark), b = Spawn(bare, bareMark);
    if (!a.ok || !b.ok) {
      std::fprintf(stderr, "a run failed (app %d, bare %d)\n", a.ok, b.ok);
      return 1;
    }
    appTimes.push_back(a.seconds);
    bareTimes.push_back(b.seconds);
    appPeak = std::max(appPeak, a.peakKiB);
    barePeak = std::max(barePeak, b.peakKiB);
    appFirst = std::max(appFirst, a.firstFrameKiB);
    bareFirst = std::max(bareFirst, b.firstFrameKiB);
  }
  std::filesystem::remove_all(data);
  const double appMs = Median(appTimes) * 1000, bareMs = Median(bareTimes) * 1000;
  std::printf("app to first splash frame: %.1f ms (median of %d), peak RSS %.1f MiB (%.1f MiB at the first frame)\n",
              appMs, rounds, appPeak / 1024.0, appFirst / 1024.0);
  std::printf("bare SDL2 + SDL2_ttf:      %.1f ms, peak RSS %.1f MiB (%.1f MiB at the first frame)\n", bareMs,
              barePeak / 1024.0, bareFirst / 1024.0);
  std::printf("ratio: %.2f x\n", appMs / bareMs);
  return 0;
}
