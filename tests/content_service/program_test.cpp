// The wordtrail-content program as scripts start it: flags, the "listening on" line,
// and a clean stop on SIGTERM.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "content_service/src/service_options.h"
#include "tests/content_service/test_service.h"

// Checks the flag parser by direct calls, then runs the built program as a child process. The
// child's stdout comes back through a pipe; its first line gives the port for one real request,
// after which SIGTERM must end it with status 0. Two last runs check the exit codes for a bad flag
// and a bad content directory. environ is declared here to hand the child this process's
// environment.
extern char** environ;

namespace content::testing {
namespace {

const std::string kProgram = WORDTRAIL_BINARY_DIR "/content_service/wordtrail-content";

TEST(ContentProgram, FlagsAreParsedOrRefusedWithAMessage) {
  auto parse = [](std::vector<std::string> args) { return ParseServiceOptions(args, "/content"); };
  auto o = parse({"--port", "8080", "--db", "/tmp/x.db", "--token-ttl", "12h", "--sms-interval", "0", "--faults",
                  "--dev-sms-code", "123456", "--public-url", "http://10.0.2.2:8080"});
  ASSERT_TRUE(o.ok) << o.message;
  ASSERT_TRUE(o.options);
  EXPECT_EQ(o.options->port, 8080);
  EXPECT_EQ(o.options->db, "/tmp/x.db");
  EXPECT_EQ(o.options->tokenTtlSeconds, 12 * 3600);
  EXPECT_EQ(o.options->smsIntervalSeconds, 0);
  EXPECT_TRUE(o.options->faults);
  EXPECT_EQ(o.options->contentDir, "/content");

  auto defaults = parse({});
  ASSERT_TRUE(defaults.options);
  EXPECT_EQ(defaults.options->port, 0);
  EXPECT_EQ(defaults.options->db, ":memory:");
  EXPECT_EQ(defaults.options->smsIntervalSeconds, 60);
  EXPECT_EQ(defaults.options->tokenTtlSeconds, 30LL * 86400);
  EXPECT_FALSE(defaults.options->faults);

  // 65536 is one above the highest port, the lone "--port" lacks its value, and the two codes fail
  // for having five digits and for having letters.
  const std::vector<std::string> refused[] = {
      {"--port", "65536"},          {"--port", "-1"},          {"--port"},
      {"--dev-sms-code", "12345"},  {"--dev-sms-code", "abcdef"}, {"--token-ttl", "0"},
      {"--token-ttl", "5y"},        {"--sms-ttl", "0"},        {"--public-url", "http://x/path"},
      {"--public-url", "ftp://x"},  {"--what"},
  };
  for (const auto& args : refused) {
    auto r = parse(args);
    EXPECT_FALSE(r.ok) << args[0] << (args.size() > 1 ? " " + args[1] : "");
    EXPECT_NE(r.message.find("usage:"), std::string::npos);
  }
  EXPECT_TRUE(parse({"--help"}).ok);
  // Help counts as success but carries no options, so a caller must test `options` as well as `ok`
  // before starting a service.
  EXPECT_FALSE(parse({"--help"}).options);
}

TEST(ContentProgram, PrintsItsAddressServesAndStopsOnSigterm) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args = {kProgram, "--port", "0", "--dev-sms-code", kDevCode};
  std::vector<char*> argv;
  // argv points into the strings of args, so args must stay alive and unchanged until the spawn;
  // the list must end with a null pointer.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, kProgram.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops its write end; otherwise fgets would wait forever if the child exited without
  // printing, as the pipe would never reach end of file.
  close(out[1]);
  ASSERT_EQ(spawned, 0);
  FILE* stream = fdopen(out[0], "r");
  char line[256] = {};
  // Blocks until the line arrives, so no sleep is needed before connecting.
  bool got = std::fgets(line, sizeof line, stream) != nullptr;
  std::string text = line;

  int port = 0;
  if (got && std::sscanf(line, "listening on http://127.0.0.1:%d\n", &port) == 1 && port > 0) {
    httplib::Client client("127.0.0.1", port);
    auto r = client.Get("/app/common/getCommonInfo?infoCode=LXWM");
    ASSERT_TRUE(r);
    EXPECT_EQ(json::parse(r->body)["code"], 200);
  }
  kill(pid, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  std::fclose(stream);
  EXPECT_TRUE(got);
  EXPECT_GT(port, 0) << text;
  // sscanf is lenient about white space, so the whole line is compared exactly here.
  EXPECT_EQ(text, "listening on http://127.0.0.1:" + std::to_string(port) + "\n");
  // A process killed by the signal itself would fail WIFEXITED, so this requires SIGTERM to be
  // handled.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  // Exit code 2 stands for a refused flag, 1 for a start that failed with well-formed flags.
  ProgramResult bad = RunProgram({kProgram, "--port", "x"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("bad --port x"), std::string::npos) << bad.output;
  ProgramResult missing = RunProgram({kProgram, "--content-dir", "/nonexistent"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.output.find("/nonexistent"), std::string::npos) << missing.output;
}

}  // namespace
}  // namespace content::testing
