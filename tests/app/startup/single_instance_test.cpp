#include "app/startup/single_instance.h"

#include <QLocalSocket>
#include <QProcess>
#include <QTest>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/startup/instance_folder.h"
#include "text/strings/file_paths.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/unix_socket_address.h"

namespace {

// The id the peer program uses.
constexpr std::string_view kPeerId = "textconv peer-test";

QString PeerProgram() { return QStringLiteral(SINGLE_INSTANCE_PEER); }

std::string Hex(std::string_view bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex().toStdString();
}

// A start of the peer program; its output is read with the event loop running, so that a
// first instance in this process can answer meanwhile.
class TPeer {
 public:
  explicit TPeer(const std::vector<std::string>& parameters = {}) {
    process_.setProgram(PeerProgram());
    QStringList arguments;
    for (const std::string& parameter : parameters) arguments << QString::fromStdString(Hex(parameter));
    process_.setArguments(arguments);
    process_.start();
  }
  ~TPeer() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished();
    }
  }

  bool Finished(int timeout_ms = 10000) {
    return QTest::qWaitFor([this] { return process_.state() == QProcess::NotRunning; }, timeout_ms);
  }
  int ExitCode() const { return process_.exitCode(); }
  std::string Errors() { return process_.readAllStandardError().toStdString(); }
  // Waits until the peer printed at least `count` lines.
  std::vector<std::string> Lines(size_t count, int timeout_ms = 10000) {
    static_cast<void>(QTest::qWaitFor(
        [&] {
          output_ += process_.readAllStandardOutput().toStdString();
          return static_cast<size_t>(std::count(output_.begin(), output_.end(), '\n')) >= count;
        },
        timeout_ms));
    std::vector<std::string> lines;
    for (const QByteArray& line : QByteArray::fromStdString(output_).split('\n'))
      if (!line.isEmpty()) lines.push_back(line.toStdString());
    return lines;
  }
  bool IsFirst() { return Lines(1) == std::vector<std::string>{"first"}; }
  void EndInput() { process_.closeWriteChannel(); }
  void KillHard() {
    ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
    process_.waitForFinished();
  }

 private:
  QProcess process_;
  std::string output_;
};

// A client that speaks the frames by hand, without blocking the event loop.
class TRawClient {
 public:
  explicit TRawClient(const std::string& path) {
    socket_.connectToServer(QString::fromStdString(path));
    connected_ = QTest::qWaitFor([this] { return socket_.state() == QLocalSocket::ConnectedState; }, 2000);
  }
  bool connected() const { return connected_; }
  void Send(const std::string& bytes) { socket_.write(bytes.data(), static_cast<qint64>(bytes.size())); }
  // The replies received once `count` arrived, the connection ended or the time ran out.
  QByteArray Replies(int count, int timeout_ms = 3000) {
    static_cast<void>(QTest::qWaitFor(
        [&] {
          replies_ += socket_.readAll();
          return replies_.size() >= count || socket_.state() == QLocalSocket::UnconnectedState;
        },
        timeout_ms));
    return replies_;
  }
  bool Dropped(int timeout_ms = 3000) {
    return QTest::qWaitFor([this] { return socket_.state() == QLocalSocket::UnconnectedState; }, timeout_ms);
  }

 private:
  QLocalSocket socket_;
  QByteArray replies_;
  bool connected_ = false;
};

class SingleInstance : public testing::Test {
 protected:
  SingleInstance() {
    ::chmod(runtime_.path().c_str(), 0700);
    environment_.Set("XDG_RUNTIME_DIR", runtime_.path().string());
  }
  std::string SocketFile() const { return runtime_ / (ReducedInstanceId(kPeerId) + ".sock"); }
  std::string LockFile() const { return runtime_ / (ReducedInstanceId(kPeerId) + ".lock"); }

  // This process as the first instance, recording what arrives.
  std::unique_ptr<TSingleInstance> StartFirst() {
    auto guard = std::make_unique<TSingleInstance>(kPeerId);
    guard->OnActivate = [this](TSingleInstance&) { events_.push_back("activate"); };
    guard->OnParams = [this](TSingleInstance&, bool batch, const TStringArray& parameters) {
      std::string event = batch ? "params batch" : "params";
      for (const std::string& parameter : parameters) event += " " + Hex(parameter);
      events_.push_back(event);
    };
    EXPECT_FALSE(guard->CheckRunning());
    EXPECT_EQ(guard->ErrorText(), "");
    EXPECT_EQ(guard->SocketPath(), SocketFile());
    return guard;
  }
  // A second start with these parameters, which hands over and ends with status 0.
  static void HandOver(const std::vector<std::string>& parameters) {
    TPeer second(parameters);
    ASSERT_TRUE(second.Finished());
    EXPECT_EQ(second.ExitCode(), 0) << second.Errors();
  }
  // Lets queued events run, then gives what arrived.
  std::vector<std::string> Events(size_t count = 0) {
    static_cast<void>(QTest::qWaitFor([&] { return events_.size() >= count; }, 3000));
    QTest::qWait(20);
    return events_;
  }

  TempFolder runtime_;
  TScopedEnvironment environment_;
  std::vector<std::string> events_;
};

}  // namespace

// A name as a process started in this test's working folder makes it absolute.
static std::string Here(const std::string& name) { return AbsolutePath(name, WorkingFolder()); }

TEST_F(SingleInstance, ASecondStartBringsTheFirstForwardAndHandsOverItsParameters) {
  struct Case {
    std::vector<std::string> parameters;
    std::vector<std::string> events;
  } cases[] = {
      // Names come as the second start's working folder reads them.
      {{"report.txt", "", "caf\xE9.txt", "out=a=b"},
       {"activate", "params " + Hex(Here("report.txt")) + " " + Hex(Here("caf\xE9.txt")) + " " + Hex("out=a=b")}},
      // A batch start asks for no activation, and its parameters say batch.
      {{"-b", "in.txt"}, {"params batch " + Hex("-b") + " " + Hex(Here("in.txt"))}},
      {{}, {"activate"}},
  };
  auto first = StartFirst();
  for (const Case& c : cases) {
    events_.clear();
    HandOver(c.parameters);
    EXPECT_EQ(Events(c.events.size()), c.events);
  }
}

TEST_F(SingleInstance, AFrameOfAnotherTagIsAnsweredAndIgnored) {
  auto first = StartFirst();
  TRawClient client(SocketFile());
  ASSERT_TRUE(client.connected());
  client.Send(EncodeInstanceFrame(380328, kParametersFrame, std::string("x\0\0", 3)));
  EXPECT_EQ(client.Replies(1), QByteArray(1, 1));
  client.Send(EncodeActivateFrame());  // the connection goes on
  EXPECT_EQ(client.Replies(2), QByteArray(2, 1));
  EXPECT_EQ(Events(1), (std::vector<std::string>{"activate"}));
}

TEST_F(SingleInstance, BadOversizedAndStalledFramesDropTheConnection) {
  auto first = StartFirst();
  first->FrameTimeout = std::chrono::milliseconds(200);
  const std::string cases[] = {
      EncodeInstanceFrame(kInstanceFrameTag, 7, ""),
      EncodeInstanceFrame(kInstanceFrameTag, kParametersFrame, "no end"),
      std::string("\xA9\xCD\x05\x00\x02\x01\x00\x40\x00", 9),  // 4 MiB + 1
      std::string("\xA9\xCD\x05", 3),                          // stalls within the header
      EncodeParametersFrame({"x"}).substr(0, 11),               // stalls within the payload
      "",                                                       // sends nothing at all
  };
  for (const std::string& bytes : cases) {
    TRawClient client(SocketFile());
    ASSERT_TRUE(client.connected());
    client.Send(bytes);
    EXPECT_TRUE(client.Dropped()) << Hex(bytes);
    EXPECT_EQ(client.Replies(1, 0), QByteArray()) << Hex(bytes);
  }
  EXPECT_EQ(Events(), std::vector<std::string>{});
  HandOver({});  // still serving
}

TEST_F(SingleInstance, APeerOfAnotherUserIsDroppedUnanswered) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
  auto first = StartFirst();
  // Open the way that the folder's mode normally closes, to reach the peer check itself.
  ::chmod(runtime_.path().c_str(), 0777);
  ::chmod(SocketFile().c_str(), 0777);
  const std::string frame = EncodeActivateFrame();
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = UnixSocketAddress(SocketFile());
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ::_exit(3);
    if (::write(fd, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size())) ::_exit(4);
    char reply;
    ::_exit(::read(fd, &reply, 1) <= 0 ? 0 : 1);  // 0: dropped without an answer
  }
  int status = -1;
  ASSERT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 5000));
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Events(), std::vector<std::string>{});
}

// Two processes; then the first is killed, and the next start takes over its place.
TEST_F(SingleInstance, TwoProcessesAndAfterAKilledFirstTheNextStartTakesOver) {
  for (const char* parameter : {"a.txt", "b.txt"}) {
    TPeer first;
    ASSERT_TRUE(first.IsFirst()) << parameter;
    HandOver({parameter});
    EXPECT_EQ(first.Lines(3), (std::vector<std::string>{"first", "activate", "params " + Hex(Here(parameter))}));
    first.KillHard();
    ASSERT_TRUE(std::filesystem::exists(SocketFile()));  // left behind
  }
}

TEST_F(SingleInstance, AFirstInstanceThatEndsRemovesItsSocket) {
  {
    TPeer ending;
    ASSERT_TRUE(ending.IsFirst());
    ASSERT_TRUE(std::filesystem::exists(SocketFile()));
    ending.EndInput();
    ASSERT_TRUE(ending.Finished());
    EXPECT_EQ(ending.ExitCode(), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(SocketFile()));
  TPeer next;
  EXPECT_TRUE(next.IsFirst());
}

TEST_F(SingleInstance, ParallelStartsGiveOneFirstInstance) {
  constexpr int kStarts = 6;
  std::vector<std::unique_ptr<TPeer>> peers;
  for (int i = 0; i < kStarts; ++i) peers.push_back(std::make_unique<TPeer>());
  const auto running = [&] {
    return std::count_if(peers.begin(), peers.end(), [](const auto& peer) { return !peer->Finished(0); });
  };
  // Every start but one hands over and ends; the one left is the first instance.
  ASSERT_TRUE(QTest::qWaitFor([&] { return running() == 1; }, 10000)) << running() << " still running";
  QTest::qWait(200);
  ASSERT_EQ(running(), 1);
  TPeer* first = nullptr;
  for (auto& peer : peers) {
    if (!peer->Finished(0)) first = peer.get();
    else EXPECT_EQ(peer->ExitCode(), 0) << peer->Errors();
  }
  const std::vector<std::string> lines = first->Lines(kStarts);
  EXPECT_EQ(lines.front(), "first");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "activate"), kStarts - 1);
}

// In the longest runtime folder that leaves room for the socket the starts meet there; in
// one a byte longer, in a private folder under /tmp. An id of this test process's own keeps
// other runs out of that folder.
TEST_F(SingleInstance, ARuntimeFolderTooLongForASocketStillGivesAFirstInstanceToHandOverTo) {
  const std::string id = "textconv peer-test " + std::to_string(::getpid());
  const std::string reduced = ReducedInstanceId(id);
  struct TRemovedAfterwards {
    std::string path;
    ~TRemovedAfterwards() { std::filesystem::remove_all(path); }
  } own{"/tmp/" + reduced + "-" + std::to_string(::geteuid())};
  environment_.Set("SINGLE_INSTANCE_PEER_ID", id);
  // The name that leaves the socket's path as long as a socket takes.
  const size_t fitting =
      kMaxSocketPathSize - runtime_.path().string().size() - 2 - InstanceSocketName(reduced).size();
  struct Case {
    std::string runtime, socket_folder;
  } cases[] = {
      {runtime_ / std::string(fitting, 'r'), runtime_ / std::string(fitting, 'r')},
      {runtime_ / std::string(fitting + 1, 'r'), own.path},
  };
  for (const Case& c : cases) {
    std::filesystem::create_directory(c.runtime);
    ::chmod(c.runtime.c_str(), 0700);
    environment_.Set("XDG_RUNTIME_DIR", c.runtime);
    TPeer first;
    ASSERT_TRUE(first.IsFirst()) << c.runtime.size();
    EXPECT_EQ(first.Errors(), "") << c.runtime.size();
    EXPECT_TRUE(std::filesystem::exists(c.socket_folder + "/" + InstanceSocketName(reduced))) << c.runtime.size();
    HandOver({"a.txt"});
    EXPECT_EQ(first.Lines(3), (std::vector<std::string>{"first", "activate", "params " + Hex(Here("a.txt"))}));
    first.EndInput();
    EXPECT_TRUE(first.Finished());
  }
}

TEST_F(SingleInstance, AHolderThatDoesNotAnswerEndsTheSecondStartWithStatusOne) {
  const int fd = ::open(LockFile().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  TPeer second({"c.txt"});
  ASSERT_TRUE(second.Finished());
  EXPECT_EQ(second.ExitCode(), 1);
  const std::string errors = second.Errors();
  EXPECT_NE(errors.find("cannot be reached"), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
  ::close(fd);
}
