// Whole-program figures of the built game, each from running the icecream binary as a user would:
// how fast a headless run simulates, how long from exec to the first frame of the first scene and
// of the menu (headless, and in a window when a display is there), and its peak resident memory
// headless at 1280 x 720.
//   bench_program [--binary PATH] [--runs N]
// Wall times are the best of N runs (the machine is shared; the least disturbed run is the one
// closest to the program's own cost).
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
#include <map>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

using bench::Fixed;

using Clock = std::chrono::steady_clock;

struct RunResult {
  bool ok = false;
  double firstFrame = 0;  // seconds from exec to the program's first-frame line
  double total = 0;       // seconds from exec to exit
  double cpu = 0;         // user and system seconds of the whole run
  long peakResidentKb = 0;
};

// The current environment with some variables set (empty value: removed).
std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    if (!changes.count(entry.substr(0, entry.find('=')))) out.push_back(entry);
  }
  for (auto& [name, value] : changes)
    if (!value.empty()) out.push_back(name + "=" + value);
  return out;
}

RunResult Run(const std::string& binary, std::vector<std::string> args, std::map<std::string, std::string> env) {
  RunResult result;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return result;
  fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
  env["ICECREAM_FIRST_FRAME_FD"] = std::to_string(pipeFds[1]);
  std::vector<std::string> envStrings = Environment(env);
  args.insert(args.begin(), binary);
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  for (auto& e : envStrings) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  auto start = Clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return result;
  }
  char line[64];
  bool reported = read(pipeFds[0], line, sizeof line) > 0;
  result.firstFrame = std::chrono::duration<double>(Clock::now() - start).count();
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  result.total = std::chrono::duration<double>(Clock::now() - start).count();
  result.peakResidentKb = usage.ru_maxrss;
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  result.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  result.ok = reported && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

// The least disturbed of several runs: each time its best, the memory its largest.
RunResult Best(int runs, const std::string& binary, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& env) {
  RunResult best = Run(binary, args, env);
  for (int i = 1; i < runs && best.ok; ++i) {
    RunResult r = Run(binary, args, env);
    if (!r.ok) return r;
    best.firstFrame = std::min(best.firstFrame, r.firstFrame);
    best.total = std::min(best.total, r.total);
    best.cpu = std::min(best.cpu, r.cpu);
    best.peakResidentKb = std::max(best.peakResidentKb, r.peakResidentKb);
  }
  return best;
}

// Headless runs choose their own drivers (offscreen video, dummy audio).
const std::map<std::string, std::string> kHeadlessEnv{{"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", ""}};

// The showcase is the scene the speed and memory goals are set for; start-up is timed for the
// program's own first scene (scene empty).
constexpr const char* kShowcase = "Showcase";

std::vector<std::string> Headless(const testing_support::TempDir& data, long frames, const std::string& scene) {
  std::vector<std::string> args{"--headless", "--frames",   std::to_string(frames), "--window",
                                "1280x720",   "--data-dir", data.Path().string()};
  if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
  return args;
}

void SimulationSpeed(const std::string& binary, int runs, const testing_support::TempDir& data) {
  constexpr double kDt = 1.0 / 60;
  // Start-up is taken out by subtracting a one-frame run; the long run grows until it lasts a
  // quarter of a second or more.
  RunResult one = Best(runs, binary, Headless(data, 1, kShowcase), kHeadlessEnv);
  long frames = 600;
  RunResult many = Best(1, binary, Headless(data, frames + 1, kShowcase), kHeadlessEnv);
  while (one.ok && many.ok && many.total - one.total < 0.25 && frames < 4'000'000) {
    frames *= 4;
    many = Best(1, binary, Headless(data, frames + 1, kShowcase), kHeadlessEnv);
  }
  if (many.ok) many = Best(runs, binary, Headless(data, frames + 1, kShowcase), kHeadlessEnv);
  double running = many.total - one.total;
  if (!one.ok || !many.ok || running <= 0) {
    bench::Report("showcase headless, simulated / real time", "failed", ">= 2000x");
    return;
  }
  bench::Report("showcase headless, simulated / real time", Fixed(frames * kDt / running, "%.0fx"), ">= 2000x",
                std::to_string(frames) + " frames of the showcase in " + Fixed(running, "%.3f s") +
                    Fixed(frames * kDt / many.total, ", %.0fx counting start-up") +
                    Fixed(frames * kDt / std::max(many.cpu - one.cpu, 1e-6), ", %.0fx of cpu time"));
}

// Exec to the first frame of a scene (empty: the program's own first scene), headless and in a
// window (SDL's renderer creation included).
void StartUp(const std::string& binary, int runs, const testing_support::TempDir& data, const std::string& scene,
             const std::string& name, const char* headlessGoal) {
  std::vector<std::string> sceneArgs;
  if (!scene.empty()) sceneArgs = {"--scene", scene};
  if (headlessGoal) {
    std::vector<std::string> args = Headless(data, 1, {});
    args.insert(args.end(), sceneArgs.begin(), sceneArgs.end());
    RunResult headless = Best(runs, binary, args, kHeadlessEnv);
    bench::Report("exec to first frame of " + name + ", headless",
                  headless.ok ? Fixed(headless.firstFrame, "%.3f s") : "failed", headlessGoal,
                  Fixed(headless.total, "exit after %.3f s") + Fixed(headless.cpu, ", cpu %.3f s"));
  }
  if (!std::getenv("DISPLAY")) {
    bench::Report("exec to first frame of " + name + ", window", "n/a", "< 0.3 s",
                  "no display (scripts/bench starts Xvfb)");
    return;
  }
  std::vector<std::string> args{"--frames", "1", "--window", "1280x720", "--data-dir", data.Path().string()};
  args.insert(args.end(), sceneArgs.begin(), sceneArgs.end());
  const std::map<std::string, std::string> env{{"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
  RunResult first = Run(binary, args, env);  // the coldest the machine allows: files may be cached
  RunResult window = Best(runs, binary, args, env);
  bench::Report("exec to first frame of " + name + ", window",
                window.ok ? Fixed(window.firstFrame, "%.3f s") : "failed", "< 0.3 s",
                std::string("best of ") + std::to_string(runs) + ", first run " + Fixed(first.firstFrame, "%.3f s") +
                    "; shown on " + std::getenv("DISPLAY") + " (OpenGL on llvmpipe), dummy audio" +
                    Fixed(window.cpu, ", cpu %.3f s (whole run)"));
}

void Memory(const std::string& binary, const testing_support::TempDir& data) {
  RunResult r = Run(binary, Headless(data, 600, kShowcase), kHeadlessEnv);
  bench::Report("resident memory, showcase headless 1280x720",
                r.ok ? Fixed(r.peakResidentKb / 1024.0, "%.1f MB") : "failed", "< 30 MB",
                "peak over 600 frames of the showcase");
}

}  // namespace

int main(int argc, char** argv) {
  std::string binary = ICECREAM_BINARY;
  int runs = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--binary") == 0) binary = argv[i + 1];
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
  }
  testing_support::TempDir data("bench-program");
  SimulationSpeed(binary, runs, data);
  StartUp(binary, runs, data, {}, "the first scene", "< 0.15 s");
  StartUp(binary, runs, data, "Menu", "the menu", nullptr);
  Memory(binary, data);
  return 0;
}
